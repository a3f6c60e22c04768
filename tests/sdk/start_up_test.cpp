// From the start scene to the game, and back through a reset.
#include "platform/net/http.h"
#include "sdk/api/dialogs.h"
#include "sdk/api/kibu_entry.h"
#include "sdk/core/thread_timer.h"
#include "sdk/kit_test.h"
#include "sdk/root/kibu_main.h"
#include "sdk/root/kibu_preloader.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Takes the dialog's place and keeps the question open.
struct WentWrong final : Tracked, IViewWentWrong {
    // Creating the object puts it in the dialog's place, so a test must declare it before the
    // start it wants to hold up.
    WentWrong() { _this = this; }
    void Click() override { answer.CallOnce(EButtonResponse::_YES); }
    void Show(const std::string& textError, DL_OnButtonResponce onAnswer) override {
        shown.push_back(textError);
        answer = onAnswer;
    }
    void Show(const std::string&, const std::string& textError, DL_OnButtonResponce onAnswer) override {
        Show(textError, onAnswer);
    }
    // All three ways to open the dialog end in the two-argument Show, so shown and answer are set
    // whichever one the kit picks. Titles are dropped.
    void Show_ForFirebaseLogOut(const std::string& textError, DL_OnButtonResponce onAnswer) override {
        Show(textError, onAnswer);
    }

    std::vector<std::string> shown;
    DL_OnButtonResponce answer;
};

class StartUp : public KitTest {
protected:
    void CountResets() {
        // Only resets after this call are counted, so where it stands in a test matters. A second
        // call in one test would count each reset twice.
        KibuPreloader::Reset->Add([this] { ++resets; });
    }
    int resets = 0;
};

TEST_F(StartUp, GreetsTheServerAndAsksForTheConfiguration) {
    server.Script("/hs", R"({"Hash": "h4sh"})");
    ASSERT_TRUE(Start());

    EXPECT_THAT(Sent("/init", "Hash"), ElementsAre("h4sh"));
    EXPECT_THAT(Sent("/init", "AdTypeList"), ElementsAre("0,1,3"));
    // Each also holds for an empty list; the ElementsAre lines above are what prove that a request
    // went out.
    EXPECT_THAT(Sent("/init", "GAID"), Each(Not(IsEmpty())));
    EXPECT_THAT(server.Requests("/user/login"), IsEmpty());
    EXPECT_THAT(Sent("/report", "Report"), IsEmpty());

    // Empty until the callback runs. No frame passes before the check, so the refusal has to
    // arrive within the call.
    std::optional<EKibuResult> again;
    KibuMain::CreateMain("", [&](EKibuResult result) { again = result; });
    EXPECT_EQ(again, EKibuResult::_ALREADY_INSTALLED);
}

TEST_F(StartUp, ReachesTheGameWhenConnectionsAreRefused) {
    server.Stop();
    EXPECT_TRUE(Start());
}

TEST_F(StartUp, ReachesTheGameWhenTheServerStalls) {
    Http::SetTimeout(0.1f);
    server.Stall();
    EXPECT_TRUE(Start());
}

TEST_F(StartUp, ReachesTheGameWhenTheServerAnswersRubbish) {
    server.AnswerRubbish();
    EXPECT_TRUE(Start());
    // With no readable handshake there is no hash to pass on, yet the configuration is still
    // requested, with an empty one.
    EXPECT_THAT(Sent("/init", "Hash"), ElementsAre(""));
    EXPECT_THAT(server.Requests(StandinServer::kMirror), SizeIs(1));
}

TEST_F(StartUp, AGameSceneStartedAloneBuildsTheKit) {
    int calls = 0;
    KibuEntry::IsKibu([&] { ++calls; }, "");
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
    // The kit now stands, so this second call has to answer at once: no frame runs before calls is
    // checked.
    KibuEntry::IsKibu([&] { ++calls; }, "");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(engine->SceneIndex(), -1);
    EXPECT_THAT(server.Requests("/hs"), IsEmpty());
}

TEST_F(StartUp, ACallerThatIsGoneIsNotCalledAndResetsStillWork) {
    auto caller = std::make_unique<Tracked>();
    KibuEntry::IsKibu({caller.get(), [] { ADD_FAILURE(); }}, "");
    // The caller dies before any frame has run, so the callback tied to it must be dropped when
    // the kit is ready.
    caller.reset();
    Run(1);
    KibuEntry::NeadReset(nullptr);
    EXPECT_TRUE(RunUntilInGame());
}

TEST_F(StartUp, TheInstallIsReportedUntilOneReportGoesThrough) {
    server.Fail("/install");
    // Requests add up over relaunches. The first start fails to report (1), the second reports
    // again and succeeds (2), and the third has nothing left to send (still 2).
    for (const int expected : {1, 2, 2}) {
        ASSERT_TRUE(Start());
        EXPECT_THAT(Sent("/install", "UtmRaw"), SizeIs(expected));
        Relaunch();
        server.Restore();
    }
    const auto ids = Sent("/init", "GAID");
    EXPECT_THAT(ids, Each(ids.at(0)));
}

TEST_F(StartUp, ASignedInUserWaitsForTheLogin) {
    SignUp();
    WentWrong dialog;
    server.Fail("/user/login");
    EXPECT_FALSE(Start(20));
    EXPECT_THAT(Sent("/user/login", "Email"), ElementsAre(kEmail, kEmail));
    EXPECT_THAT(dialog.shown, ElementsAre("1761"));
    EXPECT_THAT(Sent("/report", "Report"), Contains("1213553: Three try and not result. Count Try = 2"));

    server.Restore();
    dialog.Click();
    // The waits before the tries are 0, 1 and 2 s. Two were used up before the dialog, so the yes
    // leads to the 2 s one: nothing at 1.9 s, the game soon after.
    EXPECT_FALSE(RunUntilInGame(1.9f)) << "the third delay is 2 s";
    EXPECT_TRUE(RunUntilInGame(2));
    EXPECT_THAT(server.Requests("/user/login"), SizeIs(3));
}

TEST_F(StartUp, RetryDelaysGrowAndLevelOff) {
    // Each pass starts a new task and yet waits longer, so the count of tries outlives the task.
    // After 5 s the delay jumps to 8 s and stays there.
    for (const double expected : {0, 1, 2, 3, 4, 5, 8, 8}) {
        const double start = clock->Seconds();
        const RoutineHandle delay = StartTask(KibuPreloader::TaskRunAfterDelay());
        ASSERT_TRUE(RunUntil([&] { return !delay.IsRunning(); }));
        EXPECT_NEAR(clock->Seconds() - start, expected, 2 * kFrame);
    }
}

TEST_F(StartUp, FiveMinutesAwayLeadThroughTheStartSceneWithoutAHandshake) {
    SignUp();
    ASSERT_TRUE(Start());
    CountResets();
    Background(299);
    Run(0.1f);
    // Two absences of 299 s make 598 s together but cause no reset: each is measured by itself,
    // and 300 s is the first length that counts.
    Background(299);
    Run(0.1f);
    EXPECT_EQ(resets, 0);

    Background(300);
    Step();
    EXPECT_EQ(engine->SceneIndex(), KibuPreloader::kStartScene);
    EXPECT_TRUE(RunUntilInGame());
    EXPECT_EQ(resets, 1);
    EXPECT_THAT(server.Requests("/hs"), SizeIs(1));
    EXPECT_THAT(server.Requests("/user/login"), SizeIs(2));
}

TEST_F(StartUp, AResetIsIgnoredInEveryFrameOfAStart) {
    SignUp();
    CountResets();
    engine->LoadScene(KibuPreloader::kStartScene);
    ASSERT_TRUE(RunUntil([] { return bool(ThreadTimer::_this); }));
    ASSERT_TRUE(RunUntil([this] {
        if (engine->SceneIndex() == KibuPreloader::kGameScene) {
            // Leave before asking again, since a reset requested in the game scene would be
            // carried out.
            return true;
        }
        KibuEntry::NeadReset([](const DL_OnButtonResponce&) { ADD_FAILURE() << "the user was asked"; });
        KibuEntry::NeadReset(nullptr);
        return false;
    }));
    Run(1);
    EXPECT_EQ(resets, 0);
    EXPECT_THAT(server.Requests("/user/login"), SizeIs(1));
}

TEST_F(StartUp, OnlyATimelyYesResets) {
    ASSERT_TRUE(Start());
    CountResets();
    DL_OnButtonResponce answer;
    KibuEntry::NeadReset([&](DL_OnButtonResponce step) { answer = std::move(step); });
    answer(EButtonResponse::_LAITER);
    Step();
    EXPECT_EQ(resets, 0);

    KibuEntry::NeadReset(nullptr);
    Step();
    // A late yes to the first question. The reset begun above is already running, so this must not
    // add a second one.
    answer(EButtonResponse::_YES);
    ASSERT_TRUE(RunUntilInGame());
    EXPECT_EQ(resets, 1);
}

TEST_F(StartUp, AStartThatLostItsDialogCanBeReset) {
    SignUp();
    WentWrong dialog;
    server.Fail("/user/login");
    ASSERT_FALSE(Start(5));
    dialog.answer(EButtonResponse::_ESC);
    server.Restore();
    // Escape leaves the start waiting for good: even with the server back nothing moves until a
    // reset is requested.
    EXPECT_FALSE(RunUntilInGame(5));
    KibuEntry::NeadReset(nullptr);
    EXPECT_TRUE(RunUntilInGame());
}

}  // namespace
}  // namespace kibu
