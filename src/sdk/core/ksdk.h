// The kit's layer over the plugin: the start-up steps that need it, and the device services behind it.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "sdk/api/delegates.h"
#include "sdk/core/plugin/client.h"

namespace kibu {

/// Which ad networks the build uses.
struct AdNetworkFlags {
    bool crossPromotion = false;
    bool admob = false;
    bool facebook = false;
    bool network5 = false;
    bool huAds = false;
    bool appLovin = false;
    bool ironSource = false;
    bool gameOffers = false;
    bool kidoz = false;
};

class IKSDK {
public:
    virtual ~IKSDK() = default;

    /// Tells the plugin the screen's orientation; its answer lays the kit's screens out again.
    virtual void ChangeOrientation() = 0;
    virtual void SetContentRating(int contentRating) = 0;
    virtual void CheckAppUpdate(DL_OnDone onDone) = 0;

    /// Lists the networks to initialise, and reports the others as disabled.
    virtual void AddAdNetworksCheck(const AdNetworkFlags& flags) = 0;
    /// Initialises them one at a time, then asks for the first ad configuration.
    virtual void CheckAdNetworks() = 0;

    // Both as a fraction of the screen's height.
    virtual float BannerGetHeight() = 0;
    virtual float BannerGetHeightExtra(EGravity gravity) = 0;

    virtual void SharedLink(const std::string& title, const std::string& link) = 0;
    virtual void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                             const std::string& imageType) = 0;
    /// A request made while another is under way is never answered.
    virtual void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) = 0;
    /// Reports the session's time, then quits.
    virtual void AppQuit() = 0;
};

class KSDK final : public Tracked, public IKSDK, private IOnKSDK {
public:
    static inline Ref<KSDK> _this;
    /// Only the first call counts, and only that one calls back.
    static void Create(const DL_OnDone& onDone);
    KSDK();

    /// Its answer completes the device facts and starts the networks.
    void GetClientID() { mi_clientAds->GetClientID(); }

    void ChangeOrientation() override;
    void SetContentRating(int contentRating) override;
    void CheckAppUpdate(DL_OnDone onDone) override;
    void AddAdNetworksCheck(const AdNetworkFlags& flags) override;
    void CheckAdNetworks() override;
    float BannerGetHeight() override { return mi_clientAds->BannerGetHeight(); }
    float BannerGetHeightExtra(EGravity gravity) override {
        return mi_clientAds->BannerGetHeightExtra(gravity);
    }
    void SharedLink(const std::string& title, const std::string& link) override;
    void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                     const std::string& imageType) override;
    void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) override;
    void AppQuit() override;

private:
    void OnAddNetworkInit(int adNetworkType, bool isPermissionReceived,
                          const std::string& messageError) override;
    void OnChangeOrientation(int screenOrientation) override;
    void OnGetClientID(int clientType, const std::string& clientId, const std::string& operatingSystemVersion,
                       const std::string& bundleCode) override;
    void OnCheckAppUpdate(int statusAppUpdate, const std::string& messageError) override;
    void OnGetInstallRefferer(const std::string& installRefferer) override;
    void OnCheckPermissionCamera(int buttonResponse) override;
    void OnCrashReport(const std::string& crashDetails, const std::string& messageError) override;

    void GetInstallRefferer();
    void InitNetwork(EAdNetworkType::E network);
    void Starting();

    std::unique_ptr<IClientAds> mi_clientAds;
    DL_OnDone _onCheckAppUpdate;
    DL_OnButtonResponce _onCameraAnswer;
    bool _isAskingForCamera = false;  // the asker may be gone by the time of the answer
    /// Still to be initialised.
    std::deque<EAdNetworkType::E> ml_adNetworksCheck;
};

}  // namespace kibu
