// The proxy of the plugin's client object, which reaches the device's services and the ad networks.
#pragma once

#include <memory>
#include <string>

#include "platform/device/object_bridge.h"
#include "sdk/api/ad_enums.h"

namespace kibu {

// Requests to the device's services and the ad networks. Apart from the two banner heights they
// return nothing: a client ID, for example, reaches the caller only through
// IOnKSDK::OnGetClientID, so the listener has to be ready before the request is made.
class IClientAds {
public:
    virtual ~IClientAds() = default;

    virtual void ChangeOrientation(int screenOrientation) = 0;
    virtual void GetClientID() = 0;
    virtual void CheckAppUpdate(const std::string& packageName, int appID) = 0;
    virtual void GetInstallRefferer(int storeType) = 0;
    virtual void SetContentRating(int contentRating) = 0;
    virtual void AddNetworkInit(int adNetworkType, const std::string& appId) = 0;
    // Both as a fraction of the screen's height.
    virtual float BannerGetHeight() = 0;
    // Needs a gravity, unlike BannerGetHeight, and asks the plugin anew on each call.
    virtual float BannerGetHeightExtra(EGravity gravity) = 0;
    virtual void SharedLink(const std::string& title, const std::string& link) = 0;
    virtual void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                             const std::string& imageType) = 0;
    virtual void CheckPermissionCamera() = 0;
    virtual void AppQuit() = 0;
};

/// The plugin's answers. They arrive on the main thread, in order.
class IOnKSDK {
public:
    virtual ~IOnKSDK() = default;

    // The plugin sends these three values in this order, as an integer, a boolean and a text;
    // OnPluginCall reads them by position.
    virtual void OnAddNetworkInit(int adNetworkType, bool isPermissionReceived,
                                  const std::string& messageError) = 0;
    virtual void OnChangeOrientation(int screenOrientation) = 0;
    virtual void OnGetClientID(int clientType, const std::string& clientId,
                               const std::string& operatingSystemVersion, const std::string& bundleCode) = 0;
    virtual void OnCheckAppUpdate(int statusAppUpdate, const std::string& messageError) = 0;
    virtual void OnGetInstallRefferer(const std::string& installRefferer) = 0;
    virtual void OnCheckPermissionCamera(int buttonResponse) = 0;
    // No request in IClientAds corresponds to this one; the plugin raises it by itself.
    virtual void OnCrashReport(const std::string& crashDetails, const std::string& messageError) = 0;
};

// Implements the requests by calls on one plugin object and owns the route back to the listener.
// It is ready for use once constructed, with no separate start call.
class Client final : public IClientAds, public Tracked {
public:
    /// The listener outlives the client.
    Client(IOnKSDK& listener, bool isTesting, int contentRating);

    void ChangeOrientation(int screenOrientation) override;
    void GetClientID() override;
    void CheckAppUpdate(const std::string& packageName, int appID) override;
    void GetInstallRefferer(int storeType) override;
    void SetContentRating(int contentRating) override;
    void AddNetworkInit(int adNetworkType, const std::string& appId) override;
    float BannerGetHeight() override;
    float BannerGetHeightExtra(EGravity gravity) override;
    void SharedLink(const std::string& title, const std::string& link) override;
    void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                     const std::string& imageType) override;
    void CheckPermissionCamera() override;
    void AppQuit() override;

private:
    // Entry point for the proxy, bound to this object in the constructor. The method name selects
    // the listener call, and an unknown name throws BridgeError.
    void OnPluginCall(const std::string& method, const BridgeArguments& arguments);

    // A reference, so the listener is fixed at construction and the class cannot be assigned.
    IOnKSDK& mi_onKSDK;
    // Set once in the constructor and never replaced; every request goes through it.
    std::shared_ptr<BridgeObject> mc_sdkAds;
};

}  // namespace kibu
