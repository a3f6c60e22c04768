/*
 * Deals a round of card pairs, judges the tries and clears the board. Cards report one by one, but
 * most steps concern the whole board, so the handlers check a list of cards and act only when the
 * last one is ready. `_playState` goes from `show` through `play` to `win` or `fail`. A time-out
 * can come in the middle of an animation, so the handlers call `Fail` again as cards settle.
 * `_cardsClick` holds the open try, and `_cardsRight` the matched cards, including those still
 * cheering.
 */
#include "scenes/games/memory/cards_controller.h"

#include <algorithm>

#include "framework/animation/helper.h"
#include "framework/flow/camera_controller.h"
#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/widgets/score_counter.h"
#include "scenes/games/memory/card.h"

namespace kibu {

static const ComponentType<Game2_CardsController> kCardsController{"Game2_CardsController"};

namespace {

using Cards = Game2_CardsController::Cards;

constexpr int kPair = 2;

/// Columns and rows.
IntVec2 GridFor(int cards) {
    // 12 cards make 4 by 3, 16 make 4 by 4, and other counts two rows, such as 3 by 2 for 6. The
    // count must be even, or the division would lose a card.
    const int rows = cards == 12 ? 3 : (cards == 16 ? 4 : 2);
    return {cards / rows, rows};
}

/// From 2 s for 4 cards to 4 s for 12 and more.
float PreviewTime(const Cards& cards) {
    constexpr float kFewCards = 4;
    constexpr float kManyCards = 12;
    constexpr float kShortest = 2;
    constexpr float kLongest = 4;
    // 8 cards give (8 - 4) / 8 = 0.5, so 3 seconds. For 2 cards the share is negative and is
    // clamped to 0, which gives 2 seconds.
    const float share = (static_cast<float>(cards.size()) - kFewCards) / (kManyCards - kFewCards);
    return Lerp(kShortest, kLongest, Clamp01(share));
}

bool AllHaveVisibleState(const Cards& cards, ANIMATION_STATE state) {
    return std::ranges::all_of(cards, [state](const auto& card) { return card->VisibleState() == state; });
}

bool AllHaveSkinState(const Cards& cards, ANIMATION_STATE state) {
    return std::ranges::all_of(cards, [state](const auto& card) { return card->SkinState() == state; });
}

}  // namespace

void Game2_CardsController::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_poolCards", _poolCards)("_cardsOffset", _cardsOffset);
    f("_borderH", _borderH)("_borderW", _borderW)("_rounds", _rounds);
}

void Game2_CardsController::CheckFields() const {
    // The order of the tests matters: `CardTemplate` takes the front of the list, which must not
    // be empty.
    if (!_poolCards || _poolCards->_prefabs.empty() || !CardTemplate()) {
        throw ContentError("_poolCards needs a card as its first template");
    }
    const auto canBeDealt = [this](int cards) {
        // A round of 12 needs 6 pictures. The other methods rely on this check and do not repeat
        // it.
        return cards > 0 && cards % kPair == 0 && cards / kPair <= CardTemplate()->PictureCount();
    };
    if (_rounds.empty() || !std::ranges::all_of(_rounds, canBeDealt)) {
        throw ContentError("_rounds needs whole pairs, and no more of them than the card has pictures");
    }
}

// Dealing

void Game2_CardsController::Play() {
    _isPlayStart = false;
    _playState = PLAY_STATE::show;
    const int count = _rounds[_roundId];
    // Moves on already at the deal, and stays on the last entry: with three rounds the indices run
    // 0, 1, 2, 2 and so on.
    _roundId = std::min(_roundId + 1, static_cast<int>(_rounds.size()) - 1);

    // The list has to be empty before dealing, since `Deal` takes the delay from its size and
    // `OnCard_Right` compares against it.
    for (const auto& card : std::exchange(_cards, {})) {
        card->SetPool();
    }
    _cardsRight.clear();
    _cardsClick.clear();

    const IntVec2 grid = GridFor(count);
    const std::vector<int> ids = GetObjectsId(count);
    const std::vector<Vec3> positions = GetCardsPos(grid);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Deal(ids[i], positions[i]);
    }
    AudioController::instance->PlaySound(SOUND_TYPE::Game2_CardsShow);
    FitToView(GridSize(grid));
}

Ref<Game2_Card> Game2_CardsController::CardTemplate() const {
    return _poolCards->_prefabs.front().As<Game2_Card>();
}

std::vector<int> Game2_CardsController::GetObjectsId(int count) const {
    const std::vector<int> pictures = Helper::GetListIntRnd(0, CardTemplate()->PictureCount(), count / kPair);
    // Pictures 3 and 5 give 3, 5, 3, 5 before the shuffle, so both cards of a pair carry the same
    // id.
    std::vector<int> ids = pictures;
    ids.insert(ids.end(), pictures.begin(), pictures.end());
    Random::Shuffle(ids);
    return ids;
}

Vec2 Game2_CardsController::GridSize(IntVec2 grid) const {
    // There is one gap fewer than there are cards: 4 columns of width 2 with a gap of 0.5 take 2.5
    // * 4 - 0.5 = 9.5.
    return (CardTemplate()->Size() + _cardsOffset) * Vec2(grid) - _cardsOffset;
}

std::vector<Vec3> Game2_CardsController::GetCardsPos(IntVec2 grid) const {
    // The y step is negative so that rows run from the top down.
    const Vec2 step = (CardTemplate()->Size() + _cardsOffset) * Vec2(1, -1);
    // Centres the grid on the parent: 4 columns at a step of 2.5 run from -3.75 to 3.75.
    const Vec2 first = -step * Vec2(grid - 1) / 2.0f;
    std::vector<Vec3> positions;
    for (int row = 0; row < grid.y; ++row) {
        for (int column = 0; column < grid.x; ++column) {
            positions.emplace_back(first + step * Vec2(column, row), _transform->Position().z);
        }
    }
    return positions;
}

void Game2_CardsController::Deal(int objectId, Vec3 position) {
    constexpr float kDelayPerCard = 0.1f;
    const Ref<Game2_Card> card = _poolCards->Get<Game2_Card>();
    card->OnCard_Play = {this, &Game2_CardsController::OnCard_Play};
    card->OnCard_Click = {this, &Game2_CardsController::OnCard_Click};
    card->OnCard_Open = {this, &Game2_CardsController::OnCard_Open};
    card->OnCard_Close = {this, &Game2_CardsController::OnCard_Close};
    card->OnCard_Right = {this, &Game2_CardsController::OnCard_Right};
    // The parent comes first, because the position and scale that follow are relative to it.
    card->_transform->SetParent(_transform);
    card->_transform->SetLocalPosition(position);
    card->_transform->SetLocalScale({1, 1, 1});
    card->Init(objectId);
    // The card is not in the list yet, so the size is its index: the first starts at once, the
    // twelfth after 1.1 seconds.
    card->Show(kDelayPerCard * static_cast<float>(_cards.size()),
               {this, &Game2_CardsController::OnCard_ShowComplete});
    _cards.push_back(card);
}

void Game2_CardsController::FitToView(Vec2 gridSize) {
    // The borders are shares of the view: 0.1 on both sides leaves 0.8 of it.
    const Vec2 freeShare{1 - _borderW.x - _borderW.y, 1 - _borderH.x - _borderH.y};
    const Vec2 fit = CameraController::CameraSize() * freeShare / gridSize;
    // The smaller ratio is used, so that both directions fit and the cards keep their proportions.
    // A board with room to spare is not enlarged.
    if (const float scale = std::min(fit.x, fit.y); scale < 1) {
        _transform->SetLocalScale({scale, scale, 1});
    }
}

// The preview

void Game2_CardsController::OnCard_ShowComplete(ObjectAnimation&) {
    if (!AllHaveVisibleState(_cards, ANIMATION_STATE::show)) {
        return;
    }
    // The clock ran out during the deal. It will not again, so going on would be a game without an end.
    if (_playState == PLAY_STATE::fail) {
        Fail();
        return;
    }
    _playState = PLAY_STATE::play;
    for (const auto& card : _cards) {
        card->Play(PreviewTime(_cards));
    }
}

void Game2_CardsController::OnCard_Play(Game2_Card&) {
    // `exchange` raises the flag and returns its old value, so the start is announced once in a
    // deal, however many cards report. `Play` lowers it again.
    if (AllHaveSkinState(_cardsClick, ANIMATION_STATE::hide) && !std::exchange(_isPlayStart, true)) {
        OnCardsController_PlaySart();
    }
}

// A try

void Game2_CardsController::OnCard_Click(Game2_Card& card) {
    // A third card is refused until `OnCard_Open` has taken the pair out of the list.
    if (_playState != PLAY_STATE::play || std::ssize(_cardsClick) >= kPair) {
        return;
    }
    GameMainClass::instance->TutorialHide();
    // Listed before it opens, so that `OnCard_Open` finds the complete try when the flip ends.
    _cardsClick.emplace_back(&card);
    card.Open();
}

void Game2_CardsController::OnCard_Open(Game2_Card&) {
    constexpr int kPointsPerPair = 2;
    // Both flips must be over. If the second card was touched while the first was still turning,
    // the first report stops here and the second one judges.
    if (std::ssize(_cardsClick) < kPair || !AllHaveSkinState(_cardsClick, ANIMATION_STATE::show)) {
        return;
    }
    // Empties the list before the verdict, so the player can begin the next try while this pair
    // still shakes or cheers.
    const Cards pair = std::exchange(_cardsClick, {});
    if (pair.front()->ObjectId() != pair.back()->ObjectId()) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game2_CardsWrong);
        for (const auto& card : pair) {
            card->Wrong();
        }
        return;
    }
    UICounter_Score::instance->Add(kPointsPerPair);
    AudioController::instance->PlaySound(SOUND_TYPE::Game2_CardsRight);
    for (const auto& card : pair) {
        // Counted as matched before the cheer ends. `OnCard_Right` therefore also asks for
        // `IsCollect`.
        _cardsRight.push_back(card);
        card->Right();
    }
}

void Game2_CardsController::OnCard_Right(Game2_Card&) {
    // With 12 cards dealt and 10 matched, only a pending time-out is handled. Once all 12 are
    // matched, the last to finish cheering brings the win, which also replaces a `fail` set in the
    // meantime.
    if (_cardsRight.size() < _cards.size()) {
        if (_playState == PLAY_STATE::fail) {
            Fail();
        }
    } else if (std::ranges::all_of(_cardsRight, [](const auto& card) { return card->IsCollect(); })) {
        _playState = PLAY_STATE::win;
        OnCardsController_CollectComplete();
        Hide(kClearDelay);
    }
}

void Game2_CardsController::OnCard_Close(Game2_Card&) {
    if (_playState == PLAY_STATE::fail) {
        Fail();
    }
}

// Clearing the board

void Game2_CardsController::SetTimeOut() {
    // A time-out after the win changes nothing. Otherwise the state stays `fail`, which is what
    // makes the handlers above try again.
    if (_playState != PLAY_STATE::win) {
        _playState = PLAY_STATE::fail;
        Fail();
    }
}

void Game2_CardsController::Hide(float delay) {
    const bool isJudging = std::ssize(_cardsClick) == kPair;
    // The request is not remembered, so the caller has to come again once the cards have settled.
    // After a win nothing holds it back: no try is open, and collected cards are never busy.
    if (isJudging || std::ranges::any_of(_cards, [](const auto& card) { return card->IsBusy(); })) {
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::Game2_CardsHide, delay);
    for (const auto& card : _cards) {
        card->Hide(delay, {this, &Game2_CardsController::OnCard_HideComplete});
    }
}

void Game2_CardsController::OnCard_HideComplete(ObjectAnimation&) {
    // Every card reports, but only the last one to vanish finds all of them hidden, so the end is
    // announced after the whole board is gone.
    if (AllHaveVisibleState(_cards, ANIMATION_STATE::hide)) {
        OnCardsController_HideComplete();
    }
}

}  // namespace kibu
