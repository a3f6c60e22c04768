// The tree jump, played by touches, and the sky that it climbs into.
#include <algorithm>

#include "framework/flow/camera_controller.h"
#include "framework/widgets/score_main.h"
#include "platform/particles/particle_system.h"
#include "play/scored_game_test.h"
#include "scenes/games/jump/bg.h"
#include "scenes/games/jump/character.h"

namespace kibu {
namespace {

using Bonus = Jump_ParalaxItem_TreeBonus;
using BONUS_TYPE = Bonus::BONUS_TYPE;
constexpr int kLeft = Jump_Side::kLeft;
constexpr int kRight = Jump_Side::kRight;

// The fixture counts the climbed levels itself in _level and looks up the rest in the running
// scene at each call, so its helpers stay valid after a replay.
class JumpTest : public ScoredGameTest {
protected:
    static int Score() { return Find<Score_Main>()->Get("score"); }
    static int TimeLeft() { return Find<Score_Main>()->Get("time"); }
    static void SetTimeLeft(int seconds) { Find<Score_Main>()->Set("time", seconds, false); }
    static float Height() { return Find("Monkey")->Position().y; }
    static Vec3 CameraPlace() { return CameraController::instance->MainTransform()->Position(); }
    static std::string Act() { return Find<SkeletonAnimation>("Monkey")->CurrentAnimation(); }
    static bool IsStanding() { return Act().starts_with("idle"); }

    /// Level 1 is the lowest.
    static Ref<Jump_ParalaxItem_TreeBrunch> Branch(int level, int side) {
        // Each tree carries two levels: level 1 is tree 0, branch 0; level 2 is tree 0, branch 1;
        // level 5 is tree 2, branch 0. The result is null where there is no branch.
        return Find<Jump_Bg>()->GetBrunch((level - 1) / 2, (level - 1) % 2, side);
    }
    static BONUS_TYPE BonusOn(int level, int side) {
        const auto branch = Branch(level, side);
        // A missing branch reads as none. On an existing one, front() relies on there being at
        // least one Bonus in its tree.
        return branch ? branch->Object().GetAllInTree<Bonus>().front()->BonusType() : BONUS_TYPE::none;
    }

    void TapSide(int side) { Tap(Vec2{side == kLeft ? 100 : 900, 400}); }
    void JumpTo(int side) {
        TapSide(side);
        // The jump must have begun before landing is waited for, or the old stand would satisfy
        // the wait at once.
        ASSERT_FALSE(IsStanding());
        ASSERT_TRUE(WaitUntil(IsStanding));
    }

    /// One level up, to a bonus if there is one. Returns what lay there.
    BONUS_TYPE Climb() {
        ++_level;
        // The right side is taken if the left has no branch or if the right bonus has the higher
        // enum value, so the order of BONUS_TYPE matters here. A tie goes left.
        const int side =
            !Branch(_level, kLeft) || BonusOn(_level, kRight) > BonusOn(_level, kLeft) ? kRight : kLeft;
        // The bonus is read before the jump, so the result is what lay there and not what the
        // landing left.
        const BONUS_TYPE bonus = BonusOn(_level, side);
        JumpTo(side);
        EXPECT_FLOAT_EQ(Height(), Branch(_level, side)->_transform->Position().y);
        return bonus;
    }

    /// Climbs until the next level lacks a branch, and returns that side.
    int ClimbToAGap() {
        // The loop looks one level ahead, so the character stops on the last level below the gap
        // and _level does not yet count the gap itself.
        while (Branch(_level + 1, kLeft) && Branch(_level + 1, kRight)) {
            Climb();
        }
        return Branch(_level + 1, kLeft) ? kRight : kLeft;
    }

    /// The trees up to the first clock, which is seen after a climb that is not played.
    static std::int64_t TreesUpToAClock() {
        const auto isClock = [](const auto& bonus) { return bonus->BonusType() == BONUS_TYPE::time; };
        const Ref<ParalaxLayer> trees = Find<ParalaxLayer>("Trees");
        const Ref<SceneObject> camera = CameraController::instance->MainTransform();
        while (std::ranges::none_of(FindAll<Bonus>(), isClock)) {
            // Nobody jumps here, so the camera is raised by hand and the tree layer is told of the
            // same one unit, which keeps the new trees in step with the view.
            camera->SetLocalY(camera->LocalPosition().y + 1);
            trees->SetDistance(1);
        }
        return trees->TotalGenItemsCount();
    }

    // The level last landed on; 0 is the ground. Climb raises it, and a test that lets the
    // character fall must lower it itself.
    int _level = 0;
};

TEST_F(JumpTest, CollectsMissesABranchReplaysAndLeaves) {
    Start(LEVEL_TYPE::Game_Jump);
    const float ground = Height();
    int fruits = 0;
    int clocks = 0;
    // A fatal assertion inside a helper leaves only that helper, so HasFailure is what ends this
    // loop after a broken jump.
    while ((fruits == 0 || clocks == 0) && !HasFailure()) {
        const int before = TimeLeft();
        const BONUS_TYPE bonus = Climb();
        clocks += bonus == BONUS_TYPE::time ? 1 : 0;
        fruits += bonus == BONUS_TYPE::score ? 1 : 0;
        // A jump uses up to a second of the clock. The change is thus between -1 and 0 without a
        // clock, and between 4 and 5 with one, which adds five.
        EXPECT_NEAR(TimeLeft() - before, bonus == BONUS_TYPE::time ? 4.5 : -0.5, 0.5);
        // Each level gives one point and each fruit five: level 7 with two fruits makes 17.
        EXPECT_EQ(Score(), _level + 5 * fruits);
    }
    EXPECT_EQ(Heard("jump/gift"), fruits);
    EXPECT_EQ(Heard("jump/time"), clocks);
    EXPECT_NEAR(CameraPlace().y, Height() - ground, 0.001);

    const int gap = ClimbToAGap();
    const int best = _level;
    TapSide(gap);
    ASSERT_TRUE(WaitUntil([] { return Act().ends_with("_end"); }, 1));
    // Earlier jump sounds are dropped, so the count of 0 below speaks only for the tap made while
    // falling.
    Forget();
    // Negating gives the other side, which needs kLeft and kRight to be opposite numbers.
    TapSide(-gap);
    EXPECT_EQ(Heard("jump/jump"), 0) << "it jumped off thin air";
    ASSERT_TRUE(WaitUntil(IsStanding));
    // The fall ends on the nearest branch below on the side of the gap, so _level is walked down
    // until there is one.
    while (!Branch(_level, gap)) {
        --_level;
    }
    EXPECT_FLOAT_EQ(Height(), Branch(_level, gap)->_transform->Position().y);

    // The climb goes over known levels up to best + 1. If best is 9 and the fall ended on 7, then
    // 8, 9 and 10 are climbed and only 10 gives a point, while fruits on the way still give five.
    int expected = Score() + 1;
    while (_level <= best) {
        expected += Climb() == BONUS_TYPE::score ? 5 : 0;
    }
    EXPECT_EQ(Score(), expected) << "only a new height scores";
    EXPECT_EQ(std::stoi(Result(70)), expected);

    // _level keeps its old value over the replay, so Climb must not be used after this without
    // resetting it.
    Replay();
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(CameraPlace().y, 0);
    EXPECT_EQ(std::stoi(Result(70)), 0) << "no touch at all";
    LeaveBy("Btn_Games");
    EXPECT_EQ(CameraPlace(), Vec3(0, 0, -10));
}

TEST_F(JumpTest, TheLastJumpLandsAndScoresBeforeThePopup) {
    Start(LEVEL_TYPE::Game_Jump);
    SetTimeLeft(2);
    // Waiting for the tick to 1 gives a known start. After another 0.6 about 0.4 seconds remain,
    // so the jump is in the air when the clock reaches 0.
    ASSERT_TRUE(WaitUntil([] { return TimeLeft() == 1; }));
    Wait(0.6f);
    Climb();
    EXPECT_EQ(TimeLeft(), 0);
    TapSide(kLeft);
    EXPECT_TRUE(IsStanding());
    // One point for one level, which holds only while the first branch carries no fruit.
    EXPECT_EQ(std::stoi(Result()), 1);
}

TEST_F(JumpTest, ARoundingErrorIsNoReasonToDrop) {
    Start(LEVEL_TYPE::Game_Jump);
    const int side = Branch(1, kLeft) ? kLeft : kRight;
    const Ref<SceneObject> branch = Branch(1, side)->_transform;
    TapSide(side);
    // The branch sinks by 0.00005 after the jump has begun. The final check is fifty times finer
    // than that, so landing at the old height would fail it.
    branch->SetLocalY(branch->LocalPosition().y - 0.00005f);
    ASSERT_TRUE(WaitUntil([] { return IsStanding() || Act().ends_with("_end"); }));
    EXPECT_TRUE(IsStanding());
    EXPECT_NEAR(Height(), branch->Position().y, 0.000001);
}

TEST_F(JumpTest, ATreeThatIsNotPlacedHasNoBranches) {
    Start(LEVEL_TYPE::Game_Jump);
    const int placed = static_cast<int>(Find<ParalaxLayer>("Trees")->Items().size());
    // Tree indices start at 0, so with placed trees the last valid one is placed - 1.
    EXPECT_TRUE(Find<Jump_Bg>()->GetBrunch(placed - 1, 0, Jump_Side::kEither));
    EXPECT_FALSE(Find<Jump_Bg>()->GetBrunch(placed, 0, Jump_Side::kEither));
}

TEST_F(JumpTest, ClocksComeAsSoonInEveryRun) {
    Start(LEVEL_TYPE::Game_Jump);
    for (int run = 0; run < 4; ++run) {
        // The bounds are exclusive, so 8 to 21 trees pass. The same range after each replay shows
        // that the count starts afresh.
        EXPECT_THAT(TreesUpToAClock(), testing::AllOf(testing::Gt(7), testing::Lt(22))) << "run " << run;
        SetTimeLeft(1);
        Result();
        Replay();
    }
}

TEST_F(JumpTest, TheSkyFollowsTheHeightButItsTravellersKeepComing) {
    Start(LEVEL_TYPE::Game_Jump);
    const Ref<Jump_Bg> bg = Find<Jump_Bg>();
    const auto isFlying = [] { return Find("Rocket/Craft")->IsActiveSelf(); };
    bg->SetDistance(7);
    EXPECT_FALSE(isFlying());
    bg->SetDistance(0.5f);
    EXPECT_TRUE(isFlying());
    EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Day")->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Find<ParticleSystem>("Twinkles")->rate, 1.5f);

    // Distances are steps that add up: 7 + 0.5 - 7.5 is 0, so the sky is back at the ground and
    // the day fully opaque.
    bg->SetDistance(-7.5f);
    EXPECT_EQ(Find<SpriteRenderer>("Day")->Alpha(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !isFlying(); }));
    EXPECT_GT(Find("Rocket")->LocalPosition().y, 1);
    // The height no longer changes here, so only passing time can bring the rocket back.
    EXPECT_TRUE(WaitUntil(isFlying));
}

}  // namespace
}  // namespace kibu
