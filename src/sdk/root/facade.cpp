// The root's answers to the game.
#include "platform/device/app_launcher.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "sdk/api/dialogs.h"
#include "sdk/api/locales.h"
#include "sdk/api/views.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/ksdk.h"
#include "sdk/core/net_request.h"
#include "sdk/core/platform.h"
#include "sdk/core/replies.h"
#include "sdk/root/kibu_main.h"

namespace kibu {
namespace {

// These keys name values already saved on players' devices; renaming one would turn that switch
// back on for everyone.
constexpr const char* mk_music = "mk_musicKibuSetting";
constexpr const char* mk_sound = "mk_soundKibuSetting";

// A shorter name counts as not filled in: "a.b.c" has 5 characters and is replaced by the app's
// own identifier, while "a.b.cd" is kept.
constexpr std::size_t kShortestPackageName = 6;
constexpr int kRewardWaitWhenUnused = 99;  // seconds

// A switch is stored inverted: 0 is on.
void SetSwitch(const char* key, bool isOn) { Preferences::SetInt(key, isOn ? 0 : 1); }

// Reading has a side effect: a missing key is first stored as on. After that only 0 means on, and
// a stored 1 gives false.
bool GetSwitch(const char* key) {
    if (!Preferences::Has(key)) {
        SetSwitch(key, true);
    }
    return Preferences::GetInt(key) == 0;
}

std::string PackageOrAppIdentifier(const std::string& package) {
    return package.size() < kShortestPackageName ? Device::Current().applicationIdentifier : package;
}

}  // namespace

void KibuMain::SetMusic(bool status) { SetSwitch(mk_music, status); }
bool KibuMain::GetMusic() { return GetSwitch(mk_music); }
void KibuMain::SetSound(bool status) { SetSwitch(mk_sound, status); }
bool KibuMain::GetSound() { return GetSwitch(mk_sound); }

int KibuMain::GetLanguage() { return ILocales::_this->GetLanguage(); }

void KibuMain::ShowRateApp(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                           DL_OnRateAppResult onRateAppResult) {
    // When the rating isn't due, none of the three callbacks is called, so a game must not wait
    // for them.
    if (TRate::IsRateShow()) {
        IViewRateApp::_this->Show(onBeforeShowing, onAfterShowing, onRateAppResult);
    }
}

void KibuMain::ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                           DL_OnDone onClosed) {
    // The callbacks are captured by value because the queued call may run after this method has
    // returned and its parameters are gone.
    _mainThread.Enqueue(
        [=] { IViewInterLoading::_this->Show(onBeforeShowing, onAfterShowing, onReDirect, onClosed); });
}

void KibuMain::ShowParentControl(DL_OnButtonResponce onButtonResponce) {
    IViewParentControl::_this->Show(onButtonResponce);
}

void KibuMain::AppQuitTry(DL_OnButtonResponce onButtonResponce) {
    IViewAppQuitTry::_this->Show(onButtonResponce);
}

void KibuMain::AppQuit() { KSDK::_this->AppQuit(); }

void KibuMain::OpenRateAppInMarket() { OpenAddress(Platform::GetPathRateApp()); }
// The site from the build settings, if there is one, has replaced the template's by the time
// Initialise() is done.
void KibuMain::OpenSite() { OpenAddress(Platform::GetUrlSite(m_urlYourSite)); }
void KibuMain::OpenMoreGames() { OpenAddress(Platform::GetUrlMoreGames(m_developerName)); }

void KibuMain::SharedLink(const std::string& title, const std::string& link) {
    KSDK::_this->SharedLink(title, link);
}

void KibuMain::SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                           const std::string& imageType) {
    KSDK::_this->SharedImage(titleOrUrl, imageName, imageType);
}

void KibuMain::GetData(DL_OnGetData onGetData) {
    // Until Initialise() has created the device facts there is no answer at all: `onGetData` isn't
    // called with empty data.
    if (const Ref<IDevInfo> facts = IDevInfo::_this) {
        onGetData({.clientId = facts->_CLIENT_ID(),
                   .clientType = facts->_CLIENT_TYPE(),
                   .storeType = facts->_STORE_TYPE(),
                   .operatingSystemVersion = facts->_OPERATING_SYSTEM_VERSION(),
                   .packageName = facts->_PACKAGE_NAME(),
                   .bundleCode = facts->_BUNDLE_CODE(),
                   .deviceLanguage = facts->_DEVICE_LANGUAGE(),
                   .eStoreType = me_storeType});
    }
}

void KibuMain::CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) {
    KSDK::_this->CheckPermissionCamera(onButtonResponce);
}

void KibuMain::AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                         float value) {
    // An event reported while the flag is off is dropped, not kept for later. The flag is set from
    // the answer to SetEventsUID() during startup.
    if (m_isEventsActive) {
        INetRequest::_this->AddEvents(name, subName, extra, value);
    }
}

// Google Play and Amazon fall back to the app's identifier when the configured name is too short;
// Huawei and Apple IDs are returned as they are, even if empty. DevInfo receives the result at
// startup, so the store type must be right by then.
std::string KibuMain::GetPackageName() const {
    switch (me_storeType) {
        case EStoreType::_GOOGLE_PLAY: return PackageOrAppIdentifier(m_GooglePlay_PackageName);
        case EStoreType::_HUAWEI: return m_Huawei_AppID;
        case EStoreType::_APPLE: return m_Apple_AppID;
        case EStoreType::_AMAZON: return PackageOrAppIdentifier(m_Amazon_PackageName);
        default: return Device::Current().applicationIdentifier;
    }
}

// This and the next three return null for a format that is switched off. A set switch alone
// doesn't prove that the scenario has been created, so callers test the reference and not the
// flag.
Ref<IScenarioBanner> KibuMain::Banner() const { return m_bannerIsUse ? IScenarioBanner::_this : nullptr; }

Ref<IScenarioInterstitial> KibuMain::Interstitial() const {
    return m_interstitialIsUse ? IScenarioInterstitial::_this : nullptr;
}

Ref<IScenarioReward> KibuMain::Reward() const { return m_rewardIsUse ? IScenarioReward::_this : nullptr; }

Ref<IScenarioGameOffer> KibuMain::GameOffer() const {
    return m_isGameOffers ? IScenarioGameOffer::_this : nullptr;
}

void KibuMain::BannerShow() {
    if (const auto banner = Banner()) {
        // The banner and the offer bar share one small-view slot. GameOfferHide() empties that
        // slot, so it has to come before the banner claims it; the other way round the banner
        // would lose it again.
        GameOfferHide(nullptr);
        IViewsParent::_this->SetViewSmall(banner);
        banner->Show();
    }
}

void KibuMain::BannerHide() {
    if (const auto banner = Banner()) {
        IViewsParent::_this->SetViewSmall(nullptr);
        banner->Hide();
    }
}

void KibuMain::BannerSetGravity(EGravity gravity) {
    // Remembered even without a banner. SetGravity() gets no argument, so the field must hold the
    // new value before the call.
    me_bannerGravity = gravity;
    if (const auto banner = Banner()) {
        banner->SetGravity();
    }
}

float KibuMain::BannerGetHeight() {
    // The extra height depends on the gravity: a banner of 50 with an extra of 34 gives 84. The
    // result doesn't depend on whether the banner is showing at the moment, only on whether one is
    // in use.
    return Banner() ? KSDK::_this->BannerGetHeight() + KSDK::_this->BannerGetHeightExtra(me_bannerGravity)
                    : 0;
}

void KibuMain::InterstitialSetPeriodShow(int periodShow) {
    // Zero and negative periods are ignored: after 60, a call with 0 leaves 60 in force.
    if (periodShow > 0) {
        m_interstitialPeriodShow = periodShow;
    }
}

EAdUnitStatus KibuMain::IsInterstitialReady() {
    return Interstitial() ? Interstitial()->IsReady() : EAdUnitStatus::_NOT_USED;
}

void KibuMain::InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnInterstitialClosed onInterstitialClosed) {
    if (const auto interstitial = Interstitial()) {
        interstitial->Show(onBeforeShowing, onAfterShowing, onInterstitialClosed);
    } else {
        // The closing callback is called at once, before this method returns, so a game that
        // continues from it isn't left hanging. The before and after callbacks are not called, as
        // nothing was shown.
        onInterstitialClosed(EAdUnitStatus::_NOT_USED);
    }
}

int KibuMain::RewardGetTimeNextShow() {
    // A fixed answer that doesn't count down, so a game waiting for zero never gets there without
    // rewards.
    return Reward() ? Reward()->RewardGetTimeNextShow() : kRewardWaitWhenUnused;
}

EAdUnitStatus KibuMain::RewardIsReady() { return Reward() ? Reward()->IsReady() : EAdUnitStatus::_NOT_USED; }

void KibuMain::RewardShow(const std::string& key, const std::string& value, const std::string& tag,
                          DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) {
    if (const auto reward = Reward()) {
        reward->Show(false, key, value, tag, onBeforeShowing, onAfterShowing, onRewardFinished);
    } else {
        // Reports failure with the caller's key and value, so the game can tell which request it
        // was; the tag isn't passed back.
        onRewardFinished(false, key, value);
    }
}

void KibuMain::RewardShowIgnore(const std::string& key, const std::string& value, const std::string& tag,
                                DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                DL_OnRewardFinished onRewardFinished) {
    // Differs from RewardShow() only in the first argument, so a change to one method usually
    // belongs in both.
    if (const auto reward = Reward()) {
        reward->Show(true, key, value, tag, onBeforeShowing, onAfterShowing, onRewardFinished);
    } else {
        onRewardFinished(false, key, value);
    }
}

void KibuMain::GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) {
    if (const auto panel = GameOffer()) {
        // Goes first for the same reason as in BannerShow(): BannerHide() empties the shared slot
        // that the panel takes next. Without a panel the banner is left alone and no callback is
        // called.
        BannerHide();
        IViewsParent::_this->SetViewSmall(panel);
        panel->Show(onBeforeShowing, onAfterShowing, onSettingUpdate);
    }
}

void KibuMain::GameOfferHide(DL_OnDone onClosed) {
    if (const auto panel = GameOffer()) {
        IViewsParent::_this->SetViewSmall(nullptr);
        panel->Hide(onClosed);
    } else {
        // With nothing to close, the caller is answered immediately, so code that waits for the
        // closing runs either way.
        onClosed();
    }
}

}  // namespace kibu
