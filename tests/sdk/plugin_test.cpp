// What the kit says to the plugin, and what it does with the answers.
#include <thread>

#include "sdk/api/ravix.h"
#include "sdk/core/ad_units_data.h"
#include "sdk/core/ksdk.h"
#include "sdk/core/plugin/client_ad_unit.h"
#include "sdk/kit_test.h"

namespace kibu {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Args = BridgeArguments;
constexpr const char* kClient = StandinPlugin::kClient;

struct Hub final : Tracked, IRavix {
    // Puts itself in the hub's place, so the statuses and the configuration arrive here instead of
    // in the kit's own hub.
    Hub() { _this = this; }
    void OnAddNetworkInitStatus(EAdNetworkType::E network, EAdNetworkStatus::E status) override {
        statuses[network] = status;
    }
    void OnInit(const std::string&, EAdUnitType::E) override { ++configurations; }

    std::map<int, int> statuses;
    int configurations = 0;
};

struct AdEvents final : IOnClientAdUnit {
    void OnLoaded() override { Note("loaded"); }
    void OnFailedToLoad(int code, const std::string&) override { Note("failed " + std::to_string(code)); }
    void OnShowing() override { Note("showing"); }
    void OnClicked() override { Note("clicked"); }
    void OnClosed() override { Note("closed"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnRewarded() override { Note("rewarded"); }
    void Note(const std::string& event) {
        // Every event passes through here, so a callback delivered on the plugin's thread fails
        // the test whatever its kind.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(event);
    }

    std::vector<std::string> seen;
    // Read when the object is made, which therefore has to happen on the test's main thread.
    std::thread::id mainThread = std::this_thread::get_id();
};

class Plugin : public KitTest {
protected:
    /// Runs the network loop of a started kit again, with every network on.
    std::map<int, int> InitAllNetworks() {
        // Created after the start, so it counts only what this second run of the loop reports; the
        // loop ends with a single configuration.
        Hub hub;
        KSDK::_this->AddAdNetworksCheck({true, true, true, true, true, true, true, true, true});
        KSDK::_this->CheckAdNetworks();
        Run(1);
        EXPECT_EQ(hub.configurations, 1);
        return hub.statuses;
    }
};

TEST_F(Plugin, NetworksAreInitialisedInOrderAndRefusalsReported) {
    SetRootFields(R"({"m_isAdmob": false})");
    ASSERT_TRUE(Start());
    // Pairs of network and status. Networks 6 and 7 are the refused ones: they get status 2, no
    // call to the plugin and one report each. Networks 0 and 9 get status 1 although the plugin is
    // not called for them either.
    EXPECT_THAT(InitAllNetworks(), ElementsAre(Pair(0, 1), Pair(3, 1), Pair(4, 1), Pair(5, 1), Pair(6, 2),
                                               Pair(7, 2), Pair(8, 1), Pair(9, 1), Pair(10, 1)));
    EXPECT_THAT(device.plugin->Calls(kClient, "AddNetworkInit"),
                ElementsAre(Args{3, "baby-3~1001"}, Args{4, "baby-4"}, Args{5, "baby-5"}, Args{8, "baby-8"},
                            Args{10, "baby-10"}));
    EXPECT_THAT(Sent("/report", "Report"), ElementsAre("_HUADS= False: not used network for this store",
                                                       "_APPLOVIN= False: not used network"));
    EXPECT_THAT(Sent("/report", "Details"), testing::Each(HasSubstr("U_SDK: KSDK: OnAddNetworkInit: ???")));
}

TEST_F(Plugin, ATestBuildForTheSecondStoreUsesItsNetworkAndTheTestIds) {
    SetRootFields(
        R"({"me_storeType": "_HUAWEI", "m_Huawei_AppID": "77", "m_isTesting": true, "m_isHuAds": true})");
    ASSERT_TRUE(Start());
    EXPECT_THAT(device.plugin->Calls(kClient, StandinPlugin::kNew), ElementsAre(Args{true, 0}));
    EXPECT_THAT(device.plugin->Calls(kClient, "GetInstallRefferer"), ElementsAre(Args{1}));
    EXPECT_THAT(device.plugin->Calls(kClient, "AddNetworkInit"), ElementsAre(Args{6, "test-6"}));
    EXPECT_THAT(Sent("/report", "Report"), IsEmpty());
    // Even with every network switched on, this store refuses the other store's network.
    EXPECT_EQ(InitAllNetworks().at(EAdNetworkType::_ADMOB), EAdNetworkStatus::_INITED_ERROR);
}

TEST_F(Plugin, TheStartWaitsForTheUpdateCheck) {
    // Neither the configuration nor its mirror answers, so the update check alone decides when the
    // game is reached.
    server.Fail("/init");
    server.Fail(StandinServer::kMirror);
    SetRootFields(R"({"m_isCheckAppUpdate": true})");
    device.plugin->unanswered = {"CheckAppUpdate"};
    // False is expected: the plugin keeps silent, and the start must still be waiting after 2
    // seconds.
    EXPECT_FALSE(Start(2));
    EXPECT_THAT(device.plugin->Calls(kClient, "CheckAppUpdate"), ElementsAre(Args{"com.viduzev.baby", 0}));

    // Gives the outstanding answer by hand. It reports a failure, which also has to let the start
    // go on; its text ends up in an event.
    device.plugin->Emit(kClient, "OnCheckAppUpdate", {2, "busy"});
    // Continues the start already under way; calling Start again would load the start scene anew.
    EXPECT_TRUE(RunUntilInGame());
    Run(6);
    EXPECT_THAT(Sent("/events", "D"), ElementsAre(AllOf(HasSubstr("CheckAppUpdate: _GOOGLE_PLAY"),
                                                        HasSubstr("result._messageError ='busy'"))));
}

TEST_F(Plugin, OneCameraRequestAtATimeAndNoneForADestroyedAsker) {
    ASSERT_TRUE(Start());
    auto asker = std::make_unique<Tracked>();
    Main().CheckPermissionCamera({asker.get(), [](EButtonResponse) { ADD_FAILURE(); }});
    // The asker goes before the answer, so its callback must not run, though its request still
    // occupies the only place.
    asker.reset();
    // Turned away because the first request is pending, and never answered later either. The step
    // after it delivers the first answer and frees the place.
    Main().CheckPermissionCamera([](EButtonResponse) { ADD_FAILURE(); });
    Step();

    std::optional<EButtonResponse> answer;
    Main().CheckPermissionCamera([&](EButtonResponse given) { answer = given; });
    // An accepted request is not answered within the call but at the next step.
    EXPECT_FALSE(answer);
    Step();
    EXPECT_EQ(answer, EButtonResponse::_YES);
}

TEST_F(Plugin, AdEventsFromAnotherThreadArriveOnTheMainThreadInOrder) {
    ASSERT_TRUE(Start());
    const std::string unit = "ExampleReward_KIDOZ";
    AdEvents events;
    ClientAdUnitType proxy(events);
    // The unit is not among the filled ones yet, so this load ends as "failed 3"; once it is
    // added, the second load succeeds.
    proxy.CreateReward(EAdNetworkType::_KIDOZ).Load("first");
    device.plugin->filled.insert(unit);
    proxy.Load("second");
    proxy.Show(30);
    std::thread([&] {
        for (const char* event : {"OnClicked", "OnRewarded", "OnClosed", "OnDestroy"}) {
            device.plugin->Emit(unit, event);
        }
    }).join();
    // The thread has ended and all events have been sent, yet none is seen: they wait in a queue,
    // those from the main thread included, until the step hands them over in the order sent.
    EXPECT_THAT(events.seen, IsEmpty());

    Step();
    EXPECT_THAT(events.seen,
                ElementsAre("failed 3", "loaded", "showing", "clicked", "rewarded", "closed", "destroyed"));
    // The 30 given to Show does not reach the plugin.
    EXPECT_THAT(device.plugin->Calls(unit, "Show"), ElementsAre(Args{}));

    // Set before the banner is made, as the position is handed to the plugin on creation;
    // TOP_RIGHT arrives there as 3.
    Ads().BannerSetGravity(EGravity::TOP_RIGHT);
    ClientAdUnitType(events).CreateBanner(EAdNetworkType::_KIDOZ);
    EXPECT_THAT(device.plugin->Calls("ExampleBanner_KIDOZ", StandinPlugin::kNew), ElementsAre(Args{3}));
}

TEST_F(Plugin, MalformedCallbacksAreLoggedAndNullTextsAreEmpty) {
    ASSERT_TRUE(Start());
    // A text where a number is expected: the callback is dropped and its name logged. The next one
    // has too few arguments.
    device.plugin->Emit(kClient, "OnGetClientID", {"no number"});
    device.plugin->Emit(kClient, "OnCrashReport", {"too few"});
    // A null text counts as empty, so this report is complete and goes out. It is the only one
    // sent, which shows that the short one before it was not.
    device.plugin->Emit(kClient, "OnCrashReport", {std::monostate{}, "boom"});
    Run(1);
    EXPECT_TRUE(log.Contains("IOnClient.OnGetClientID"));
    EXPECT_THAT(Sent("/report", "Report"), ElementsAre("boom"));
}

TEST_F(Plugin, TheServerReplacesOnlyTheEndOfAUnitId) {
    AppInfoFull ids;
    ids.m_adUnitBanner = "app/old/older";
    ids.m_adUnitReward = "plain";
    // Everything after the first slash is replaced, so "app/old/older" becomes "app/new". An id
    // without a slash, such as "plain", stays as it is and leaves a line in the log.
    ids._setAdUnitBanner("new");
    ids._setAdUnitReward("new");
    EXPECT_EQ(ids._adUnitBanner(), "app/new");
    EXPECT_EQ(ids._adUnitReward(), "plain");
    EXPECT_TRUE(log.Contains("UUU: AppInfoAdUnit: _setAdUnitReward = 'empty = OR'"));
}

TEST(AdVocabulary, NumbersOutsideTheTablesAreErrors) {
    EXPECT_EQ(EAdUnitType::GetName(-2), EAdUnitType::_SELECT);
    EXPECT_EQ(EAdUnitType::GetString(EAdUnitType::_GAME_TOP), "gametop");
    EXPECT_EQ(EAdNetworkType::GetString(EAdNetworkType::_KIDOZ), "kidoz");
    // Leaves out -2, which is a valid unit type, and tries the numbers on either side of it. 11
    // lies just past 10, the highest network number used above.
    for (const int index : {-99, -3, -1, 11}) {
        EXPECT_EQ(EAdUnitType::GetString(static_cast<EAdUnitType::E>(index)), "Error");
        EXPECT_EQ(EAdNetworkType::GetName(index), EAdNetworkType::_ERROR);
    }
}

}  // namespace
}  // namespace kibu
