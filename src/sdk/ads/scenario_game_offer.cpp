/*
 * Keeps the game records that arrive as a rule list and feeds them to the pages. RunLoadNextAdUnit
 * replaces the base class's loading, so the queue is not used up and stays whole until the next
 * list replaces it.
 */
#include "sdk/ads/scenario_game_offer.h"

#include <algorithm>

#include "sdk/api/catalogue.h"
#include "sdk/api/game_offers.h"

namespace kibu {

void ScenarioGameOffer::Create() {
    _this = &Service<ScenarioGameOffer>();
    // The interface's own pointer is set as well, so that callers through either one reach the
    // same object.
    IScenarioGameOffer::_this = _this;
}

std::vector<std::shared_ptr<RuleGameAll>> ScenarioGameOffer::Games() const {
    std::vector<std::shared_ptr<RuleGameAll>> games;
    for (const auto& rule : ml_listRules) {
        games.push_back(std::static_pointer_cast<RuleGameAll>(rule));  // this kind has no other rules
    }
    return games;
}

std::shared_ptr<RuleGameAll> ScenarioGameOffer::GetRule(int appId) const {
    const auto games = Games();
    // Games whose ad id does not begin with a number share the id 0, so asking for 0 finds the
    // first of them.
    const auto game = std::ranges::find(games, appId, &RuleGameAll::_appId);
    return game != games.end() ? *game : nullptr;
}

void ScenarioGameOffer::RunLoadNextAdUnit() {
    IViewGoSpecialOffer::_this->SetOffer();
    auto installed = Games();
    std::erase_if(installed, [](const auto& game) { return !game->_isInstalled(); });
    IViewGoMyGames::_this->SetMyGames(installed);
    IScrollCategories::_this->CreateRows();
}

void ScenarioGameOffer::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) {
    m_isPause = false;  // the bar opens running, also if it was hidden during a pause
    IGameOffers::_this->Show(onBeforeShowing, onAfterShowing, onSettingUpdate);
}

void ScenarioGameOffer::Hide(DL_OnDone onClosed) { IGameOffers::_this->Hide(onClosed); }

void ScenarioGameOffer::SetPause(bool isPause) {
    // A repeated value stops here, and a pause that comes while the panel is closed is not noted.
    if (IViewGoMain::_this->_isShowingPanel() && isPause != m_isPause) {
        IGameOffers::_this->SetPause(isPause);
        m_isPause = isPause;
    }
}

}  // namespace kibu
