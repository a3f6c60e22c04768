/*
 * Drives one network's ad unit through loading and showing, and turns its callbacks into a status,
 * event reports and calls to the owning scenario. A failed load on a plugin network also starts a
 * lock, during which Load is refused.
 */
#include "sdk/ads/example_ad_unit.h"

#include "sdk/ads/scenario.h"
#include "sdk/core/build_config.h"
#include "sdk/core/net_request.h"
#include "sdk/core/thread_timer.h"

namespace kibu {

ExampleAdUnit::ExampleAdUnit(Scenario& scenario, EAdNetworkType::E network, std::string adUnitId,
                             int adUnitPrice)
    : me_adNetworkType(network),
      m_adUnitPrice(adUnitPrice),
      _owner(scenario),
      m_adUnitId(std::move(adUnitId)) {}

std::int64_t ExampleAdUnit::IsLock() const {
    // If the period were 30, a lock set at 1000 would give -10 at 1020, 0 at 1030 and 1 at 1031,
    // the first second that can load. A new wrapper has a lock time of 0, which ended long ago.
    return ThreadTimer::GetUnixTimeStampSeconds() - m_timeLock - BuildConfig::_MIN_REQUEST_PERIOD_ADUTIN;
}

void ExampleAdUnit::SetLock() {
    if (IsLock() > 0) {  // a running lock is not extended
        m_timeLock = ThreadTimer::GetUnixTimeStampSeconds();
    }
}

void ExampleAdUnit::Load(int ruleId, const RuleCrossData* data) {
    if (!CanLoad()) {
        OnFailedToLoad(kRefused, "");
        return;
    }
    // Set before the ad unit is called: a house loader can fail inside Load, and its _FAILED must
    // not be overwritten.
    me_adUnitStatus = EAdUnitStatus::_LOADING;
    if (IsOwnNetwork()) {
        const RuleCrossData creative = data != nullptr ? *data : RuleCrossData();
        m_ruleId = ruleId;
        m_kibuAdId = creative.m_kibuAdId;
        mi_clientAdUnit->Load(me_adNetworkType, creative, ruleId);
    } else {
        mi_clientAdUnit->Load(m_adUnitId);
    }
}

EAdUnitStatus ExampleAdUnit::Show(int time) {
    if (me_adUnitStatus == EAdUnitStatus::_READY) {
        mi_clientAdUnit->Show(time);
    }
    // Showing does not clear _READY by itself, so the same ad can be shown again.
    return me_adUnitStatus;
}

bool ExampleAdUnit::IsReported(int errorCode) const {
    return IsOwnNetwork() ? errorCode != EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR
                          : me_adNetworkType == EAdNetworkType::_ADMOB;
}

void ExampleAdUnit::OnFailedToLoad(int errorCode, const std::string& /*errorMessage*/) {
    me_adUnitStatus = EAdUnitStatus::_FAILED;
    if (errorCode != kRefused) {
        if (IsReported(errorCode)) {
            INetRequest::_this->SendEventLoadFailed(me_adNetworkType, _owner._eAdUnitType(), m_adUnitPrice,
                                                    m_kibuAdId, errorCode);
        }
        // Our own networks are not locked and may be asked again at once.
        if (!IsOwnNetwork()) {
            SetLock();
        }
    }
    // Has to come before AfterFailure, which counts on the rule having left the queue.
    _owner.OnShowing(true);
    AfterFailure(errorCode);
}

void ExampleAdUnit::OnShowing() {
    INetRequest::_this->SendEventShowing(me_adNetworkType, _owner._eAdUnitType(), m_adUnitPrice, m_ruleId,
                                         m_kibuAdId);
    _owner.OnShowing(false);
}

void ExampleAdUnit::OnClicked() {
    INetRequest::_this->SendEventClick(me_adNetworkType, _owner._eAdUnitType(), m_adUnitPrice, m_ruleId,
                                       m_kibuAdId);
}

}  // namespace kibu
