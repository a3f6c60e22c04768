/*
 * Picks up to three games that are not installed and hands them to the rows, then places the rows
 * and their title for either orientation. Candidates reads the categories stored by SetData, so
 * these must be there before FindOtherGames runs; without them every row is hidden.
 */
#include "sdk/offers/my_games/like_games.h"

#include <algorithm>

#include "platform/scene/random.h"
#include "sdk/ads/scenario_game_offer.h"
#include "sdk/ui/view.h"

namespace kibu {
namespace {

constexpr std::size_t kMostCandidates = 13;
constexpr std::size_t kSuggestions = 3;
constexpr float kPanelY = -0.1f;

const ComponentType<LikeGames> kLikeGames{"LikeGames"};

}  // namespace

void LikeGames::Describe(Fields& f) {
    f("mh_textTitle", mh_textTitle)("mm_extraGamesItems", mm_extraGamesItems);
    f("mr_panelLike", mr_panelLike)("mr_star", mr_star);
}

void LikeGames::Init() {
    if (!_this) {
        _this = this;
    }
    for (const Ref<LikeGameItem>& row : mm_extraGamesItems) {
        row->Init();
    }
}

std::vector<int> LikeGames::Candidates(const std::vector<std::shared_ptr<RuleGameAll>>& installed) const {
    std::vector<int> ids;
    for (std::size_t i = 1; i < mm_tGameOfferCategory.size(); ++i) {
        for (const int id : mm_tGameOfferCategory[i].appid) {
            // Skips installed games, and those already taken from an earlier category, so no game
            // is suggested twice.
            if (std::ranges::count(installed, id, &RuleGameAll::_appId) > 0 ||
                std::ranges::count(ids, id) > 0) {
                continue;
            }
            ids.push_back(id);
            // The draw is made from the first 13 matches, so games in earlier categories come
            // first.
            if (ids.size() == kMostCandidates) {
                return ids;
            }
        }
    }
    return ids;
}

void LikeGames::FindOtherGames(const std::vector<std::shared_ptr<RuleGameAll>>& installed) {
    std::vector<int> ids = Candidates(installed);
    // Three or fewer candidates keep their catalogue order. With only two, the third row gets a
    // null game below and hides.
    if (ids.size() > kSuggestions) {
        Random::Shuffle(ids);
        ids.resize(kSuggestions);
    }
    for (std::size_t i = 0; i < mm_extraGamesItems.size(); ++i) {
        mm_extraGamesItems[i]->Init(i < ids.size() ? ScenarioGameOffer::_this->GetRule(ids[i]) : nullptr);
    }
}

void LikeGames::SetLanguage() {
    mh_textTitle->text = "---Yoy might also like---";
    for (const Ref<LikeGameItem>& row : mm_extraGamesItems) {
        row->SetLanguage();
    }
}

void LikeGames::SetPortrait() {
    constexpr float kRowStep = -0.3f;
    constexpr int kTitleFont = 50;
    constexpr float kTitleY = 0.25f;
    Object().SetLocalXY({0, kPanelY});
    for (std::size_t i = 0; i < mm_extraGamesItems.size(); ++i) {
        mm_extraGamesItems[i]->SetPortrait(static_cast<float>(i) * kRowStep);
    }
    AView::SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, kTitleFont, 0, kTitleY);
}

void LikeGames::SetLandscape() {
    struct Look {
        float margin, rowStep;
        int titleFont;
        float titleY;
    };
    constexpr Look kSquare{0.08f, -0.37f, 60, 0.7f};
    constexpr Look kWide{0.18f, -0.55f, 100, 0.94f};
    const bool isSquare = IKibuViews::_this->_isSquare();
    const Look& look = isSquare ? kSquare : kWide;
    // The left edge is negative, so its negation is the right edge: -2 with a margin of 0.18 puts
    // the panel at 1.82.
    Object().SetLocalXY({-IKibuViews::_this->_xLeft() - look.margin, kPanelY});
    for (std::size_t i = 0; i < mm_extraGamesItems.size(); ++i) {
        // Subtracting 1 centres three rows on the panel: at the wide step they lie at 0.55, 0 and
        // -0.55.
        mm_extraGamesItems[i]->SetLandscape((static_cast<float>(i) - 1) * look.rowStep, isSquare);
    }
    // Centres the title over the first row, whose right end is at 0. It reads the row's left end,
    // so the rows must be laid out first.
    AView::SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, look.titleFont, _pointLeftItem() / 2,
                           look.titleY);
}

}  // namespace kibu
