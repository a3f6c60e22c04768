// Decides whether an interstitial may be shown, shows the one that is ready, and tells the game how it ended.
#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/scenario.h"
#include "sdk/api/scenarios.h"

namespace kibu {

/// Each request is answered once, through its own callbacks, and never inside the call that ends it.
class ScenarioInterstitial final : public Scenario, public IScenarioInterstitial {
public:
    /// Only the first call counts.
    static void Create();
    ScenarioInterstitial() : Scenario(EAdUnitType::_INTERSTITIAL) {}

    static std::int64_t GetTimeCur();
    bool IsPeriodShow() const;
    EAdUnitStatus IsReady() override;
    void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
              DL_OnInterstitialClosed onInterstitialClosed) override;
    void DropCallbacks() override;

    /// Ends the request whose ad is showing, if there is one.
    void OnShowStatus(EAdUnitStatus status);
    /// The ad has finished.
    void Destroy();

private:
    static constexpr std::int64_t kNeverShown = -999;

    std::string GetUnitType(const IAdUnitsInfo& info) const override;
    std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                         const std::string& adUnits) override;
    void Answer(EAdUnitStatus status, DL_OnDone onAfterShowing, DL_OnInterstitialClosed onInterstitialClosed);

    std::int64_t m_timeShowingLast = kNeverShown;  // Unix seconds
    bool _isShowing = false;
    DL_OnDone _onAfterShowing;
    DL_OnInterstitialClosed _onInterstitialClosed;
    /// Owns the answers that are on their way; replacing it voids them.
    std::unique_ptr<Tracked> _answers = std::make_unique<Tracked>();
};

}  // namespace kibu
