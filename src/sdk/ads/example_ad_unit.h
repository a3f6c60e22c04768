// The wrapper of one ad network in one scenario: it drives the ad unit, keeps its status and reports its
// events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/plugin/client_ad_unit.h"

namespace kibu {

class Scenario;

/// A wrapper as its scenario sees it. Only a banner can be placed, hidden, paused or destroyed.
class IExampleAdUnit {
public:
    virtual ~IExampleAdUnit() = default;

    virtual EAdUnitStatus _eAdUnitStatus() const = 0;
    /// `data` is null unless the rule is a house ad.
    virtual void Load(int ruleId, const RuleCrossData* data) = 0;
    /// Shows the ad if it is ready, and gives the status.
    virtual EAdUnitStatus Show(int time) = 0;

    virtual void SetGravity(EGravity /*gravity*/) {}
    virtual void Hide() {}
    virtual void SetPause(bool /*isPause*/) {}
    virtual void Destroy() {}
};

class ExampleAdUnit : public Tracked, public IExampleAdUnit, public IOnClientAdUnit {
public:
    EAdUnitStatus _eAdUnitStatus() const override { return me_adUnitStatus; }
    void Load(int ruleId, const RuleCrossData* data) override;
    EAdUnitStatus Show(int time) override;

    void OnLoaded() override { me_adUnitStatus = EAdUnitStatus::_READY; }
    void OnFailedToLoad(int errorCode, const std::string& errorMessage) override;
    void OnShowing() override;
    void OnClicked() override;
    void OnRewarded() override {}

protected:
    /// The code of a load that the wrapper itself refuses. It is never reported.
    static constexpr int kRefused = -9999;

    ExampleAdUnit(Scenario& scenario, EAdNetworkType::E network, std::string adUnitId, int adUnitPrice);

    /// Makes the ad unit: a `HouseLoader` for our own networks, otherwise the plugin's, through `create`.
    template <class HouseLoader>
    void CreateAdUnit(IClientAdUnit& (ClientAdUnitType::*create)(EAdNetworkType::E)) {
        if (IsOwnNetwork()) {
            mi_clientAdUnit = std::make_unique<HouseLoader>(*this);
        } else {
            auto proxy = std::make_unique<ClientAdUnitType>(*this);
            ((*proxy).*create)(me_adNetworkType);
            mi_clientAdUnit = std::move(proxy);
        }
    }

    bool IsOwnNetwork() const { return me_adNetworkType <= EAdNetworkType::_KIBU_ADVERTISING; }
    virtual bool CanLoad() const { return IsLock() > 0; }
    /// Moves on after a failure, when the rule has left the queue.
    virtual void AfterFailure(int errorCode) = 0;

    std::unique_ptr<IClientAdUnit> mi_clientAdUnit;
    EAdNetworkType::E me_adNetworkType;
    EAdUnitStatus me_adUnitStatus = EAdUnitStatus::_NULL;
    int m_adUnitPrice;
    // Those of a house ad; the plugin's networks report neither.
    int m_ruleId = 0;
    std::string m_kibuAdId;

private:
    /// Seconds since the lock of the last failure ended; 0 or less while it holds.
    std::int64_t IsLock() const;
    void SetLock();
    bool IsReported(int errorCode) const;

    Scenario& _owner;
    std::string m_adUnitId;
    std::int64_t m_timeLock = 0;  // Unix seconds
};

}  // namespace kibu
