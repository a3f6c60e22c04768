/*
 * Adapts the common wrapper to banners, interstitials and rewarded ads, and tells the matching
 * scenario when to go on. A banner moves to the next rule when it fails or is destroyed. The
 * full-screen kinds also remember whether their ad is on screen, so that a failure is reported as
 * the end of a show only if there was one.
 */
#include "sdk/ads/example_kinds.h"

#include "sdk/ads/loader_kinds.h"
#include "sdk/ads/ravix.h"
#include "sdk/ads/scenario_banner.h"
#include "sdk/ads/scenario_interstitial.h"
#include "sdk/ads/scenario_reward.h"
#include "sdk/core/net_request.h"
#include "sdk/core/ravix_init.h"

namespace kibu {
namespace {

using Prices = TRavix_Init::TAdmobData;

int BannerPrice(EAdNetworkType::E network) {
    // Read once, when the wrapper is built; a later change of the configured price does not reach
    // it.
    return network == EAdNetworkType::_ADMOB ? *Prices::m_adUnitPriceBanner
                                             : static_cast<int>(EAdUnitPrice::_AUTO);
}

}  // namespace

ExampleBanner::ExampleBanner(ScenarioBanner& scenario, EAdNetworkType::E network, const std::string& adUnitId)
    : ExampleAdUnit(scenario, network, adUnitId, BannerPrice(network)), _scenario(scenario) {
    CreateAdUnit<LoaderBanner>(&ClientAdUnitType::CreateBanner);
}

void ExampleBanner::SetPause(bool isPause) {
    // While the status is _IS_PAUSE, Show passes nothing on, because it asks for _READY.
    if (me_adUnitStatus == (isPause ? EAdUnitStatus::_READY : EAdUnitStatus::_IS_PAUSE)) {
        me_adUnitStatus = isPause ? EAdUnitStatus::_IS_PAUSE : EAdUnitStatus::_READY;
        mi_clientAdUnit->SetPause(isPause);
    } else if (isPause && me_adUnitStatus == EAdUnitStatus::_LOADING) {
        Hide();  // a new list may be loading over a banner that is still on screen
    }
}

void ExampleBanner::Destroy() {
    mi_clientAdUnit->Hide();
    mi_clientAdUnit->Destroy();
    // Failures come through here too, so a banner's _FAILED has become _NULL before the next rule
    // is asked for.
    me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleBanner::OnLoaded() {
    // The status must be _READY before the scenario hears of it, or a Show from its callback would
    // be turned down.
    ExampleAdUnit::OnLoaded();
    _scenario.OnLoaded();
}

void ExampleBanner::OnClicked() {
    ExampleAdUnit::OnClicked();
    _scenario.BannerFinishTimer();
}

void ExampleBanner::OnDestroy() {
    Destroy();
    _scenario.RunLoadNextAdUnit();
}

bool ExampleFullScreen::CanLoad() const {
    return ExampleAdUnit::CanLoad() && me_adUnitStatus != EAdUnitStatus::_LOADING &&
           me_adUnitStatus != EAdUnitStatus::_READY;
}

EAdUnitStatus ExampleFullScreen::Show(int time) {
    // Marked before the ad unit is called, in case the ad ends inside that call. The |= keeps the
    // mark of a running show when a later call finds the ad not ready.
    _isShowing |= me_adUnitStatus == EAdUnitStatus::_READY;
    return ExampleAdUnit::Show(time);
}

ExampleInterstitial::ExampleInterstitial(ScenarioInterstitial& scenario, EAdNetworkType::E network,
                                         const std::string& adUnitId)
    : ExampleFullScreen(scenario, network, adUnitId, *Prices::m_adUnitPriceInter), _scenario(scenario) {
    CreateAdUnit<LoaderInterstitial>(&ClientAdUnitType::CreateInterstitial);
}

void ExampleInterstitial::OnDestroy() {
    // The result is not needed, as the scenario is told either way; the call only clears the mark.
    EndShow();
    _scenario.Destroy();
}

void ExampleInterstitial::AfterFailure(int errorCode) {
    if (EndShowByFailure(errorCode)) {
        _scenario.OnShowStatus(EAdUnitStatus::_FAILED);
    }
    _scenario.RunLoadNextAdUnit();
}

ExampleReward::ExampleReward(ScenarioReward& scenario, EAdNetworkType::E network, const std::string& adUnitId)
    : ExampleFullScreen(scenario, network, adUnitId, *Prices::m_adUnitPriceReward), _scenario(scenario) {
    CreateAdUnit<LoaderReward>(&ClientAdUnitType::CreateReward);
}

void ExampleReward::OnLoaded() {
    // A reward earned with the previous ad must not count for this one.
    m_isRewardFinished = false;
    ExampleAdUnit::OnLoaded();
    if (IsOwnNetwork()) {
        INetRequest::_this->SendEventLoaded(me_adNetworkType, EAdUnitType::_REWARD, m_adUnitPrice,
                                            m_kibuAdId);
    }
}

void ExampleReward::OnRewarded() {
    // Set at once, so that OnClosed need not wait for the answer to the request, which goes to
    // Ravix.
    m_isRewardFinished = true;
    INetRequest::_this->SendEventRewarded({Ravix::_this, &Ravix::OnRewardData}, me_adNetworkType,
                                          m_adUnitPrice, m_ruleId, m_kibuAdId, _scenario._isShowIgnore(),
                                          _scenario._tag());
}

void ExampleReward::OnClosed() {
    // Cleared before the scenario is told, since CanLoad refuses a new load while the status is
    // _READY.
    me_adUnitStatus = EAdUnitStatus::_NULL;
    // True once per show, so a second close does not report another result.
    if (EndShow()) {
        _scenario.OnRewardFinished(m_isRewardFinished);
    }
}

void ExampleReward::OnDestroy() {
    // The close has to come before this, or the earned reward would be forgotten.
    m_isRewardFinished = false;
    _scenario.RunLoadNextAdUnit();
}

void ExampleReward::AfterFailure(int errorCode) {
    if (EndShowByFailure(errorCode)) {
        _scenario.OnRewardFinished(false);
    }
    _scenario.RunLoadNextAdUnit();
}

}  // namespace kibu
