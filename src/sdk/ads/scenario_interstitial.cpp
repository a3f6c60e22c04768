/*
 * Shows the loaded interstitial when kids mode, the period and the loader's status allow it. Show
 * stores the request, OnShowStatus takes it back out, and Answer queues the callbacks on the main
 * dispatcher. Destroy ends a finished ad and starts loading the next rule.
 */
#include "sdk/ads/scenario_interstitial.h"

#include "platform/scene/dispatcher.h"
#include "sdk/ads/example_kinds.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/ad_units_data.h"
#include "sdk/core/thread_timer.h"

namespace kibu {

void ScenarioInterstitial::Create() { _this = &Service<ScenarioInterstitial>(); }

std::string ScenarioInterstitial::GetUnitType(const IAdUnitsInfo& info) const {
    return info._adUnitInterstitial();
}

std::unique_ptr<IExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                           const std::string& adUnits) {
    return std::make_unique<ExampleInterstitial>(*this, network, adUnits);
}

std::int64_t ScenarioInterstitial::GetTimeCur() { return ThreadTimer::GetUnixTimeStampSeconds(); }

bool ScenarioInterstitial::IsPeriodShow() const {
    // With the last show at 1000 and a period of 60, this turns true at 1060.
    return GetTimeCur() >= m_timeShowingLast + IViduZevGet::_thisAdsGet->_interstitialPeriodShow();
}

EAdUnitStatus ScenarioInterstitial::IsReady() {
    // While an ad is showing the status is _WAIT_PERIOD too, even if the period has passed.
    return IsPeriodShow() && !_isShowing ? mc_adUnitLoader._eAdUnitStatus() : EAdUnitStatus::_WAIT_PERIOD;
}

void ScenarioInterstitial::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnInterstitialClosed onInterstitialClosed) {
    const EAdUnitStatus status = IKibuMain::_this->_isKidsMode() ? EAdUnitStatus::_KIDS_MODE : IsReady();
    if (status != EAdUnitStatus::_READY) {
        Answer(status, nullptr, std::move(onInterstitialClosed));
        return;
    }
    // Set before onBeforeShowing runs, so that a Show made inside that callback is refused and
    // cannot overwrite the stored request.
    _isShowing = true;
    _onAfterShowing = std::move(onAfterShowing);
    _onInterstitialClosed = std::move(onInterstitialClosed);
    onBeforeShowing();
    mc_adUnitLoader.ShowAdUnitReady();
    // The period counts from the start of the show, not from its end.
    m_timeShowingLast = GetTimeCur();
}

void ScenarioInterstitial::OnShowStatus(EAdUnitStatus status) {
    _isShowing = false;
    Answer(status, std::exchange(_onAfterShowing, nullptr), std::exchange(_onInterstitialClosed, nullptr));
}

void ScenarioInterstitial::Answer(EAdUnitStatus status, DL_OnDone onAfterShowing,
                                  DL_OnInterstitialClosed onInterstitialClosed) {
    // The callbacks are copied in, since the parameters are gone by the time the queue runs this.
    const auto deliver = [=] {
        onAfterShowing();
        onInterstitialClosed(status);
    };
    Dispatcher::Main().Enqueue({_answers.get(), deliver});
}

void ScenarioInterstitial::Destroy() {
    OnShowStatus(EAdUnitStatus::_SHOWED);
    RunLoadNextAdUnit();
}

void ScenarioInterstitial::DropCallbacks() {
    // _isShowing is left alone, since the ad may still be on screen; OnShowStatus clears it.
    _onAfterShowing = nullptr;
    _onInterstitialClosed = nullptr;
    _answers = std::make_unique<Tracked>();
}

}  // namespace kibu
