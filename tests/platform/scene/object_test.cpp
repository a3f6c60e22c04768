/*
 * Scene objects are built from JSON or by hand, the engine is stepped frame by frame, and the
 * calls their probes write down are compared with the expected order. The list of calls is shared
 * by a whole test, so a test either empties it between expectations or reads it once at the end.
 * Other tests cover what frames rest on: references to destroyed objects, scene changes, the
 * clock, events, and actions queued for the main thread.
 */
#include <map>
#include <thread>

#include "platform/scene/dispatcher.h"
#include "platform/scene/probe.h"
#include "platform/scene/random.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using Objects = EngineTest;

// Each probe names the other as partner, so a reference has to resolve both down to a child and up
// to a parent. B starts inactive.
constexpr auto kFamily = R"({"name": "A", "Probe": {"partner": "B"},
                             "children": [{"name": "B", "active": false, "Probe": {"partner": "A"}}]})";

TEST_F(Objects, CallsComeInOrderAndOnlyWhileActive) {
    const Ref<SceneObject> a = Make(kFamily);
    // B is created although it is inactive, but its enable waits until it is activated.
    EXPECT_THAT(TakeCalls(), ElementsAre("A create", "B create", "A enable"));
    Step();
    engine->SetFocused(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("A first", "A update", "A focus"));

    a->Find("B")->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B enable", "B first", "A update", "B update"));

    a->SetActive(false);
    Step();
    // Deactivating A disables B as well, and the Step adds no update for either. B keeps its own
    // flag, which is why the two queries below differ.
    EXPECT_THAT(TakeCalls(), ElementsAre("A disable", "B disable"));
    EXPECT_TRUE(a->Find("B")->IsActiveSelf());
    EXPECT_FALSE(a->Find("B")->IsActiveInHierarchy());
}

TEST_F(Objects, DestructionWaitsForTheFrameEndAndFreesLast) {
    const Ref<SceneObject> a = Make(kFamily);
    const Ref<Probe> b = a->Find("B")->Get<Probe>();
    const Ref<SceneObject> bystander = SceneObject::Create("C");
    std::string partnerSeen;
    // Runs while b is being destroyed: its partner must still be readable then, and an object
    // destroyed from here must be gone after the same Step.
    b->whenDestroyed = [&] {
        partnerSeen = b->partner->Name();
        bystander->Destroy();
    };
    // Tied to b, so the call at the end of the test must do nothing instead of reaching FAIL.
    const Callback<> tied{b, [] { FAIL() << "called after its owner was gone"; }};

    b->RemoveFromObject();
    a->Destroy();
    // B's probe is now doomed three times over, by its own removal and by two calls on its parent,
    // yet its destroy may be noted once.
    a->Destroy();
    EXPECT_TRUE(a && b);
    Step();

    EXPECT_EQ(partnerSeen, "A");
    EXPECT_EQ(std::ranges::count(Calls(), "B destroy"), 1);
    // The new object may take over a freed place in memory. The old references must not mistake it
    // for theirs.
    SceneObject::Create("reuses the freed slot");
    EXPECT_FALSE(a || b || bystander);
    EXPECT_THROW(a->Name(), std::logic_error);
    tied();
}

TEST_F(Objects, ReparentingKeepsTheWorldPlacement) {
    const Ref<SceneObject> parent =
        Make(R"({"name": "P", "position": [1, 2, 3], "rotation": 450, "scale": [-2, 2]})");
    const Ref<SceneObject> child =
        Make(R"({"name": "C", "position": [0.5, 0, -1], "rotation": 10, "scale": 3})");
    const Vec3 corner = child->LocalToWorld({1, 1, 0});

    child->SetParent(parent);
    // The parent is turned, moved and mirrored by its negative x scale, so the child's local
    // values must all be worked out anew to leave this corner where it was.
    EXPECT_NEAR(Distance(child->LocalToWorld({1, 1, 0}), corner), 0, 1e-4);
    EXPECT_FLOAT_EQ(child->Angle(), 10);
    EXPECT_FLOAT_EQ(parent->Angle(), 450);

    child->SetParent(nullptr);
    // A scale of 0 cannot be divided out. The child must still get local values that put the
    // corner back once the scale is 1.
    parent->SetLocalScaleXY(0);
    child->SetParent(parent);
    parent->SetLocalScaleXY(1);
    EXPECT_NEAR(Distance(child->LocalToWorld({1, 1, 0}), corner), 0, 1e-4);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Objects, LoadingASceneSparesOnlyKeptObjects) {
    Files::Write(options.dataFolder + "/first.json", R"({"name": "First", "Probe": {}})");
    options.assetsFolder = options.dataFolder;
    options.scenes = {"first"};
    RestartEngine();
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    const Ref<SceneObject> other = SceneObject::Create("other");
    kept->KeepAcrossScenes();

    engine->LoadScene(0);
    // The load takes effect in the next frame, so the old scene's objects live until the Step.
    EXPECT_TRUE(other);
    Step();
    EXPECT_THAT(Calls(), ElementsAre("First create", "First enable", "First first"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
    EXPECT_EQ(engine->SceneIndex(), 0);
}

TEST_F(Objects, StaticsEndWithTheEngine) {
    static EngineStatic<int> count{5};
    // Makes it 6, so the 5 below can come only from the restart.
    ++*count;
    RestartEngine();
    EXPECT_EQ(*count, 5);
}

TEST_F(Objects, TimeAwayIsNotPartOfTheNextFrame) {
    const std::int64_t before = Time::UnixMilliseconds();
    engine->SetPaused(true);
    Step(600);
    engine->SetPaused(false);
    Step();
    EXPECT_NEAR(Time::SinceStart(), kFrame, 1e-5);
    // The wall clock counts the 600 seconds of the pause plus one frame, rounded to 17 ms, while
    // the engine's time has moved by that frame alone.
    EXPECT_EQ(Time::UnixMilliseconds() - before, 600'017);
}

TEST_F(Objects, CallbacksMayReplaceThemselvesAndLeaveAnEvent) {
    Callback<> callback;
    callback = [&, text = std::string(100, 'x')] {
        // Drops the callable that is running. Its captures must outlive the call, as the next line
        // reads text, which at 100 characters lies on the heap.
        callback = nullptr;
        Calls().push_back(text.substr(0, 1));
    };
    callback();

    const Tracked second;
    Event<> event;
    // The second handler is removed while the event is being raised. It must be skipped, and the
    // third must still get its turn.
    event.Add([&] { event.Remove(&second); });
    event.Add({&second, [] { Calls().push_back("removed"); }});
    event.Add([] { Calls().push_back("third"); });
    event.Raise();
    EXPECT_THAT(Calls(), ElementsAre("x", "third"));
}

TEST_F(Objects, TheDispatcherRunsLaterOnTheMainThread) {
    const Dispatcher main = Dispatcher::Main();
    std::jthread([&] {
        main.Enqueue([] { throw std::runtime_error("broken action"); });
        // Queued by the main thread during the pass, the inner action still runs in that same
        // pass, and the broken action before it does not stop the pass.
        main.Enqueue([&] { main.Enqueue([] { Calls().push_back("queued during the pass"); }); });
    }).join();
    EXPECT_THAT(Calls(), IsEmpty());
    Step();
    EXPECT_THAT(Calls(), ElementsAre("queued during the pass"));
    EXPECT_THAT(log.TakeFaults(), ElementsAre("broken action"));
}

TEST_F(Objects, WhatAnotherThreadAnswersWithinAFrameWaitsForTheNextOneHoweverFastItCame) {
    const Dispatcher main = Dispatcher::Main();
    // The join ends the other thread before the pass does, so its answer is surely queued in time
    // and must be held back all the same.
    main.Enqueue([&] { std::jthread([&] { main.Enqueue([] { Calls().push_back("answer"); }); }).join(); });
    Step();
    EXPECT_THAT(Calls(), IsEmpty());
    Step();
    EXPECT_THAT(Calls(), ElementsAre("answer"));
}

TEST_F(Objects, ShufflingIsUniform) {
    std::map<std::string, int> seen;
    for (int i = 0; i < 60'000; ++i) {
        std::string letters = "abc";
        Random::Shuffle(letters);
        ++seen[letters];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each of the 6 orders is expected 60'000 / 6 = 10'000 times with a standard deviation of
        // about 91, so 400 leaves more than four of them.
        EXPECT_NEAR(count, 10'000, 400) << order;
    }
}

}  // namespace
}  // namespace kibu
