// What the scenarios of all kinds of ad share: the queue of rules, a wrapper per network, and the reloads.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/routine.h"
#include "sdk/ads/ad_unit_loader.h"
#include "sdk/api/delegates.h"

namespace kibu {

class IAdUnitsInfo;

/// It is idle until its first list arrives, and again after a server reply without rules for its kind.
class Scenario : public Tracked {
public:
    EAdUnitType::E _eAdUnitType() const { return me_adUnitType; }

    /// Takes its own list out of `rules` and starts it, when `kind` is its own or `_SELECT`.
    void Parse(EAdUnitType::E kind, bool isDefaultScenario, RulesByKind& rules);
    /// Loads the first rule that can run; without one, sees to a new list.
    virtual void RunLoadNextAdUnit();
    /// Counts a show of the head rule, or drops it after a failed load.
    void OnShowing(bool isFailedToLoad);

protected:
    explicit Scenario(EAdUnitType::E kind);

    /// The unit id of this kind in a network's record.
    virtual std::string GetUnitType(const IAdUnitsInfo& info) const = 0;
    /// Null for a kind without wrappers.
    virtual std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                 const std::string& adUnits) = 0;
    virtual void PushWaitingScenario(int seconds, DL_OnDone onDone);

    std::deque<std::shared_ptr<ARule>> ml_listRules;
    std::map<EAdNetworkType::E, std::unique_ptr<IExampleAdUnit>> md_adUnitExample;
    AdUnitLoader mc_adUnitLoader;

private:
    static std::int64_t _timeNextLoadScenarioRavix();
    static std::int64_t _timeNextLoadScenarioLocal();

    void SetScenario(const RuleList& rules);
    void AddNetworksWithAdUnits(EAdNetworkType::E network);
    std::shared_ptr<ARule> GetRuleNext();
    bool SetTypeAdUnit(EAdNetworkType::E network);

    void GetNewScenario();
    void LoadNewScenario();
    void LoadLocalScenario();
    RoutineHandle TaskPushWaitingScenario(int seconds, DL_OnDone onDone);

    EAdUnitType::E me_adUnitType;
    bool _hasQueue = false;
    // The earliest reloads, in Unix seconds.
    std::int64_t m_timeNextLoadScenarioRavix;
    std::int64_t m_timeNextLoadScenarioLocal;
    RoutineHandle m_taskWaitingGetNewScenario;
};

}  // namespace kibu
