/*
 * Carries the start-up steps that need the plugin, and passes device services and their answers
 * between the kit and the plugin's client. KSDK hands itself to the client as its listener, so a
 * request leaves through mi_clientAds and its answer comes back in an override of IOnKSDK. The ad
 * networks form a chain: AddAdNetworksCheck fills a list, CheckAdNetworks takes one network from
 * it, and OnAddNetworkInit reports the result and calls CheckAdNetworks again. An empty list ends
 * the chain with the request for the first ad configuration, so the list must be filled before the
 * first CheckAdNetworks.
 */
#include "sdk/core/ksdk.h"

#include <array>
#include <charconv>

#include "platform/device/device.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/engine.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/kibu_root.h"
#include "sdk/api/ravix.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/api/views.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/net_request.h"
#include "sdk/core/platform.h"
#include "sdk/core/thread_timer.h"

namespace kibu {
namespace {

constexpr int kUpdateCheckNotSupported = 1;

EStoreType Store() { return IViduZev::_thisAds->_eStoreType(); }

// The whole text must be a number, as from_chars has to stop exactly at its end: "42" gives 42,
// while "42a" and " 42" give 0. An empty text, or a number too large for an int, leaves the
// initial 0 in place.
int NumberOrZero(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

std::string UpdateEventName() { return "CheckAppUpdate: " + std::string(EnumName(Store())); }

void ReportStatus(EAdNetworkType::E network, EAdNetworkStatus::E status) {
    IRavix::_this->OnAddNetworkInitStatus(network, status);
}

/// Such as "0,1,3".
std::string KindsInUse() {
    const IViduZevGet& ads = *IViduZevGet::_thisAdsGet;
    const std::array kinds{std::pair{EAdUnitType::_BANNER, ads._bannerIsUse()},
                           std::pair{EAdUnitType::_INTERSTITIAL, ads._interstitialIsUse()},
                           std::pair{EAdUnitType::_REWARD, ads._rewardIsUse()},
                           std::pair{EAdUnitType::_GAME_TOP, ads._isGameOffers()}};
    std::string list;
    for (const auto& [kind, isUsed] : kinds) {
        if (isUsed) {
            list += (list.empty() ? "" : ",") + std::to_string(EAdUnitType::GetIndex(kind));
        }
    }
    return list;
}

// The text is empty when the request and its fallback have both failed. The extra must hold an ad
// kind, as std::get throws on any other type.
void OnFirstConfiguration(const std::string& json, const NetExtra& kind) {
    IRavix::_this->OnInit(json, std::get<EAdUnitType::E>(kind));
}

}  // namespace

void KSDK::Create(const DL_OnDone& onDone) {
    if (!_this) {
        _this = &Service<KSDK>();
        onDone();
    }
}

KSDK::KSDK() {
    // IOnKSDK is a private base, so the conversion has to be made here, inside the class;
    // make_unique has no access to it.
    IOnKSDK& listener = *this;
    mi_clientAds = std::make_unique<Client>(listener, IKibuMain::_this->_isTesting(),
                                            static_cast<int>(IViduZev::_thisAds->_eContentRating()));
}

void KSDK::OnGetClientID(int clientType, const std::string& clientId,
                         const std::string& operatingSystemVersion, const std::string& bundleCode) {
    IDevInfoW::_thisW->OnCreate(clientType, clientId, operatingSystemVersion, bundleCode);
    GetInstallRefferer();
    IKibuMain::_this->OnGetClientID();
}

// Asks for the referrer as long as the first start is not done. NetBase marks it done when the
// install event gets through, so a failed event leaves it open.
void KSDK::GetInstallRefferer() {
    if (IdbLocal::_this->_firstStart()) {
        mi_clientAds->GetInstallRefferer(NumberOrZero(IDevInfo::_this->_STORE_TYPE()));
    }
}

void KSDK::OnGetInstallRefferer(const std::string& installRefferer) {
    INetRequest::_this->OnInstallRefferer(installRefferer);
}

void KSDK::AddAdNetworksCheck(const AdNetworkFlags& flags) {
    const std::array networks{std::pair{EAdNetworkType::_CROSS_PROMOTION, flags.crossPromotion},
                              std::pair{EAdNetworkType::_ADMOB, flags.admob},
                              std::pair{EAdNetworkType::_FACEBOOK, flags.facebook},
                              std::pair{EAdNetworkType::_NETWORK5, flags.network5},
                              std::pair{EAdNetworkType::_HUADS, flags.huAds},
                              std::pair{EAdNetworkType::_APPLOVIN, flags.appLovin},
                              std::pair{EAdNetworkType::_IRON_SOURCE, flags.ironSource},
                              std::pair{EAdNetworkType::_GAME_OFFERS, flags.gameOffers},
                              std::pair{EAdNetworkType::_KIDOZ, flags.kidoz}};
    // A second call replaces the list. Networks are initialised in the order of the array above,
    // since CheckAdNetworks takes them from the front.
    ml_adNetworksCheck.clear();
    for (const auto& [network, isUsed] : networks) {
        if (isUsed) {
            ml_adNetworksCheck.push_back(network);
        } else {
            ReportStatus(network, EAdNetworkStatus::_DISABLED);
        }
    }
}

void KSDK::CheckAdNetworks() {
    if (ml_adNetworksCheck.empty()) {
        Starting();
        return;
    }
    const EAdNetworkType::E network = ml_adNetworksCheck.front();
    // Taken off before InitNetwork, which may answer within the call and so come back here; a
    // network still at the front would then be started again without end.
    ml_adNetworksCheck.pop_front();
    InitNetwork(network);
}

// Some networks are answered here without the plugin, and the chain goes on as if it had replied.
// _ADMOB on Huawei fails with an empty message, so it is reported as _INITED_ERROR without a crash
// report, while _HUADS on another store carries a message and causes one.
void KSDK::InitNetwork(EAdNetworkType::E network) {
    const bool isHuawei = Store() == EStoreType::_HUAWEI;
    if (network == EAdNetworkType::_CROSS_PROMOTION || network == EAdNetworkType::_GAME_OFFERS) {
        OnAddNetworkInit(network, true, "");
    } else if (network == EAdNetworkType::_ADMOB && isHuawei) {
        OnAddNetworkInit(network, false, "");
    } else if (network == EAdNetworkType::_HUADS && !isHuawei) {
        OnAddNetworkInit(network, false, "not used network for this store");
    } else if (network == EAdNetworkType::_APPLOVIN) {
        OnAddNetworkInit(network, false, "not used network");
    } else {
        mi_clientAds->AddNetworkInit(network, Platform::GetAdUnitsData()->InfoOf(network)->_appId());
    }
}

void KSDK::OnAddNetworkInit(int adNetworkType, bool isPermissionReceived, const std::string& messageError) {
    const EAdNetworkType::E network = EAdNetworkType::GetName(adNetworkType);
    if (!messageError.empty()) {
        const std::string code = std::string(EAdNetworkType::GetMemberName(network)) + "= " +
                                 (isPermissionReceived ? "True" : "False");
        INetRequest::_this->CrashError("KSDK", "OnAddNetworkInit", code, messageError);
    }
    ReportStatus(network,
                 isPermissionReceived ? EAdNetworkStatus::_INITED_OK : EAdNetworkStatus::_INITED_ERROR);
    // Moves the chain on, after the status is reported. Each network has to answer once: a second
    // answer would start the next network before its turn.
    CheckAdNetworks();
}

void KSDK::Starting() {
    const auto request = [kinds = KindsInUse()] {
        INetRequest::_this->RavixInit(&OnFirstConfiguration, EAdUnitType::_SELECT, kinds, true,
                                      IKibuRoot::_this->_hash());
    };
    Dispatcher::Main().Enqueue({this, request});
}

void KSDK::CheckAppUpdate(DL_OnDone onDone) {
    // Stored first, because the last branch below answers within this call.
    _onCheckAppUpdate = std::move(onDone);
    INetRequest::_this->AddEvents(UpdateEventName(), "start", "", 0);
    if (Store() == EStoreType::_GOOGLE_PLAY) {
        mi_clientAds->CheckAppUpdate(IDevInfo::_this->_PACKAGE_NAME(), 0);
    } else if (Store() == EStoreType::_APPLE) {
        // For this store GetPackageName is read as a number: "123" is passed as 123, and text with
        // other characters as 0.
        mi_clientAds->CheckAppUpdate(Device::Current().applicationIdentifier,
                                     NumberOrZero(IViduZev::_thisAds->GetPackageName()));
    } else {
        OnCheckAppUpdate(kUpdateCheckNotSupported, "KSDK: CheckAppUpdate: market not support...");
    }
}

void KSDK::OnCheckAppUpdate(int statusAppUpdate, const std::string& messageError) {
    INetRequest::_this->AddEvents(UpdateEventName(), "result._messageError ='" + messageError + "'",
                                  "result._statusAppUpdate", static_cast<float>(statusAppUpdate));
    _onCheckAppUpdate.CallOnce();
}

void KSDK::ChangeOrientation() { mi_clientAds->ChangeOrientation(static_cast<int>(Device::Orientation())); }

void KSDK::OnChangeOrientation(int /*screenOrientation*/) {
    if (IKibuViews::_this) {
        IKibuViews::_this->SetOrientation(0);
    }
}

void KSDK::SetContentRating(int contentRating) {
    mi_clientAds->SetContentRating(contentRating);
    IKibuRoot::_this->SetContentRating(contentRating);
}

void KSDK::SharedLink(const std::string& title, const std::string& link) {
    mi_clientAds->SharedLink(title, link);
}

void KSDK::SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                       const std::string& imageType) {
    mi_clientAds->SharedImage(titleOrUrl, imageName, imageType);
}

void KSDK::CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) {
    // Tests and sets the flag in one step, before the plugin is asked, so an answer given within
    // the call finds it set and clears it.
    if (!std::exchange(_isAskingForCamera, true)) {
        _onCameraAnswer = std::move(onButtonResponce);
        mi_clientAds->CheckPermissionCamera();
    }
}

void KSDK::OnCheckPermissionCamera(int buttonResponse) {
    // Cleared before the callback, which may ask again at once; with the flag still set that
    // request would be ignored.
    _isAskingForCamera = false;
    _onCameraAnswer.CallOnce(static_cast<EButtonResponse>(buttonResponse));
}

void KSDK::OnCrashReport(const std::string& crashDetails, const std::string& messageError) {
    INetRequest::_this->SendCrashReport(crashDetails, messageError);
}

void KSDK::AppQuit() {
    // Stopped before the time is read, so that the reported length is final.
    ThreadTimer::_this->Stop();
    INetRequest::_this->SendSessionTime(ThreadTimer::_this->GetActiveTimeInSecond(0));
    mi_clientAds->AppQuit();
    if (IKibuViews::_this) {
        IKibuViews::_this->AppQuit();
    }
    Engine::Current().Quit();
}

}  // namespace kibu
