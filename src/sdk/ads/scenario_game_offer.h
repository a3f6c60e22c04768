// Holds the records of the maker's games for the cross-promotion pages, and opens, closes and pauses their
// host.
#pragma once

#include <memory>

#include "sdk/ads/scenario.h"
#include "sdk/api/scenarios.h"

namespace kibu {

/// It loads no ads and never reloads.
class ScenarioGameOffer final : public Scenario, public IScenarioGameOffer {
public:
    static inline Ref<ScenarioGameOffer> _this;
    /// Only the first call counts.
    static void Create();
    ScenarioGameOffer() : Scenario(EAdUnitType::_GAME_TOP) {}

    /// The first record with that id; null when there is none.
    std::shared_ptr<RuleGameAll> GetRule(int appId) const;
    /// Hands the records to the pages.
    void RunLoadNextAdUnit() override;

    void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) override;
    void Hide(DL_OnDone onClosed) override;
    void SetPause(bool isPause) override;
    int GetId() const override { return _eAdUnitType(); }

private:
    std::string GetUnitType(const IAdUnitsInfo& /*info*/) const override { return {}; }
    std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E /*network*/,
                                                         const std::string& /*adUnits*/) override {
        return nullptr;
    }
    void PushWaitingScenario(int /*seconds*/, DL_OnDone /*onDone*/) override {}

    std::vector<std::shared_ptr<RuleGameAll>> Games() const;

    bool m_isPause = false;  // as last passed on to the host
};

}  // namespace kibu
