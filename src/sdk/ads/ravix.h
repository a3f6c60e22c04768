// The hub between the configuration server and the ad scenarios: it turns replies into rule lists.
#pragma once

#include <string>

#include "sdk/ads/rules.h"
#include "sdk/api/delegates.h"
#include "sdk/api/ravix.h"
#include "sdk/core/net_info.h"

namespace kibu {

class Ravix final : public Tracked, public IRavix {
public:
    static inline Ref<Ravix> _this;
    /// Only the first call counts. `onDone` gets the step that starts the scenarios, at the first reply.
    static void Create(DL_OnDoneOnDone onDone);

    /// The last configuration that came could be read.
    bool _isInitDone() const { return m_isInitDone; }
    const NetworkStatuses& _adNetworkInitStatus() const { return md_adNetworkInitStatus; }

    void OnAddNetworkInitStatus(EAdNetworkType::E network, EAdNetworkStatus::E status) override;
    void OnInit(const std::string& json, EAdUnitType::E kind) override;
    /// A scenario reply, empty when it failed; or, with `isDefaultScenario`, a reload of the stored queues.
    void OnScenarioGet(const std::string& json, EAdUnitType::E kind, bool isDefaultScenario);
    /// The reply to a reward event, with the new limits.
    void OnRewardData(const std::string& json, const NetExtra& extra);

private:
    void ParseScenarioNew(EAdUnitType::E kind, const std::string& json, bool isDefaultScenario);
    void SetInScenarioNewRules(EAdUnitType::E kind, bool isDefaultScenario);
    void SetInScenarioNewRules2(EAdUnitType::E kind, bool isDefaultScenario);

    DL_OnDoneOnDone _onDone;
    bool m_isInitDone = false;
    /// The lists that their scenarios have not taken yet.
    RulesByKind md_scenarioRulesAdType;
    NetworkStatuses md_adNetworkInitStatus;
};

}  // namespace kibu
