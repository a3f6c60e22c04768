/*
 * Runs one rewarded ad at a time and reports whether the reward was earned. Show checks the stored
 * limits, the running request and the loaded ad, then keeps the caller's key, value and callbacks.
 * OnRewardFinished hands them back and frees the place for the next request.
 */
#include "sdk/ads/scenario_reward.h"

#include <algorithm>

#include "platform/base/log.h"
#include "sdk/ads/example_kinds.h"
#include "sdk/core/ad_units_data.h"
#include "sdk/core/db_local.h"

namespace kibu {
namespace {

bool IsWithinLimits() {
    const IdbLocal& store = *IdbLocal::_this;
    const bool isAvailable = store._isRewardAvailable();
    Log::Info(std::string("UUU: Show: dbLocal._this._isRewardAvailable = ") +
              (isAvailable ? "true" : "false"));
    // Logged only: the time left does not affect the result here.
    Log::Info("UUU: Show: dbLocal._this._isRewardTimeOk = " + std::to_string(store._isRewardTimeOk()));
    return isAvailable;
}

}  // namespace

void ScenarioReward::Create() { _this = &Service<ScenarioReward>(); }

std::string ScenarioReward::GetUnitType(const IAdUnitsInfo& info) const { return info._adUnitReward(); }

std::unique_ptr<IExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(EAdNetworkType::E network,
                                                                     const std::string& adUnits) {
    return std::make_unique<ExampleReward>(*this, network, adUnits);
}

// A wait that is already over comes out as 0: -5 gives 0, while 12 stays 12.
int ScenarioReward::RewardGetTimeNextShow() { return std::max(IdbLocal::_this->_isRewardTimeOk(), 0); }

void ScenarioReward::Show(bool isShowIgnore, const std::string& key, const std::string& value,
                          const std::string& tag, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) {
    // With isShowIgnore the limits are not even read, but the two other conditions below still
    // hold.
    const bool isAllowed = isShowIgnore || IsWithinLimits();
    if (!isAllowed || me_adUnitStatusShow == EAdUnitStatus::_SHOWED || IsReady() != EAdUnitStatus::_READY) {
        // A refusal is answered inside this call, without the before and after callbacks.
        onRewardFinished(false, key, value);
        return;
    }
    m_isShowIgnore = isShowIgnore;
    m_key = key;
    m_value = value;
    m_tag = tag;
    _onAfterShowing = std::move(onAfterShowing);
    _onRewardFinished = std::move(onRewardFinished);
    // Marked before onBeforeShowing, so that a Show made from that callback is refused and leaves
    // the stored request intact.
    me_adUnitStatusShow = EAdUnitStatus::_SHOWED;
    onBeforeShowing();
    mc_adUnitLoader.ShowAdUnitReady();
}

void ScenarioReward::OnRewardFinished(bool isRewardFinished) {
    // The request is put away first, since its callbacks may make the next one.
    const DL_OnRewardFinished onRewardFinished = std::exchange(_onRewardFinished, nullptr);
    const std::string key = std::exchange(m_key, {});
    const std::string value = std::exchange(m_value, {});
    m_tag.clear();
    me_adUnitStatusShow = EAdUnitStatus::_NULL;
    _onAfterShowing.CallOnce();
    onRewardFinished(isRewardFinished, key, value);
}

void ScenarioReward::DropCallbacks() {
    // The status stays _SHOWED during a show, so new requests are refused until OnRewardFinished
    // runs.
    _onAfterShowing = nullptr;
    _onRewardFinished = nullptr;
}

}  // namespace kibu
