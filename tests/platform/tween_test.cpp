/*
 * Drives tweens, easing shapes and keyed curves with simulated time and checks their values and
 * the order of their callbacks. The tween tests share a fixture whose callbacks leave two traces:
 * a log of texts and the value written last. A test creates tweens, lets time pass with Run or
 * Step, and then reads both traces or the object's transform. The easing and curve tests need no
 * scene and call the functions directly.
 */
#include "platform/tween/tween.h"

#include <array>

#include "platform/scene/probe.h"
#include "platform/tween/curve.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class Tweens : public EngineTest {
protected:
    // The callback holds its own copy of the text, so it can run long after the argument is gone.
    static Callback<> Note(std::string call) {
        return [call] { Calls().push_back(call); };
    }
    Callback<float> Keep() {
        return [this](float now) { value = now; };
    }

    Ref<SceneObject> object = SceneObject::Create("A");
    // Lies outside the ranges tweened here, so a callback that never ran leaves -1 and fails the
    // checks.
    float value = -1;
};

TEST_F(Tweens, AllStartBeforeAnyCompletesAndEndExactly) {
    for (const std::string name : {"a", "b"}) {
        Tween::Value(*object, 0.3f, 0, Keep(),
                     {.time = 0.1f,
                      .ease = EaseType::easeOutExpo,
                      .onStart = Note(name + " start"),
                      .onComplete = Note(name + " end")});
    }
    EXPECT_THAT(Calls(), IsEmpty());
    // One step three times as long as the tweens: both start and finish within it, yet both starts
    // must be logged before either end.
    Step(0.3f);
    EXPECT_THAT(Calls(), ElementsAre("a start", "b start", "a end", "b end"));
    // Compared exactly: the last write has to be the end value itself, although the step went far
    // past it.
    EXPECT_EQ(value, 0);
}

TEST_F(Tweens, AMoveReadsItsStartAfterTheDelayAndWritesOnlyItsAxis) {
    Tween::Move(*object, {.x = 5}, Space::local, {.speed = 2, .delay = 1});
    Run(0.5f);
    // Set during the delay, so the move has to start from 3. At speed 2 the way to 5 takes 1
    // second, from 1 to 2. After 1.5 seconds x is 3 + 0.5 * 2 = 4; a start of 0 read at creation
    // would give 1.
    object->SetLocalX(3);
    Run(0.75f);
    object->SetLocalY(7);
    Run(0.25f);
    EXPECT_NEAR(object->LocalPosition().x, 4, 1e-3);
    Run(0.5f);
    EXPECT_EQ(object->LocalPosition(), Vec3(5, 7, 0));
    EXPECT_EQ(Tween::Count(*object), 0);
}

TEST_F(Tweens, WaitWhilePausedOrInactiveAndNeverCompleteOnceStopped) {
    const Ref<SceneObject> child = SceneObject::Create("B", object);
    Tween::Value(*child, 0, 1, Keep(), {.onComplete = Note("end")});
    // Without a reach this touches the parent's own tweens alone; the child's has to live on for
    // the checks below.
    Tween::Stop(*object);
    Run(0.25f);
    Tween::Pause(*object, Reach::withChildren);
    Run(2);
    Tween::Resume(*child);
    object->SetActive(false);
    Run(2);
    object->SetActive(true);
    Run(0.25f);
    // Only the two quarter seconds count, 0.25 + 0.25 = 0.5. Either wait of 2 seconds would have
    // finished the tween had it not been held.
    EXPECT_NEAR(value, 0.5, 1e-3);

    // Stops the child's tweens from inside an update, at the moment this one would complete. The
    // half-finished tween from above belongs to the same object and ends with it, so neither text
    // is logged.
    Tween::Value(*child, 0, 1, [&](float) { Tween::Stop(*child); },
                 {.time = 0, .onComplete = Note("own end")});
    Run(2);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Tweens, LoopsRepeatAndRealTimeIgnoresTheScale) {
    Time::SetScale(0);
    Tween::Value(*object, 0, 1, Keep(),
                 {.loop = TweenLoop::pingPong,
                  .isRealTime = true,
                  .onStart = Note("start"),
                  .onComplete = Note("cycle")});
    Tween::Rotate(*object, {.z = 720}, Space::local, {.loop = TweenLoop::loop, .isRealTime = true});
    Tween::Scale(*object, {.x = 9}, {});
    Run(1.25f);
    // One pass lasts 1 second: after 1.25 the value is a quarter of the way back, and after 2.25 a
    // quarter of the way forth again. Each finished pass logs "cycle", while "start" comes once.
    EXPECT_NEAR(value, 0.75, 1e-3);
    // 1.25 turns of 720 degrees make 900, which is 180 within a full circle.
    EXPECT_NEAR(object->LocalAngle(), 180, 0.1);
    EXPECT_EQ(object->LocalScale().x, 1);
    Run(1);
    EXPECT_NEAR(value, 0.25, 1e-3);
    EXPECT_THAT(Calls(), ElementsAre("start", "cycle", "cycle"));
}

TEST(Easing, EveryShapeRunsFromZeroToOneThroughItsKnownValues) {
    for (int type = 0; type < kEaseTypeCount; ++type) {
        EXPECT_NEAR(Ease(static_cast<EaseType>(type), 0), 0, 0.001) << type;
        EXPECT_NEAR(Ease(static_cast<EaseType>(type), 1), 1, 0.001) << type;
    }
    // For instance easeOutQuad gives 1 - 0.75 * 0.75 = 0.4375. The Back shapes may leave the range
    // from 0 to 1, hence the negative entry.
    const std::pair<EaseType, float> atAQuarter[] = {
        {EaseType::easeOutQuad, 0.4375f},      {EaseType::easeInOutQuint, 0.015625f},
        {EaseType::easeInOutSine, 0.146447f},  {EaseType::easeOutExpo, 0.823223f},
        {EaseType::easeOutCirc, 0.661438f},    {EaseType::linear, 0.25f},
        {EaseType::easeOutBounce, 0.472656f},  {EaseType::easeOutBack, 0.817410f},
        {EaseType::easeInOutBack, -0.099682f}, {EaseType::easeOutElastic, 0.911612f}};
    for (const auto& [type, expected] : atAQuarter) {
        EXPECT_NEAR(Ease(type, 0.25f), expected, 1e-5) << EnumName(type);
    }
    // Every index at two points, so that a shape in the wrong place of the table shows.
    const std::array<std::pair<float, float>, kEaseTypeCount> atAFifthAndThreeFifths{{
        {0.040000f, 0.360000f},  {0.360000f, 0.840000f},   {0.080000f, 0.680000f},   {0.008000f, 0.216000f},
        {0.488000f, 0.936000f},  {0.032000f, 0.744000f},   {0.001600f, 0.129600f},   {0.590400f, 0.974400f},
        {0.012800f, 0.795200f},  {0.000320f, 0.077760f},   {0.672320f, 0.989760f},   {0.005120f, 0.836160f},
        {0.048943f, 0.412215f},  {0.309017f, 0.809017f},   {0.095492f, 0.654508f},   {0.003906f, 0.062500f},
        {0.750000f, 0.984375f},  {0.007812f, 0.875000f},   {0.020204f, 0.200000f},   {0.600000f, 0.916515f},
        {0.041742f, 0.800000f},  {0.200000f, 0.600000f},   {0.557300f, 1.082105f},   {0.060000f, 0.090000f},
        {0.302500f, 0.772500f},  {0.113750f, 0.651250f},   {-0.046451f, -0.029028f}, {0.705802f, 1.099352f},
        {-0.092556f, 0.910074f}, {-0.001953f, -0.031250f}, {1.125000f, 0.984375f},   {0.007812f, 1.062500f},
    }};
    for (int type = 0; type < kEaseTypeCount; ++type) {
        const auto [atAFifth, atThreeFifths] = atAFifthAndThreeFifths.at(type);
        EXPECT_NEAR(Ease(static_cast<EaseType>(type), 0.2f), atAFifth, 1e-5) << type;
        EXPECT_NEAR(Ease(static_cast<EaseType>(type), 0.6f), atThreeFifths, 1e-5) << type;
    }
    // An index before the first shape gives 0.
    EXPECT_EQ(Ease(static_cast<EaseType>(-1), 0.5f), 0);
}

TEST(Curves, ClampOutsideTheirKeysAndDoNotOvershoot) {
    const Curve dip({{0, 0}, {0.2f, -1}, {1, 0}});
    EXPECT_EQ(dip.Evaluate(-3), 0);
    EXPECT_EQ(dip.Evaluate(0.2f), -1);
    // The lowest key is at 0.2. A curve passing smoothly through it with a slope would dip below
    // -1 just beyond.
    EXPECT_GT(dip.Evaluate(0.25f), -1);
    EXPECT_EQ(dip.Evaluate(3), 0);
    // Two keys make a straight line: 0.5 * 4 / 2 = 1.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 4}}).Evaluate(0.5f), 1);
}

}  // namespace
}  // namespace kibu
