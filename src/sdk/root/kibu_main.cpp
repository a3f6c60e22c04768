/*
 * Brings the SDK up step by step through callbacks. CreateMain() instantiates the root from its
 * template, and Init() queues Initialise(), which publishes the root, creates the services and
 * hands over to KSDK; from there views and then scenarios are created, and the client ID is
 * requested. A second path starts from Ravix and passes through the events and update checks to
 * ReportReady(), which tells the game that the SDK is ready. The answers to the game's later calls
 * rely on the objects made here.
 */
#include "sdk/root/kibu_main.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "sdk/ads/ravix.h"
#include "sdk/ads/scenario_banner.h"
#include "sdk/ads/scenario_game_offer.h"
#include "sdk/ads/scenario_interstitial.h"
#include "sdk/ads/scenario_reward.h"
#include "sdk/core/build_config.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/ksdk.h"
#include "sdk/core/net_request.h"
#include "sdk/core/notification.h"
#include "sdk/core/thread_timer.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

const ComponentType<KibuMain> kKibuMain{"KibuMain"};

constexpr int kFrameRate = 60;

}  // namespace

void KibuMain::Describe(Fields& f) {
    f("m_isTesting", m_isTesting)("m_eventsUID", m_eventsUID);
    f("m_developerName", m_developerName)("m_urlYourSite", m_urlYourSite);
    f("m_isNotification", m_isNotification)("m_isAddNotificationDefault", m_isAddNotificationDefault);
    f("m_isKidsMode", m_isKidsMode)("m_isCheckAppUpdate", m_isCheckAppUpdate);
    f("me_contentRating", me_contentRating)("me_storeType", me_storeType);
    f("m_GooglePlay_PackageName", m_GooglePlay_PackageName)("m_Huawei_AppID", m_Huawei_AppID);
    f("m_Apple_AppID", m_Apple_AppID)("m_Amazon_PackageName", m_Amazon_PackageName);
    f("m_isCrossPromotion", m_isCrossPromotion)("m_isAdmob", m_isAdmob)("m_isFacebook", m_isFacebook);
    f("m_isNetwork5", m_isNetwork5)("m_isHuAds", m_isHuAds)("m_isAppLovin", m_isAppLovin);
    f("m_isIronSource", m_isIronSource)("m_isGameOffers", m_isGameOffers)("m_isKidoz", m_isKidoz);
    f("m_bannerIsUse", m_bannerIsUse)("me_bannerGravity", me_bannerGravity);
    f("m_interstitialIsUse", m_interstitialIsUse)("m_interstitialPeriodShow", m_interstitialPeriodShow);
    f("m_rewardIsUse", m_rewardIsUse);
}

void KibuMain::CreateMain(const std::string& hash, DL_OnResult onResult) {
    // A repeated call is answered right away and creates no second root.
    if (_this) {
        onResult(EKibuResult::_ALREADY_INSTALLED);
        return;
    }
    const Ref<KibuMain> original = Templates::Load<KibuMain>(kTemplate);
    if (!original) {
        Log::Error("ERROR.. 001");
        return;
    }
    NetInfo::Set_AUTH_TOKEN();
    Instantiate(original)->Init(std::move(onResult), hash);
}

void KibuMain::Init(DL_OnResult onResult, const std::string& hash) {
    m_hash = hash;
    // Kept until ReportReady(), which is several callbacks away.
    _onResult = std::move(onResult);
    _mainThread.Enqueue({this, &KibuMain::Initialise});
}

void KibuMain::Initialise() {
    Object().KeepAcrossScenes();
    Engine::Current().keepsScreenAwake = true;
    // Published before any service is created, so that code started below can already reach the
    // root.
    IKibuMain::_this = this;
    IKibuRoot::_this = this;
    _thisFakeGet = this;
    _thisAds = this;
    _thisAdsGet = this;
    // A site from the build settings overrides the template's; an empty one leaves it as it is.
    if (const std::string& site = BuildConfig::Settings().site; !site.empty()) {
        m_urlYourSite = site;
    }

    dbTexture::Init();
    dbLocal::Create();
    Ravix::Create({this, &KibuMain::OnRavixInitFirst});
    if (m_isNotification) {
        Object().Add<KibuNotification>()->Init(m_isAddNotificationDefault);
    }
    ThreadTimer::CreateAndInit();
    NetRequest::Create(this);
    DevInfo::Create(GetPackageName(), me_storeType);
    // Comes last because its callback carries on with the views and scenarios, which may count on
    // the services above.
    KSDK::Create({this, &KibuMain::CreateViews});
}

void KibuMain::CreateViews() { KibuViews::Create({this, &KibuMain::CreateScenarios}); }

// Reads the same switches as the accessors that the ad methods go through, so a scenario switched
// off here is also reported as unused there. Turning a switch on after this point creates nothing.
void KibuMain::CreateScenarios() {
    if (m_bannerIsUse) {
        ScenarioBanner::Create();
    }
    if (m_interstitialIsUse) {
        ScenarioInterstitial::Create();
    }
    if (m_rewardIsUse) {
        ScenarioReward::Create();
    }
    if (m_isGameOffers) {
        ScenarioGameOffer::Create();
    }
    KSDK::_this->GetClientID();
}

void KibuMain::OnGetClientID() {
    // The flags are told apart by position alone, so a new network must not change the order. The
    // list has to be handed over before CheckAdNetworks() runs.
    KSDK::_this->AddAdNetworksCheck({m_isCrossPromotion, m_isAdmob, m_isFacebook, m_isNetwork5, m_isHuAds,
                                     m_isAppLovin, m_isIronSource, m_isGameOffers, m_isKidoz});
    KSDK::_this->CheckAdNetworks();
}

void KibuMain::OnRavixInitFirst(DL_OnDone onDone) {
    // Without an ID the request is skipped. With one, startup waits for the answer but goes on
    // whether it is true or false; only the events flag differs.
    if (m_eventsUID.empty()) {
        CheckAppUpdate(onDone);
        return;
    }
    const auto onEvents = [this, onDone](bool isActive) {
        m_isEventsActive = isActive;
        CheckAppUpdate(onDone);
    };
    INetRequest::_this->SetEventsUID(m_eventsUID, {this, onEvents});
}

void KibuMain::CheckAppUpdate(const DL_OnDone& onDone) {
    if (m_isCheckAppUpdate) {
        KSDK::_this->CheckAppUpdate({this, [this, onDone] { ReportReady(onDone); }});
    } else {
        ReportReady(onDone);
    }
}

void KibuMain::ReportReady(const DL_OnDone& onDone) {
    // The game hears first, then Ravix may go on through `onDone`. The frame rate is set in
    // between, so 60 replaces a rate the game chose inside its callback.
    _onResult.CallOnce(EKibuResult::_INSTA);
    Engine::Current().targetFrameRate = kFrameRate;
    onDone();
}

void KibuMain::SetFakeParams(int contentRating, bool isKidsMode, bool isCheckAppUpdate) {
    // The rating goes to KSDK and isn't stored here; `me_contentRating` changes in
    // SetContentRating().
    KSDK::_this->SetContentRating(contentRating);
    m_isKidsMode = isKidsMode;
    m_isCheckAppUpdate = isCheckAppUpdate;
}

void KibuMain::SetContentRating(int contentRating) {
    me_contentRating = static_cast<EContentRating>(contentRating);
}

void KibuMain::OnPause(bool isPaused) {
    // The app can be paused before Initialise() has created the timer.
    if (ThreadTimer::_this) {
        ThreadTimer::_this->OnAppPause(isPaused);
    }
}

}  // namespace kibu
