// What the game gets from the kit's root.
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "sdk/api/scenarios.h"
#include "sdk/core/build_config.h"
#include "sdk/kit_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Facade = KitTest;

// A stored number above 0 means off: the 5 set beforehand reads as sound off, and 1 is what
// turning music off writes. Music has no value set here, so the start must write its 0; the
// default of -1 in the check would betray a key that was never written.
TEST_F(Facade, SwitchesAreStoredInvertedAndOutlastTheRun) {
    Preferences::SetInt("mk_soundKibuSetting", 5);
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Main().GetSound());
    EXPECT_TRUE(Main().GetMusic());
    EXPECT_EQ(Preferences::GetInt("mk_musicKibuSetting", -1), 0);

    Main().SetMusic(false);
    Main().SetSound(true);
    // From here on only the preferences can tell what was chosen, as the second start runs on a
    // new engine.
    Relaunch();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Preferences::GetInt("mk_musicKibuSetting"), 1);
    EXPECT_FALSE(Main().GetMusic());
    EXPECT_TRUE(Main().GetSound());
}

TEST_F(Facade, UnusedKindsAnswerAtOnce) {
    SetRootFields(R"({"m_bannerIsUse": false, "m_interstitialIsUse": false, "m_isGameOffers": false})");
    ASSERT_TRUE(Start());
    EXPECT_THAT(Sent("/init", "AdTypeList"), ElementsAre(""));

    // Passed wherever a callback must not run; a call fails the test.
    const DL_OnDone never = [] { ADD_FAILURE(); };
    std::vector<std::string> answers;
    const DL_OnRewardFinished onReward = [&](bool isEarned, const std::string& key,
                                             const std::string& value) {
        // Joins key, value and outcome, so "k1-" reads as key k, value 1, not earned.
        answers.push_back(key + value + (isEarned ? "+" : "-"));
    };
    // No frame runs between these calls and the check of the answers, so each callback has to come
    // before its call returns.
    Ads().InterstitialShow(never, never,
                           [&](EAdUnitStatus status) { answers.emplace_back(EnumName(status)); });
    Ads().RewardShow("k", "1", "", never, never, onReward);
    Ads().RewardShowIgnore("k", "2", "", never, never, onReward);
    Ads().GameOfferShow(never, never, never);
    Ads().GameOfferHide([&] { answers.emplace_back("closed"); });
    EXPECT_THAT(answers, ElementsAre("_NOT_USED", "k1-", "k2-", "closed"));
    EXPECT_EQ(Ads().RewardGetTimeNextShow(), 99);
    EXPECT_EQ(Ads().BannerGetHeight(), 0);

    // The gravity is kept although the banner is unused, while a period of 0 still reads back as
    // 180.
    Ads().BannerSetGravity(EGravity::TOP_LEFT);
    Ads().InterstitialSetPeriodShow(0);
    EXPECT_EQ(IViduZevGet::_thisAdsGet->_eBannerGravity(), EGravity::TOP_LEFT);
    EXPECT_EQ(IViduZevGet::_thisAdsGet->_interstitialPeriodShow(), 180);
}

TEST_F(Facade, TheBannerAndThePanelExcludeEachOther) {
    struct Banner : Tracked, IScenarioBanner {
        MOCK_METHOD(void, Show, (), (override));
        MOCK_METHOD(void, Hide, (), (override));
        void SetGravity() override {}
        void SetPause(bool) override {}
        int GetId() const override { return EAdUnitType::_BANNER; }
    } banner;
    struct Panel : Tracked, IScenarioGameOffer {
        MOCK_METHOD(void, Show, (DL_OnDone, DL_OnDone, DL_OnDone), (override));
        MOCK_METHOD(void, Hide, (DL_OnDone), (override));
        void SetPause(bool) override {}
        int GetId() const override { return EAdUnitType::_GAME_TOP; }
    } panel;
    ASSERT_TRUE(Start());
    // The mocks take the place of the kit's own scenarios, so the two shows below are seen purely
    // as calls on them.
    IScenarioBanner::_this = &banner;
    IScenarioGameOffer::_this = &panel;

    // Ties the four expectations to the order they are written in. Whichever view is to appear,
    // the other is hidden first, so the two are never up together; each call is expected exactly
    // once.
    const testing::InSequence inOrder;
    EXPECT_CALL(banner, Hide);
    EXPECT_CALL(panel, Show);
    EXPECT_CALL(panel, Hide);
    EXPECT_CALL(banner, Show);
    Ads().GameOfferShow(nullptr, nullptr, nullptr);
    Ads().BannerShow();
    EXPECT_NEAR(Ads().BannerGetHeight(), 0.09f, 0.001f);
}

TEST_F(Facade, LinksFollowTheStore) {
    const std::string site = server.Addresses().site;
    const std::string app = Device::Current().applicationIdentifier;
    // Each case pairs root fields with the addresses opened by the rate, site and more-games
    // calls, in that order. A shorter list means that the remaining calls open nothing. In the
    // first case the addresses carry the device's identifier and not the "abc" from the fields.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {R"({"m_GooglePlay_PackageName": "abc"})",
         {"market://details?id=" + app, site + "/googlePlay/" + app, "market://search?q=pub:ViduZev"}},
        {R"({"me_storeType": "_HUAWEI", "m_Huawei_AppID": "77"})",
         {"https://h/marketshare/app/C77", site + "/huawei/77", "https://h/marketshare/app/C77"}},
        {R"({"me_storeType": "_AMAZON", "m_Amazon_PackageName": "a.b.cd"})",
         {"https://a/gp/product/a.b.cd", site + "/amazon/a.b.cd",
          "https://a/s?i=mobile-apps&rh=p_4%3AViduZev"}},
        {R"({"me_storeType": "_APTOIDE"})", {site + "/aptoide/" + app}},
        {R"({"me_storeType": "_APPLE", "m_Apple_AppID": "12"})", {site + "12"}},
    };
    for (const auto& [fields, opened] : cases) {
        // Comes first in each round because it ends the previous fields and brings a new device,
        // whose list of opened addresses is compared as a whole below.
        Relaunch();
        BuildConfig::Settings().huaweiStore = "https://h";
        BuildConfig::Settings().amazonStore = "https://a";
        SetRootFields(fields);
        ASSERT_TRUE(Start());
        Main().OpenRateAppInMarket();
        Main().OpenSite();
        Main().OpenMoreGames();
        EXPECT_EQ(device.launcher->opened, opened) << fields;
    }
}

TEST_F(Facade, OnlyWebAndStoreAddressesReachTheSystem) {
    // A file URL, a bare path and a text shaped like a command-line option: none is a web or store
    // address, so the launcher must not hear of them. The kit need not be started for this.
    for (const char* address : {"file:///etc/passwd", "/usr/bin/env", "--help"}) {
        OpenAddress(address);
    }
    EXPECT_THAT(device.launcher->opened, IsEmpty());
}

TEST_F(Facade, EventsAreSentOnlyWithAnEventsId) {
    SetRootFields(R"({"m_eventsUID": ""})");
    ASSERT_TRUE(Start());
    Main().AddEvents("dropped", "", "", 1);
    // Twice the 6 seconds after which the second half finds its event sent, so an empty result
    // does not just mean a late one.
    Run(12);
    EXPECT_THAT(Sent("/events", "D"), IsEmpty());

    // Ends the empty id set above, so the template's own id applies again.
    Relaunch();
    ASSERT_TRUE(Start());
    Main().AddEvents("kept", "", "", 1);
    Run(6);
    // The server outlives the relaunch, so the single element also shows that the dropped event
    // was not saved up for the next run.
    EXPECT_THAT(Sent("/events", "D"), ElementsAre(HasSubstr("kept")));
}

}  // namespace
}  // namespace kibu
