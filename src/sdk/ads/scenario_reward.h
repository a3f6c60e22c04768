// Shows a rewarded ad within the server's daily limits, and tells the game whether the reward was earned.
#pragma once

#include <string>

#include "sdk/ads/scenario.h"
#include "sdk/api/scenarios.h"

namespace kibu {

/// A request that shows no ad is answered at once, and leaves the one that is showing alone.
class ScenarioReward final : public Scenario, public IScenarioReward {
public:
    /// Only the first call counts.
    static void Create();
    ScenarioReward() : Scenario(EAdUnitType::_REWARD) {}

    int RewardGetTimeNextShow() override;
    EAdUnitStatus IsReady() override { return mc_adUnitLoader._eAdUnitStatus(); }
    void Show(bool isShowIgnore, const std::string& key, const std::string& value, const std::string& tag,
              DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
              DL_OnRewardFinished onRewardFinished) override;
    void DropCallbacks() override;

    // Of the request whose ad is showing.
    bool _isShowIgnore() const { return m_isShowIgnore; }
    const std::string& _tag() const { return m_tag; }
    /// Ends that request, if there is one.
    void OnRewardFinished(bool isRewardFinished);

private:
    std::string GetUnitType(const IAdUnitsInfo& info) const override;
    std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                         const std::string& adUnits) override;

    bool m_isShowIgnore = false;
    std::string m_key;
    std::string m_value;
    std::string m_tag;
    DL_OnDone _onAfterShowing;
    DL_OnRewardFinished _onRewardFinished;
    EAdUnitStatus me_adUnitStatusShow = EAdUnitStatus::_NULL;  // `_SHOWED` during a show
};

}  // namespace kibu
