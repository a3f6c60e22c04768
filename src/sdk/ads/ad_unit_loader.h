// Runs a scenario's current rule on the wrapper of its network.
#pragma once

#include <memory>

#include "sdk/ads/example_ad_unit.h"
#include "sdk/ads/rules.h"

namespace kibu {

/// Without a wrapper it does nothing, and its status is `_NULL`.
class AdUnitLoader {
public:
    void SetAdUnit(Ref<IExampleAdUnit> adUnit) { mi_exampleAdUnit = adUnit; }
    /// Forgets the rule.
    void Clear() { m_aRule.reset(); }

    void RunLoader(const std::shared_ptr<ARule>& rule);
    EAdUnitStatus _eAdUnitStatus() const;
    /// Shows the ad if it is ready.
    EAdUnitStatus ShowAdUnitReady();
    void SetPause(bool isPause);
    void Hide();
    /// Ends a banner whose time is up.
    void OnTimerFinish();

    /// What is left of the rule's show time, in seconds. The banner's scenario counts it down.
    int _showTime() const { return m_showTime; }
    void SetShowTime(int seconds) { m_showTime = seconds; }

private:
    std::shared_ptr<ARule> m_aRule;
    Ref<IExampleAdUnit> mi_exampleAdUnit;
    int m_showTime = 0;
};

}  // namespace kibu
