/*
 * Coroutines started on a probe change a shared count, and each test reads from its value how far
 * they got. They run to their first wait inside the starting call and go on during later frames,
 * so the tests alternate between starting, stepping and checking.
 */
#include "platform/scene/probe.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class Routines : public EngineTest {
protected:
    Routine Count(float interval) {
        while (true) {
            ++count;
            co_await Seconds(interval);
        }
    }

    // Stops the routine while it is running. The local string must live on until the step ends,
    // which makes count 100.
    Routine StopMyself() {
        const std::string local(100, 'x');
        handle.Stop();
        count = static_cast<int>(local.size());
        co_return;
    }

    Routine CallThenCount(Routine inner) {
        co_await inner;
        count = -1;
    }

    static Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }

    Ref<Probe> probe = SceneObject::Create("A")->Add<Probe>();
    RoutineHandle handle;
    int count = 0;
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndYieldAFrameForZero) {
    handle = probe->StartRoutine(Count(0));
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);

    probe->Restart(handle, Count(1));
    // One frame short of the full second, so the count has grown only by the restart, from 2 to 3.
    Run(1 - kFrame);
    EXPECT_EQ(count, 3);
    Step();
    EXPECT_EQ(count, 4);
}

TEST_F(Routines, OnlyRealWaitsPassWhileTimeStands) {
    Time::SetScale(0);
    probe->StartRoutine(Count(0.1f));
    // The routine counts once and then waits for scaled time that stands still. The delayed call
    // goes by real time and adds 10, hence 11.
    RunAfter(0.5f, [this] { count += 10; });
    Run(1);
    EXPECT_EQ(count, 11);
}

TEST_F(Routines, EndWithDeactivationButNotWithDisabling) {
    handle = probe->StartRoutine(Count(0));
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(count, 2);

    TakeCalls();
    probe->Object().SetActive(false);
    EXPECT_THAT(Calls(), ElementsAre("A interrupted"));
    // A routine started on an inactive object does not take even its first step, so count stays 2.
    EXPECT_FALSE(probe->StartRoutine(Count(0)).IsRunning());
    probe->Object().SetActive(true);
    Step();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, TasksSurviveDeactivationButNotTheirOwner) {
    handle = StartTask(probe.Get(), Count(0));
    probe->Object().SetActive(false);
    probe->Object().Destroy();
    Run(1);
    // Starting makes it 1. The owner lives until the frame ends, so the task gets one more step,
    // which makes it 2.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStepAndNeverResumes) {
    // StopMyself needs the handle during its first step, so Restart must have set it before the
    // routine begins.
    probe->Restart(handle, CallThenCount(StopMyself()));
    Run(0.1f);
    EXPECT_EQ(count, 100);
}

TEST_F(Routines, AFailureEndsTheCallerTooAndIsLogged) {
    handle = probe->StartRoutine(CallThenCount(Throw()));
    Run(0.1f);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(log.TakeFaults(), ElementsAre("broken routine"));
}

TEST_F(Routines, WaitForAnAnswer) {
    const Pending<int> answer;
    probe->StartRoutine(CallThenCount(answer.Arrival()));
    Run(0.1f);
    EXPECT_EQ(count, 0);
    answer.Answer()(7);
    Step();
    EXPECT_EQ(count, -1);
    EXPECT_EQ(*answer, 7);
}

}  // namespace
}  // namespace kibu
