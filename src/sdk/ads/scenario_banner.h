// Shows the banner while the game wants it, rotates it by active seconds, and pauses it under full-screen
// views.
#pragma once

#include "sdk/ads/scenario.h"
#include "sdk/api/scenarios.h"

namespace kibu {

class ScenarioBanner final : public Scenario, public IScenarioBanner {
public:
    /// Only the first call counts.
    static void Create();
    ScenarioBanner();

    void Show() override;
    /// The ad stays loaded.
    void Hide() override;
    void SetGravity() override;
    void SetPause(bool isPause) override;
    int GetId() const override { return _eAdUnitType(); }

    void OnLoaded();
    /// The banner rotates at the next active second.
    void BannerFinishTimer() { mc_adUnitLoader.SetShowTime(0); }

private:
    std::string GetUnitType(const IAdUnitsInfo& info) const override;
    std::unique_ptr<IExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E network,
                                                         const std::string& adUnits) override;

    static bool IsKidsMode();
    /// It is the registered small view, and no full-screen view is open.
    bool HasTheScreen();
    void _Show();
    void Resume();
    void TimeTicks();
    void OnTimerFinish();

    bool m_isStartered = false;  // the game has asked for the banner at least once
    bool m_isPause = false;
    bool _isHidden = false;
    /// The ad has not been shown since it loaded or was hidden: it needs a show, a resume would not do.
    bool _needsShow = false;
};

}  // namespace kibu
