// The interface of one ad unit, and the proxy of those that the plugin serves.
#pragma once

#include <memory>
#include <string>

#include "platform/device/object_bridge.h"
#include "sdk/api/ad_enums.h"

namespace kibu {

/// The creative of a house ad.
struct RuleCrossData;

class IClientAdUnit {
public:
    virtual ~IClientAdUnit() = default;

    virtual void SetGravity(EGravity gravity) = 0;
    /// For the plugin's networks.
    virtual void Load(const std::string& adUnitId) = 0;
    /// For house ads.
    virtual void Load(EAdNetworkType::E network, const RuleCrossData& data, int ruleId) = 0;
    virtual void Show(int time) = 0;
    virtual void Hide() = 0;
    virtual void SetPause(bool isPause) = 0;
    /// Ends the ad; the unit can load another.
    virtual void Destroy() = 0;
};

/// An ad unit's events. They arrive on the main thread, in order.
class IOnClientAdUnit {
public:
    virtual ~IOnClientAdUnit() = default;

    virtual void OnLoaded() = 0;
    virtual void OnFailedToLoad(int errorCode, const std::string& errorMessage) = 0;
    virtual void OnShowing() = 0;
    virtual void OnClicked() = 0;
    virtual void OnClosed() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnRewarded() = 0;
};

/// Gets one of the three `Create` calls before any other.
class ClientAdUnitType final : public IClientAdUnit, public Tracked {
public:
    /// The listener outlives the proxy.
    explicit ClientAdUnitType(IOnClientAdUnit& listener);

    IClientAdUnit& CreateBanner(EAdNetworkType::E network);
    IClientAdUnit& CreateInterstitial(EAdNetworkType::E network);
    IClientAdUnit& CreateReward(EAdNetworkType::E network);

    void SetGravity(EGravity gravity) override;
    void Load(const std::string& adUnitId) override;
    void Load(EAdNetworkType::E /*network*/, const RuleCrossData& /*data*/, int /*ruleId*/) override {}
    void Show(int time) override;
    void Hide() override;
    void SetPause(bool isPause) override;
    void Destroy() override;

private:
    IClientAdUnit& Create(const std::string& kind, EAdNetworkType::E network,
                          const BridgeArguments& arguments);
    void OnPluginCall(const std::string& method, const BridgeArguments& arguments);

    IOnClientAdUnit& mi_onClientAdUnit;
    std::shared_ptr<BridgeObject> _proxy;
    std::shared_ptr<BridgeObject> mc_sdk;
};

}  // namespace kibu
