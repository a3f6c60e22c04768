/*
 * Joins the board of cards to the clock and the result screen. The scene start deals the first
 * round, the end of a preview starts the clock, and the last pair stops it. Once the cards are
 * gone, a board that was not lost earns more time and the next deal, so that rounds follow one
 * another until the time runs out.
 */
#include "scenes/games/memory/general.h"

#include "framework/widgets/timer.h"
#include "scenes/common/bg_object.h"
#include "scenes/games/memory/cards_controller.h"

namespace kibu {

static const ComponentType<Game2_General> kGeneral{"Game2_General"};

void Game2_General::Describe(Fields& f) {
    Common_TimedGame::Describe(f);
    f("_cardsController", _cardsController)("_bgObjects", _bgObjects);
}

void Game2_General::Init() {
    Common_TimedGame::Init();
    Game2_CardsController& board = *_cardsController;
    board.OnCardsController_PlaySart = {this, &Game2_General::OnCardsController_PlaySart};
    board.OnCardsController_CollectComplete = {this, &Game2_General::OnCardsController_CollectComplete};
    board.OnCardsController_HideComplete = {this, &Game2_General::OnCardsController_HideComplete};
    for (const auto& decoration : _bgObjects) {
        decoration->Init();
    }
}

void Game2_General::OnSceneStart() {
    Common_TimedGame::OnSceneStart();
    _cardsController->Play();
}

void Game2_General::OnTimer_TimeOut() { _cardsController->SetTimeOut(); }

void Game2_General::OnCardsController_HideComplete() {
    constexpr float kSecondsPerBoard = 120;
    // The cards also go away after a win, so only the board's state tells a lost game from a
    // finished round.
    if (_cardsController->PlayState() == Game2_CardsController::PLAY_STATE::fail) {
        HideCounters();
        ShowResult();
        return;
    }
    _timer->Add(kSecondsPerBoard);
    _cardsController->Play();
    StartClock();
}

}  // namespace kibu
