/*
 * Turns configuration and scenario answers into rule lists and hands them to the scenarios that
 * exist. Network states should be recorded before an answer is parsed, because they go into the
 * making of its rules. Lists wait in a shared map under the name of their ad kind.
 */
#include "sdk/ads/ravix.h"

#include "sdk/ads/domains.h"
#include "sdk/ads/scenario.h"
#include "sdk/api/scenarios.h"
#include "sdk/core/db_local.h"
#include "sdk/core/net_request.h"
#include "sdk/core/ravix_init.h"
#include "sdk/core/thread_timer.h"

namespace kibu {

void Ravix::Create(DL_OnDoneOnDone onDone) {
    // Only the first call counts; the onDone of a later one is dropped.
    if (!_this) {
        _this = &Service<Ravix>();
        IRavix::_this = _this;
        _this->_onDone = std::move(onDone);
    }
}

void Ravix::OnAddNetworkInitStatus(EAdNetworkType::E network, EAdNetworkStatus::E status) {
    md_adNetworkInitStatus[network] = status;
}

void Ravix::OnInit(const std::string& json, EAdUnitType::E kind) {
    // An empty answer leaves m_isInitDone as it was, and the stored settings below are applied all
    // the same.
    if (!json.empty()) {
        m_isInitDone = TRavix_Init::Parse(json);
    }
    const IdbLocal& store = *IdbLocal::_this;
    ContentDomains::SetUrlDomins(store._domenUrlImage(), store._domenUrlVideo());
    ClickDomain::SetUrlDomins(store._domenUrlClick());
    ThreadTimer::_this->SetSessionPeriod(store._sessionPeriod());
    ParseScenarioNew(kind, json, false);
}

void Ravix::OnScenarioGet(const std::string& json, EAdUnitType::E kind, bool isDefaultScenario) {
    ParseScenarioNew(kind, json, isDefaultScenario);
}

void Ravix::OnRewardData(const std::string& json, const NetExtra& /*extra*/) {
    if (json.empty()) {
        ReportCrash("Ravix", "OnRewardData", "403", "_json.Length = 0");
    } else {
        TRavix_Reward::Parse(json);
    }
}

void Ravix::ParseScenarioNew(EAdUnitType::E kind, const std::string& json, bool isDefaultScenario) {
    for (const TQueueAdUnit& queue : TRavix_Scenario::ParseScenario(kind, json, isDefaultScenario)) {
        // An empty list is not entered, because try_emplace would then keep out a later list that
        // has rules.
        if (RuleList rules = CreateRulesInScenario(queue, md_adNetworkInitStatus); !rules.empty()) {
            // A list that is waiting already keeps its place.
            md_scenarioRulesAdType.try_emplace(EAdUnitType::GetName(queue.A), std::move(rules));
        }
    }
    SetInScenarioNewRules(kind, isDefaultScenario);
}

void Ravix::SetInScenarioNewRules(EAdUnitType::E kind, bool isDefaultScenario) {
    // Copies its arguments, as it may run after this method has returned.
    const DL_OnDone handOff{this, [=, this] { SetInScenarioNewRules2(kind, isDefaultScenario); }};
    if (_onDone) {
        // The callback receives the hand-off as its argument, so the scenarios get no rules until
        // it is called.
        _onDone.CallOnce(handOff);
    } else {
        handOff();
    }
}

void Ravix::SetInScenarioNewRules2(EAdUnitType::E kind, bool isDefaultScenario) {
    for (const Ref<Scenario>& scenario :
         {IScenarioBanner::_this.As<Scenario>(), IScenarioInterstitial::_this.As<Scenario>(),
          IScenarioReward::_this.As<Scenario>(), IScenarioGameOffer::_this.As<Scenario>()}) {
        // Kinds without a scenario are skipped. The others get the whole map, together with the
        // kind that was answered.
        if (scenario) {
            scenario->Parse(kind, isDefaultScenario, md_scenarioRulesAdType);
        }
    }
}

}  // namespace kibu
