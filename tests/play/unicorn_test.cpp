// The unicorn game, played by touches, and the wheel that it runs on.
#include <algorithm>
#include <set>

#include "framework/touch/touch_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/scored_game_test.h"
#include "scenes/games/unicorn/character.h"
#include "scenes/games/unicorn/diamonds.h"
#include "scenes/games/unicorn/rainbow.h"

namespace kibu {
namespace {

using Diamond = Game6_PadialParalax_ItemDiamonds;

/// How far ahead of the hind foot a gap begins, at the first and the last tap that clear it.
constexpr float kEarly = 0.56f;
constexpr float kLate = 0.04f;
// Midway between the two limits, 0.26 from either, so a frame more or less does not decide a jump.
constexpr float kComfortable = 0.3f;

class UnicornTest : public TimedGameTest {
protected:
    static float Height() { return Find("Unicorn")->Position().y; }
    static const std::vector<Vec2>& Gaps() { return Find<Game6_PadialParalax_LayerRainbow>()->HolesPos(); }
    bool HasFallen() const { return Heard("Unicorn_Fall") > 0; }
    void TapTheSky() { Tap(Vec2{400, 300}); }

    // Looks strictly ahead of the foot: with the foot at 1.0 and a distance of 0.3, a gap that
    // begins at 1.2 counts, while one at 0.9 has already reached the foot and does not.
    static bool IsGapWithin(float distance) {
        const float foot = Find("HindFoot")->Position().x;
        return std::ranges::any_of(Gaps(), [&](Vec2 gap) { return gap.x > foot && gap.x < foot + distance; });
    }

    // Taps as soon as a gap comes within the distance, so a larger distance means an earlier jump.
    // The wait afterwards lets the jump end, since callers ask for HasFallen right away. A failed
    // ASSERT leaves this helper but not the test that called it.
    void JumpAGap(float distance = kComfortable) {
        ASSERT_TRUE(WaitUntil([&] { return IsGapWithin(distance); }));
        TapTheSky();
        Wait(1.8f);
    }

    /// A diamond that is riding on the wheel, on the right of the unicorn.
    Ref<Diamond> WaitForADiamond() {
        // Of several matching diamonds, the last in FindAll's order is kept. An EXPECT is used
        // because ASSERT needs a void function; after a timeout the result is therefore empty.
        Ref<Diamond> found;
        EXPECT_TRUE(WaitUntil([&] {
            for (const auto& diamond : FindAll<Diamond>()) {
                if (diamond->Object().IsActiveSelf() && diamond->VisibleState() == VISIBLE_STATE::show) {
                    found = diamond;
                }
            }
            return static_cast<bool>(found);
        }));
        return found;
    }
};

TEST_F(UnicornTest, CollectsFallsReplaysAndLeaves) {
    Start(LEVEL_TYPE::Game_Unicorn);
    JumpAGap();
    JumpAGap();
    ASSERT_FALSE(HasFallen());
    EXPECT_EQ(Heard("Unicorn_Jump"), 2);

    // Nobody taps at the third gap, so the unicorn falls there.
    ASSERT_TRUE(WaitUntil([&] { return HasFallen(); }));
    Wait(0.1f);
    // Read after the fall and compared for equality once the result is shown: the clock must stand
    // still in between.
    const float timeLeft = TimeLeft();
    TapTheSky();
    WaitForTouchable("Btn_Again");
    EXPECT_EQ(Heard("Unicorn_Jump"), 2) << "a fallen unicorn cannot jump";
    EXPECT_LT(Height(), -1.4f);
    EXPECT_EQ(TimeLeft(), timeLeft);
    const int score = Score();
    EXPECT_GT(score, 5);
    // One sound for each point: score, sounds and the shown result have to agree.
    EXPECT_EQ(Heard("Collect_Diamand"), score);
    EXPECT_EQ(std::stoi(Result()), score);

    Replay();
    EXPECT_EQ(Score(), 0);
    WaitForTouchable("BtnBack");
    Forget();
    LeaveBy("BtnBack");
    Tap(Vec2{2, 2});
    EXPECT_EQ(Heard("Unicorn_Jump"), 0) << "neither a button nor a tap in the next level makes it jump";
}

TEST_F(UnicornTest, ADestroyedUnicornLeavesNoRecordInTheTouchHub) {
    Start(LEVEL_TYPE::Game_Unicorn);
    const Ref<ITouchController> unicorn = Find<Game6_Character>();
    // Shows that a record existed, without which the last check would prove nothing. The reference
    // is taken before Destroy because the second lookup needs the same key.
    ASSERT_NE(TouchController::instance->GetEventStruct(unicorn), nullptr);
    Find("Unicorn")->Destroy();
    Step();
    EXPECT_EQ(TouchController::instance->GetEventStruct(unicorn), nullptr);
}

TEST_F(UnicornTest, EndsWithoutAnyTouch) {
    Start(LEVEL_TYPE::Game_Unicorn);
    Wait(2.5f);
    EXPECT_FALSE(HasFallen()) << "the child needs a moment before the first gap";
    WaitForTouchable("Btn_Games");
    EXPECT_EQ(Heard("Unicorn_Fall"), 1);
    LeaveBy("Btn_Games");
}

TEST_F(UnicornTest, EveryGapLeavesTimeToTap) {
    Start(LEVEL_TYPE::Game_Unicorn);
    // Lets a gap drift from the earliest tap to the latest without touching anything. The limits
    // are 0.52 apart, so more than 0.7 seconds means that it approaches at less than about 0.74
    // units a second.
    ASSERT_TRUE(WaitUntil([] { return IsGapWithin(kEarly); }));
    const double opened = Time::SinceStart();
    ASSERT_TRUE(WaitUntil([] { return IsGapWithin(kLate); }));
    EXPECT_GT(Time::SinceStart() - opened, 0.7);
    // Goes to both limits in turn. The first round uses the gap that the timing above has just
    // brought within kLate.
    for (const float distance : {kLate, kEarly, kLate, kEarly}) {
        JumpAGap(distance);
        ASSERT_FALSE(HasFallen()) << distance;
    }
    // At 0.76 ahead the tap comes too early.
    JumpAGap(kEarly + 0.2f);
    EXPECT_TRUE(HasFallen()) << "a jump that lands in the gap";
}

TEST_F(UnicornTest, ABonusAddsTimeAndTheTimeOutFreezesTheRun) {
    Start(LEVEL_TYPE::Game_Unicorn);
    const float ground = Height();
    bool hasGained = false;
    float timeLeft = TimeLeft();
    // Compares the time left with that of the frame before and stores the new value in the same
    // step: 30.0 then 29.9 changes nothing, 29.9 then 34.9 sets the flag, which then stays set.
    afterFrame = [&] { hasGained |= TimeLeft() > std::exchange(timeLeft, TimeLeft()); };
    // Stops at the first gain, with nine gaps as the limit.
    for (int gap = 0; gap < 9 && !hasGained; ++gap) {
        JumpAGap();
    }
    EXPECT_TRUE(hasGained);
    EXPECT_EQ(Heard("Collect_Diamand"), Score());

    // A full jump first, so the unicorn is back on the ground when the time runs out and its
    // height can be compared exactly.
    JumpAGap();
    LeaveOnTheClock(0.2f);
    UICounter_Timer::instance->Play();
    // Longer than the 0.2 seconds left on the clock, so the time-out has passed before the tap.
    Wait(0.4f);
    Forget();
    TapTheSky();
    WaitForTouchable("Btn_Again");
    EXPECT_EQ(Heard("Unicorn_"), 0);
    EXPECT_EQ(Height(), ground);
    EXPECT_EQ(Find<SkeletonAnimation>("Unicorn")->timeScale, 0);
}

TEST_F(UnicornTest, DiamondsArchOverTheGaps) {
    Start(LEVEL_TYPE::Game_Unicorn);
    const Ref<Diamond> diamond = WaitForADiamond();
    const Vec2 gap = Find<Game6_PadialParalax_LayerRainbow>()->Holes().at(0);
    // A hole holds its far end in x and its near end in y. With a width of 5.5, the radius is read
    // 2.75 into the gap, 2.75 beyond its far end, and 5.6 before its near end, where nothing is
    // raised any more.
    const float width = gap.x - gap.y;
    EXPECT_NEAR(width, 5.5f, 0.01f);
    EXPECT_NEAR(diamond->GetRadius(gap.y + width / 2), 0.4f, 0.001f);
    EXPECT_NEAR(diamond->GetRadius(gap.x + width / 2), 0.2f, 0.001f);
    EXPECT_EQ(diamond->GetRadius(gap.y - width - 0.1f), 0);
}

TEST_F(UnicornTest, DiamondsWearNeitherOfTheLastTwoSkins) {
    Start(LEVEL_TYPE::Game_Unicorn);
    const Ref<Diamond> diamond = WaitForADiamond();
    const Ref<SpriteRenderer> picture = diamond->Object().Find("Wobble")->Get<SpriteRenderer>();
    std::set<SpritePtr> skins;
    // Enough draws that, with an even choice, a skin that can appear will almost surely do so. The
    // set drops repeats, so its size is the number of different skins.
    for (int draw = 0; draw < 200; ++draw) {
        diamond->SetType(Diamond::ITEM_TYPE::diamond);
        skins.insert(picture->sprite);
    }
    EXPECT_EQ(skins.size(), 5) << "of the template's seven";
    diamond->SetType(Diamond::ITEM_TYPE::bonus);
    EXPECT_FALSE(skins.contains(picture->sprite));
}

TEST_F(UnicornTest, AnEdgeOfTheViewBeyondTheWheelLiesLevelWithItsCentre) {
    Start(LEVEL_TYPE::Game_Unicorn);
    const Ref<Diamond> diamond = WaitForADiamond();
    // A circle of radius 5.5 has no point 8 to the side of its centre, as 5.5² − 8² is −33.75, so
    // the height has to fall back to the centre's.
    EXPECT_FLOAT_EQ(diamond->GetBorderPoint(8, 5.5f).y, Find("Wheel")->Position().y);
}

TEST_F(UnicornTest, ADiamondPooledWhileVanishingComesBackWhole) {
    Start(LEVEL_TYPE::Game_Unicorn);
    const Ref<Diamond> diamond = WaitForADiamond();
    const Ref<SceneObject> pop = diamond->Object().Find("Pop");
    diamond->SetCollect();
    Wait(0.15f);
    // Sends the diamond back to the pool 0.15 seconds into its vanishing, the moment at which a
    // leftover animation could still act on it.
    diamond->HideManual();
    ASSERT_TRUE(WaitUntil([&] { return diamond->Object().IsActiveSelf(); }));
    // Gives any rest of the old vanishing time to show: it would hide the diamond again or leave
    // its picture shrunk.
    Wait(1);
    EXPECT_TRUE(diamond->Object().IsActiveSelf());
    EXPECT_EQ(pop->LocalScale().x, 1);
    const auto& idle = Find<ObjectPool>("Diamonds")->_pools;
    // A diamond in use must not also be listed as idle, or the pool could hand it out a second
    // time.
    EXPECT_EQ(std::ranges::count(idle, Ref<ObjectPoolItem>(diamond)), 0);
}

}  // namespace
}  // namespace kibu
