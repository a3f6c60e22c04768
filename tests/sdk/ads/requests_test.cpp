// The game's requests for an interstitial or a reward, served by one of the plugin's networks.
#include "sdk/ads/ads_test.h"
#include "sdk/ads/ravix.h"
#include "sdk/api/kibu_entry.h"
#include "sdk/api/scenarios.h"
#include "sdk/core/thread_timer.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdRequests : public AdsTest {
protected:
    static std::string Unlimited(EAdUnitType::E kind) {
        return Queue(kind, {Rule(EAdNetworkType::_ADMOB, -1)});
    }
    void StartWithAds(bool isKidsMode = false) {
        StartWith(Unlimited(EAdUnitType::_INTERSTITIAL) + "," + Unlimited(EAdUnitType::_REWARD), isKidsMode);
    }
};

TEST_F(AdRequests, AnInterstitialIsShownReportedAndFollowedByItsPeriod) {
    StartWithAds();
    Ads().InterstitialSetPeriodShow(20);
    AskInterstitial("a");
    EXPECT_THAT(Told(), ElementsAre("a before"));
    Emit(kInterstitial, {"OnClicked", "OnClosed", "OnDestroy"});
    EXPECT_THAT(Told(), ElementsAre("a after", "a _SHOWED"));
    EXPECT_THAT(Sent("/ETShow", "RuleId"), ElementsAre("0"));
    EXPECT_THAT(Sent("/ETClick", "AdTypeId"), ElementsAre("1"));

    Pass(18);
    AskInterstitial("b");
    EXPECT_THAT(Told(), ElementsAre("b _WAIT_PERIOD"));
    Pass(2);
    AskInterstitial("c");
    EXPECT_THAT(Told(), ElementsAre("c before"));
}

TEST_F(AdRequests, RefusalsAreAnsweredLaterEachThroughItsOwnCallback) {
    device.plugin->unanswered = {"Load"};
    StartWithAds();
    bool isAnswered = false;
    Ads().InterstitialShow(nullptr, nullptr, [&](EAdUnitStatus) { isAnswered = true; });
    EXPECT_FALSE(isAnswered);
    AskInterstitial("a");
    AskReward("b");
    EXPECT_THAT(Told(), ElementsAre("b earns no coins", "a _LOADING"));
    EXPECT_TRUE(isAnswered);
}

TEST_F(AdRequests, KidsModeForbidsTheInterstitial) {
    StartWithAds(true);
    AskInterstitial("a");
    EXPECT_THAT(Told(), ElementsAre("a _KIDS_MODE"));
}

TEST_F(AdRequests, ARequestDuringAShowIsRefusedAndLeavesTheFirstAlone) {
    StartWithAds();
    Ads().InterstitialSetPeriodShow(1);
    AskInterstitial("a");
    Pass(3);
    AskInterstitial("b");
    EXPECT_THAT(Told(), ElementsAre("a before", "b _WAIT_PERIOD"));
    Emit(kInterstitial, {"OnClosed", "OnDestroy"});
    EXPECT_THAT(Told(), ElementsAre("a after", "a _SHOWED"));

    AskReward("c");
    AskReward("d", true);
    Emit(kReward, {"OnRewarded", "OnClosed", "OnDestroy"});
    EXPECT_THAT(Told(), ElementsAre("c before", "d earns no coins", "c after", "c earns coins"));
    EXPECT_THAT(Sent("/ETReward", "Tag"), ElementsAre("c tag"));
    EXPECT_THAT(Sent("/ETReward", "RewardIgnore"), ElementsAre("0"));
}

TEST_F(AdRequests, AnAdThatFailsWhileShowingEndsItsRequestOnce) {
    StartWithAds();
    AskInterstitial("a");
    AskReward("b");
    Told();
    for (const char* unit : {kReward, kInterstitial}) {
        device.plugin->Emit(unit, "OnFailedToLoad", {EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "broken"});
        Emit(unit, {"OnClosed", "OnDestroy"});
    }
    EXPECT_THAT(Told(), ElementsAre("b after", "b earns no coins", "a after", "a _FAILED"));
}

TEST_F(AdRequests, ANewListDoesNotEndTheAdOnScreen) {
    StartWithAds();
    AskInterstitial("a");
    Ravix::_this->OnScenarioGet(Reply(Unlimited(EAdUnitType::_INTERSTITIAL)), EAdUnitType::_INTERSTITIAL,
                                false);
    EXPECT_THAT(Told(), ElementsAre("a before"));
    Emit(kInterstitial, {"OnClosed", "OnDestroy"});
    EXPECT_THAT(Told(), ElementsAre("a after", "a _SHOWED"));
}

TEST_F(AdRequests, AResetDropsTheOpenRequests) {
    StartWithAds();
    AskInterstitial("a");
    AskReward("b");
    Told();
    KibuEntry::NeadReset(nullptr);
    Run(1);
    ASSERT_TRUE(RunUntilInGame());
    Emit(kInterstitial, {"OnClosed", "OnDestroy"});
    Emit(kReward, {"OnClosed", "OnDestroy"});
    EXPECT_THAT(Told(), IsEmpty());

    AskReward("c");
    EXPECT_THAT(Told(), ElementsAre("c before"));

    // An answer that is on its way is dropped too.
    AskInterstitial("d");
    IScenarioInterstitial::_this->DropCallbacks();
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(AdRequests, TheRewardsReplyBringsLimitsThatARequestMayIgnore) {
    StartWithAds();
    const std::string next = std::to_string(ThreadTimer::GetUnixTimeStampSeconds() + 30);
    server.Script("/ETReward", R"({"D":3,"S":1,"N":)" + next + "}");
    AskReward("a");
    Emit(kReward, {"OnRewarded", "OnClosed", "OnDestroy"});
    AskReward("b");
    EXPECT_THAT(Told(), ElementsAre("a before", "a after", "a earns coins", "b earns no coins"));
    EXPECT_NEAR(Ads().RewardGetTimeNextShow(), 30, 1);

    AskReward("c", true);
    Emit(kReward, {"OnClosed", "OnDestroy"});
    EXPECT_THAT(Told(), ElementsAre("c before", "c after", "c earns no coins"));

    Pass(32);
    EXPECT_EQ(Ads().RewardGetTimeNextShow(), 0);
    AskReward("d");
    EXPECT_THAT(Told(), ElementsAre("d before"));
}

}  // namespace
}  // namespace kibu
