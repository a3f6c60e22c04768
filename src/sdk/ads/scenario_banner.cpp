/*
 * Keeps a banner on screen while the game wants one and changes it when its time runs out.
 * OnLoaded, Show and Resume all lead to _Show, which holds back during a pause or in kids mode.
 * The timer's ticks count the show time down and then start the next rule.
 */
#include "sdk/ads/scenario_banner.h"

#include "sdk/ads/example_kinds.h"
#include "sdk/api/house_ads.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/api/views.h"
#include "sdk/core/ad_units_data.h"
#include "sdk/core/thread_timer.h"

namespace kibu {

void ScenarioBanner::Create() { _this = &Service<ScenarioBanner>(); }

ScenarioBanner::ScenarioBanner() : Scenario(EAdUnitType::_BANNER) {
    ThreadTimer::_this->SetBannerREF({this, &ScenarioBanner::TimeTicks});
}

std::string ScenarioBanner::GetUnitType(const IAdUnitsInfo& info) const { return info._adUnitBanner(); }

std::unique_ptr<IExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                     const std::string& adUnits) {
    return std::make_unique<ExampleBanner>(*this, network, adUnits);
}

bool ScenarioBanner::IsKidsMode() { return IKibuMain::_this->_isKidsMode(); }

bool ScenarioBanner::HasTheScreen() { return !IViewsParent::_this->IsPauseScenario(this); }

void ScenarioBanner::Show() {
    m_isStartered = true;
    _isHidden = false;
    // Both flags above must be set by now, because SetPause stops early for a banner that is
    // hidden or was not asked for.
    if (m_isPause && HasTheScreen()) {
        // The view that paused it closed while the banner was hidden, so nobody told it.
        SetPause(false);
    } else {
        _Show();
    }
}

void ScenarioBanner::_Show() {
    // When this fails, _needsShow keeps its value, so a later Resume can still bring the ad up.
    if (!m_isPause && !IsKidsMode()) {
        _needsShow = false;
        mc_adUnitLoader.ShowAdUnitReady();
    }
}

void ScenarioBanner::OnLoaded() {
    _needsShow = true;
    if (m_isStartered && !_isHidden) {
        _Show();
    }
}

void ScenarioBanner::Hide() {
    _isHidden = true;
    _needsShow = true;
    mc_adUnitLoader.Hide();
}

void ScenarioBanner::SetGravity() {
    const EGravity gravity = IViduZevGet::_thisAdsGet->_eBannerGravity();
    for (const auto& [network, wrapper] : md_adUnitExample) {
        wrapper->SetGravity(gravity);
    }
    IViewBanner::_this->SetGravity(gravity);
}

void ScenarioBanner::SetPause(bool isPause) {
    // Noted even for a hidden banner, so that Show can tell that a pause is on.
    m_isPause = isPause;
    if (!m_isStartered || _isHidden) {
        return;
    }
    if (isPause && !_needsShow) {
        mc_adUnitLoader.SetPause(true);
    } else if (!isPause && !IsKidsMode()) {
        Resume();
    }
}

void ScenarioBanner::Resume() {
    mc_adUnitLoader.SetPause(false);
    if (_needsShow) {
        _Show();
    }
}

void ScenarioBanner::TimeTicks() {
    if (mc_adUnitLoader._eAdUnitStatus() != EAdUnitStatus::_READY || !HasTheScreen()) {
        return;
    }
    // A show time of 30 falls to 1 in 29 ticks, and the 30th ends it. The 0 from BannerFinishTimer
    // ends it at the next tick.
    if (const int left = mc_adUnitLoader._showTime(); left > 1) {
        mc_adUnitLoader.SetShowTime(left - 1);
    } else {
        // Reset before OnTimerFinish, since the rule started there may bring its own time.
        mc_adUnitLoader.SetShowTime(-1);
        OnTimerFinish();
    }
}

void ScenarioBanner::OnTimerFinish() {
    mc_adUnitLoader.OnTimerFinish();
    RunLoadNextAdUnit();
}

}  // namespace kibu
