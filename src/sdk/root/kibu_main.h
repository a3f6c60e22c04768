// The kit's root: it builds every service in order, holds the build's settings, and is the game's facade.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/dispatcher.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/kibu_root.h"
#include "sdk/api/scenarios.h"
#include "sdk/api/vidu_zev.h"

namespace kibu {

/// Made once, and kept across scene loads. The start-up is in kibu_main.cpp, the facade in facade.cpp.
class KibuMain final : public Component,
                       public IKibuMain,
                       public IViduZev,
                       public IViduZevGet,
                       public IKibuFakeGet,
                       public IKibuRoot {
public:
    static constexpr const char* kTemplate = "Kibu/kibuMain";
    using IKibuMain::_this;

    /// Answers `_INSTA` once the first ad configuration has come or failed.
    static void CreateMain(const std::string& hash, DL_OnResult onResult);
    // Takes the same pair as `CreateMain`, but in the opposite order. The outcome comes by
    // callback, so a return from here does not mean that the kit can be used yet:
    // `KibuPreloader::CreateKibu` goes on to the sign-in only from that callback, and calls
    // `CreateMain` again when it hears `_ERROR`.
    void Init(DL_OnResult onResult, const std::string& hash);
    void Describe(Fields& f) override;

    // IKibuRoot
    std::string _hash() const override { return m_hash; }
    void OnRavixInitFirst(DL_OnDone onDone) override;
    // The rating is a plain number here, while `_eContentRating` answers with the enum, so the
    // compiler will not stop a number that names no rating. The three parameters match the three
    // settings that the ad configuration replaces.
    void SetFakeParams(int contentRating, bool isKidsMode, bool isCheckAppUpdate) override;
    void SetContentRating(int contentRating) override;

    // IKibuMain
    Ref<Component> _rootComponent() override { return this; }
    bool _isTesting() const override { return m_isTesting; }
    std::string _urlYourSite() const override { return m_urlYourSite; }
    // Reads the field on each call. The ad configuration may replace it during the start-up, so an
    // answer kept from an earlier moment can be out of date.
    bool _isKidsMode() const override { return m_isKidsMode; }
    void OnGetClientID() override;
    void SetMusic(bool status) override;
    bool GetMusic() override;
    void SetSound(bool status) override;
    bool GetSound() override;
    int GetLanguage() override;
    void ShowRateApp(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                     DL_OnRateAppResult onRateAppResult) override;
    void ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                     DL_OnDone onClosed) override;
    void ShowParentControl(DL_OnButtonResponce onButtonResponce) override;
    void OpenRateAppInMarket() override;
    void OpenSite() override;
    void OpenMoreGames() override;
    void SharedLink(const std::string& title, const std::string& link) override;
    void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                     const std::string& imageType) override;
    void GetData(DL_OnGetData onGetData) override;
    void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) override;
    void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                   float value) override;
    void AppQuitTry(DL_OnButtonResponce onButtonResponce) override;
    void AppQuit() override;

    // IViduZev
    EStoreType _eStoreType() const override { return me_storeType; }
    EContentRating _eContentRating() const override { return me_contentRating; }
    std::string GetPackageName() const override;
    void BannerShow() override;
    // A reset calls this twice, through `CloseWhatTheGameOpened` in kibu_preloader.cpp, and does
    // not ask first whether a banner is in use. It must therefore stay harmless without a banner,
    // and when the banner is already hidden.
    void BannerHide() override;
    void BannerSetGravity(EGravity gravity) override;
    // A share of the screen's height, not units or pixels: `Colliders::SetBannerSize` multiplies
    // it by the full height. With 0.1 on a screen 10 units high, the touch box becomes 1 unit
    // high.
    float BannerGetHeight() override;
    void InterstitialSetPeriodShow(int periodShow) override;
    EAdUnitStatus IsInterstitialReady() override;
    void InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnInterstitialClosed onInterstitialClosed) override;
    int RewardGetTimeNextShow() override;
    EAdUnitStatus RewardIsReady() override;
    void RewardShow(const std::string& key, const std::string& value, const std::string& tag,
                    DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                    DL_OnRewardFinished onRewardFinished) override;
    void RewardShowIgnore(const std::string& key, const std::string& value, const std::string& tag,
                          DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnRewardFinished onRewardFinished) override;
    void GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                       DL_OnDone onSettingUpdate) override;
    void GameOfferHide(DL_OnDone onClosed) override;

    // IViduZevGet
    bool _isGameOffers() const override { return m_isGameOffers; }
    // This and the other two `IsUse` answers are settings, not states, and do not tell whether an
    // ad is ready; `IsInterstitialReady` and `RewardIsReady` answer with a status of their own.
    bool _bannerIsUse() const override { return m_bannerIsUse; }
    EGravity _eBannerGravity() const override { return me_bannerGravity; }
    bool _interstitialIsUse() const override { return m_interstitialIsUse; }
    int _interstitialPeriodShow() const override { return m_interstitialPeriodShow; }
    bool _rewardIsUse() const override { return m_rewardIsUse; }

private:
    // Private here, but still reached through `Component`, since access is checked against the
    // type on which the call is made.
    void OnPause(bool isPaused) override;

    // The start-up, in its order.
    void Initialise();
    void CreateViews();
    void CreateScenarios();
    void CheckAppUpdate(const DL_OnDone& onDone);
    void ReportReady(const DL_OnDone& onDone);

    // Absent when the kind is not used.
    Ref<IScenarioBanner> Banner() const;
    // This class holds no scenario as a field, and the answer may be empty, so test it at each
    // use.
    Ref<IScenarioInterstitial> Interstitial() const;
    Ref<IScenarioReward> Reward() const;
    Ref<IScenarioGameOffer> GameOffer() const;

    bool m_isTesting = false;
    std::string m_eventsUID;  // empty: no analytics events
    std::string m_developerName;
    std::string m_urlYourSite;
    bool m_isNotification = false;
    bool m_isAddNotificationDefault = false;

    // The ad configuration replaces these three.
    bool m_isKidsMode = false;
    bool m_isCheckAppUpdate = false;
    // Begins as the children's rating, so `_eContentRating` has a definite answer even before the
    // configuration comes.
    EContentRating me_contentRating = EContentRating::_CHILDREN;

    EStoreType me_storeType = EStoreType::_GOOGLE_PLAY;
    std::string m_GooglePlay_PackageName;
    std::string m_Huawei_AppID;
    std::string m_Apple_AppID;
    std::string m_Amazon_PackageName;

    // The networks in use.
    bool m_isCrossPromotion = false;
    // Independent flags, not a choice of one: several networks may be on together, and each is off
    // unless something sets it.
    bool m_isAdmob = false;
    bool m_isFacebook = false;
    bool m_isNetwork5 = false;
    bool m_isHuAds = false;
    bool m_isAppLovin = false;
    bool m_isIronSource = false;
    bool m_isGameOffers = false;  // also switches the cross-promotion panel
    bool m_isKidoz = false;

    bool m_bannerIsUse = false;
    bool m_interstitialIsUse = false;
    bool m_rewardIsUse = false;
    EGravity me_bannerGravity = EGravity::BOTTOM;
    int m_interstitialPeriodShow = 0;  // seconds

    std::string m_hash;
    // Kept as a field because the answer is due only once the first ad configuration has come or
    // failed, by which time the call that supplied it may have returned.
    DL_OnResult _onResult;
    bool m_isEventsActive = false;
    Dispatcher _mainThread = Dispatcher::Main();  // kept, since `ShowLoading` may come from any thread
};

}  // namespace kibu
