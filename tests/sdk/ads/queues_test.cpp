// From a reply to rules, and from one list of rules to the next.
#include "platform/storage/preferences.h"
#include "sdk/ads/ads_test.h"
#include "sdk/ads/ravix.h"
#include "sdk/ads/scenario_game_offer.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum EAdNetworkType::E;
constexpr auto kKind = EAdUnitType::_INTERSTITIAL;

class AdQueues : public AdsTest {};

TEST_F(AdQueues, OnlyRulesThatCanRunAreBuilt) {
    ASSERT_TRUE(Start());
    const std::string reply = Reply(
        Queue(kKind, {Rule(_EXCHANGE, 1), Rule(_APPLOVIN, 1), Rule(_GAME_OFFERS, 1), Rule(_KIDOZ, 1),
                      Rule(_ADMOB, 0), R"({"A":11,"L":1})", Rule(_CROSS_PROMOTION, 1),
                      R"({"U":4,"A":0,"L":7,"B":[{"Y":"a"},{"Y":"b"}]})", R"({"U":5,"A":4,"L":3,"V":2})"}));
    const RuleList rules = CreateRulesInScenario(TRavix_Scenario::ParseScenario(kKind, reply, false).at(0),
                                                 Ravix::_this->_adNetworkInitStatus());
    ASSERT_EQ(rules.size(), 3U);
    EXPECT_EQ(rules[1]->GetRuleCrossData()->m_kibuAdId, "b");
    EXPECT_EQ(rules[2]->GetAdNetworkType(), _FACEBOOK);
    for (const auto& rule : rules) {  // each has one show left
        EXPECT_TRUE(rule->IsHaveSomethingToShow());
        rule->AddOneShow();
        EXPECT_FALSE(rule->IsHaveSomethingToShow());
    }
}

TEST_F(AdQueues, GamesAreFoundByTheIdInTheirAdId) {
    StartWith(Queue(EAdUnitType::_GAME_TOP,
                    {R"({"Y":"126_ab","T":"first","C":"go?id=com.maker.game&from=x"})",
                     R"({"Y":"126_cd","T":"second"})", R"({"Y":"12x_ab","T":"no id","C":"go?id"})"}));
    const ScenarioGameOffer& games = *ScenarioGameOffer::_this;
    EXPECT_EQ(games.GetRule(126)->_title(), "first");
    EXPECT_EQ(games.GetRule(126)->_package(), "com.maker.game");
    EXPECT_EQ(games.GetRule(0)->_title(), "no id");
    EXPECT_EQ(games.GetRule(0)->_package(), "");
    EXPECT_EQ(games.GetRule(12), nullptr);
}

TEST_F(AdQueues, AnEmptyQueueWaitsForTheStoredOneAndThenForTheServer) {
    device.plugin->filled.erase(kInterstitial);
    device.plugin->filled.insert("ExampleInterstitial_FACEBOOK");
    server.Script("/gs", Reply(Queue(kKind, {Rule(_FACEBOOK, 1)})));
    Preferences::SetInt("kibu_dbLocal_7.0.1", 0);
    Preferences::SetString("mk_scenarioRules_Interstitial", Queue(kKind, {Rule(_FACEBOOK, 1)}));
    StartWith(Queue(kKind, {Rule(_ADMOB, 1)}));
    Pass(32);
    EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_FAILED);
    Pass(4);
    EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);

    AskInterstitial("a");
    Emit("ExampleInterstitial_FACEBOOK", {"OnClosed", "OnDestroy"});
    Pass(16);
    EXPECT_THAT(Sent("/gs", "AdTypeId"), IsEmpty());
    Pass(5);
    EXPECT_THAT(Sent("/gs", "AdTypeId"), ElementsAre("1"));
    EXPECT_THAT(device.plugin->Calls("ExampleInterstitial_FACEBOOK", "Load"),
                ElementsAre(BridgeArguments{"baby-4-interstitial"}, BridgeArguments{"baby-4-interstitial"}));
    EXPECT_THAT(Sent("/report", "Report"), IsEmpty());
}

TEST_F(AdQueues, AReplyWithoutRulesForAKindIdlesItsScenario) {
    server.Script("/gs", Reply(Queue(EAdUnitType::_REWARD, {Rule(_ADMOB, 1)})));
    StartWith(Queue(kKind, {Rule(_ADMOB, 1)}));
    Pass(60);
    AskInterstitial("a");
    Emit(kInterstitial, {"OnClosed", "OnDestroy"});
    Pass(120);
    EXPECT_THAT(Sent("/gs", "AdTypeId"), ElementsAre("1"));
    EXPECT_EQ(Count(kInterstitial, "Load"), 1);
    EXPECT_EQ(Count(kBanner, "Load"), 0);

    // The list that came for another kind has waited for that kind's turn.
    EXPECT_EQ(Count(kReward, "Load"), 0);
    Ravix::_this->OnScenarioGet(Reply(""), EAdUnitType::_REWARD, false);
    EXPECT_EQ(Count(kReward, "Load"), 1);
}

TEST_F(AdQueues, WithoutAServerTheStoredQueuesRunAndTheConfigurationIsAskedForAgain) {
    server.Fail("/init");
    server.Fail(StandinServer::kMirror);
    device.plugin->filled.erase(kInterstitial);
    Preferences::SetInt("kibu_dbLocal_7.0.1", 0);
    Preferences::SetString("mk_scenarioRules_Banner", "{damaged");
    Preferences::SetString("mk_scenarioRules_Interstitial", Queue(kKind, {Rule(_ADMOB, 1)}));
    Preferences::SetString("mk_scenarioRules_Reward",
                           Queue(EAdUnitType::_REWARD, {Rule(_CROSS_PROMOTION, 1)}));
    ASSERT_TRUE(Start());
    Run(1);
    EXPECT_EQ(Count(kInterstitial, "Load"), 1);
    EXPECT_EQ(Count(kBanner, "Load"), 0);
    EXPECT_EQ(Ads().RewardIsReady(), EAdUnitStatus::_NULL);
    EXPECT_THAT(Sent("/report", "Report"), Contains(StartsWith("402")));

    server.Restore();
    Pass(60);
    EXPECT_THAT(Sent("/init", "AdTypeId"), ElementsAre("-2", "1"));
    EXPECT_TRUE(Ravix::_this->_isInitDone());
}

TEST_F(AdQueues, AFailedServerReloadRunsTheStoredQueuesOfEveryKind) {
    constexpr const char* kOther = "ExampleInterstitial_FACEBOOK";
    device.plugin->filled.insert(kOther);
    server.Fail("/gs");
    Preferences::SetInt("kibu_dbLocal_7.0.1", 0);
    Preferences::SetString("mk_scenarioRules_Interstitial", Queue(kKind, {Rule(_FACEBOOK, 1)}));
    Preferences::SetString("mk_scenarioRules_Banner", Queue(EAdUnitType::_BANNER, {Rule(_ADMOB, 1)}));
    StartWith(Queue(kKind, {Rule(_ADMOB, 1)}));
    Ads().InterstitialSetPeriodShow(1);

    // The ready ad waits until the server's reload is due, so the stored queues come only from the failed
    // reply.
    Pass(56);
    AskInterstitial("a");
    Emit(kInterstitial, {"OnClosed", "OnDestroy"});
    EXPECT_THAT(Sent("/gs", "AdTypeId"), ElementsAre("1"));
    EXPECT_THAT(Sent("/report", "Report"), Contains(StartsWith("402")));
    EXPECT_EQ(Count(kOther, "Load"), 1);
    Pass(1);
    EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);

    // The banner's list waits for a reply that concerns banners.
    EXPECT_EQ(Count(kBanner, "Load"), 0);
    Ravix::_this->OnScenarioGet(Reply(""), EAdUnitType::_SELECT, false);
    EXPECT_EQ(Count(kBanner, "Load"), 1);
}

TEST_F(AdQueues, AFailureLocksThatNetworkForThatKindAlone) {
    constexpr const char* kOther = "ExampleInterstitial_FACEBOOK";
    device.plugin->filled.erase(kInterstitial);
    const std::string queue = Queue(kKind, {Rule(_ADMOB, 1), Rule(_FACEBOOK, 1), Rule(_ADMOB, 1)});
    StartWith(queue + "," + Queue(EAdUnitType::_REWARD, {Rule(_ADMOB, 1)}));
    EXPECT_EQ(Count(kInterstitial, "Load"), 1);
    EXPECT_EQ(Count(kOther, "Load"), 1);
    EXPECT_EQ(Ads().RewardIsReady(), EAdUnitStatus::_READY);
    EXPECT_THAT(Sent("/ETLoadFailed", "AdNetworkId"), ElementsAre("3"));
    EXPECT_THAT(Sent("/ETLoadFailed", "ErrorType"), ElementsAre("3"));

    // The stored queue comes within the lock, the server's after it.
    server.Script("/gs", Reply(queue));
    Pass(50);
    EXPECT_EQ(Count(kInterstitial, "Load"), 1);
    Pass(8);
    EXPECT_EQ(Count(kInterstitial, "Load"), 2);
}

}  // namespace
}  // namespace kibu
