/*
 * Sends a toy along a path of two points and checks where it is, what it hangs under and which
 * callbacks have run. The toy carries a transformer, which stores snapshots of its parent,
 * position, rotation and scale, and an animator, which is initialised with that transformer and
 * plays the path. The room and its path are built once for each test, while MakeToy adds as many
 * travellers as the test needs. Other tests measure how long a point's trip takes and how
 * snapshots are restored.
 */
#include <gmock/gmock.h>

#include "framework/animation/object_animator.h"
#include "framework/animation/object_transformer.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;

constexpr float kNear = 1e-3f;

class PathTest : public EngineTest {
protected:
    // Shelf has scale 2, so keeping the local values gives the toy a world scale of 2. The
    // transformer is initialised first, because the animator's Init receives it.
    Ref<SceneObject> MakeToy() {
        const auto toy =
            Make(R"({"name": "Subject", "ObjectTransformer": {}, "ObjectTransformer_Position": {},
            "ObjectTransformer_Rotation": {}, "ObjectTransformer_Scale": {}, "ObjectAnimator": {}})");
        toy->SetParentKeepingLocal(room->Find("Shelf"));
        toy->Get<ObjectTransformer>()->Init(toy);
        toy->Get<ObjectAnimator>()->Init(toy->Get<ObjectTransformer>());
        return toy;
    }

    // Above lies 2 units away in the plane and has speed 2, so the trip there lasts 1 s. The
    // negative speed of Inside is a fixed time of 0.5 s, so the path ends after 1.5 s.
    Ref<SceneObject> room =
        Make(R"({"name": "Subject", "ObjectAnimator_Path": {"_points": ["Above", "Inside"]}, "children": [
        {"name": "Shelf", "scale": 2},
        {"name": "Box", "scale": 0.5},
        {"name": "Above", "position": [2, 0, -1], "rotation": 270, "ObjectAnimator_Point": {"_speed": 2,
            "_easeType": "easeInQuad", "_animTypes": ["position", "rotation", "scale"]}},
        {"name": "Inside", "position": [2, -1], "ObjectAnimator_Point": {"_speed": -0.5, "_isLocal": true,
            "_completeContainer": "Box"}}]})");
    Ref<ObjectAnimator_Path> path = room->Get<ObjectAnimator_Path>();
    std::vector<std::string> events;
};

TEST_F(PathTest, TravelsPointByPointIntoTheContainer) {
    const auto toy = MakeToy();
    toy->Get<ObjectAnimator>()->Play(
        path, [&](auto) { events.push_back("done"); },
        [&](ObjectAnimator_Point& point) { events.push_back("at " + point.Name()); },
        [&](ObjectAnimator_Point& point) { events.push_back("to " + point.Name()); });
    Run(0.5f);
    // Half way, easeInQuad gives 0.25 and a second pass 0.0625, hence 2/16. The depth is not
    // blended: it is already at -1.
    EXPECT_LT(Distance(toy->Position(), Vec3{2.0f / 16, 0, -1}), kNear);  // eased twice
    // The turn to 270 goes through -90. A quarter of that angle would be -22.5; -21.6 is what a
    // normalised linear blend of the two quaternions gives at 0.25.
    EXPECT_NEAR(toy->Angle(), -21.6f, 0.1f);                              // eased once, the short way round
    Run(0.7f);
    // At 1.2 s the toy is on its way to the local point and hangs under the point itself. The
    // container takes it over on arrival.
    EXPECT_EQ(toy->Parent(), room->Find("Inside"));
    Run(0.4f);
    EXPECT_THAT(events, ElementsAre("to Above", "at Above", "to Inside", "at Inside", "done"));
    EXPECT_EQ(toy->Parent(), room->Find("Box"));
    EXPECT_LT(Distance(toy->Position(), Vec3{2, -1, 0}), kNear);
    // Above brought the world scale to 1, and the move into Box, whose scale is 0.5, must not
    // change it.
    EXPECT_NEAR(toy->WorldScale().x, 1, kNear);
}

TEST_F(PathTest, APointsDurationFollowsItsMeasure) {
    // A positive speed divides the measured difference, a negative one is the duration itself, and
    // zero takes no time. By position that is 3√2 / 2 = 2.12 s, by rotation 90 / 45 = 2 s. By
    // scale, 1.5 in both x and y gives 1.5√2 / 0.5 = 4.24 s.
    struct Case {
        std::string fields;
        float seconds;
    };
    // The toy sits at the origin, upright, at scale 2 under the shelf; the target is 3 units off in x and y,
    // turned by 90 degrees, at scale 0.5.
    const std::vector<Case> cases{
        {R"("_speed": 2)", 3 * std::sqrt(2.0f) / 2},
        {R"("_speed": -0.7)", 0.7f},
        {R"("_speed": 0)", 0},
        {R"("_speed": 45, "_timecalcType": "rotation")", 2},
        {R"("_speed": 0.5, "_timecalcType": "scale")", 3 * std::sqrt(2.0f)},
        {R"("_speed": 2, "_timecalcType": "alpha")", 0},
    };
    const auto toy = MakeToy();
    const auto snapshots = toy->Get<ObjectTransformer>();
    for (const Case& c : cases) {
        const auto target = Make(R"({"name": "Subject", "position": [3, 3], "rotation": 90, "scale": 0.5,
            "ObjectAnimator_Point": {)" +
                                 c.fields + "}}");
        EXPECT_NEAR(target->Get<ObjectAnimator_Point>()->GetTime(*snapshots), c.seconds, kNear) << c.fields;
    }

    const auto upright = Make(R"({"name": "Subject", "ObjectAnimator_Point": {"_speed": 1, "_timecalcType":
        "rotation"}})");
    EXPECT_EQ(upright->Get<ObjectAnimator_Point>()->GetTime(*snapshots), 0);
    const auto far = Make(R"({"name": "Subject", "position": [3, 3], "ObjectAnimator_Point": {}})");
    // This transformer has no position part beside it, so there is nothing to measure from and the
    // time is 0, however far the point.
    const auto bare = Make(R"({"name": "Subject", "ObjectTransformer": {}})")->Get<ObjectTransformer>();
    bare->Init();
    EXPECT_EQ(far->Get<ObjectAnimator_Point>()->GetTime(*bare), 0);
}

TEST_F(PathTest, TwoObjectsCanShareAPath) {
    const auto first = MakeToy();
    const auto second = MakeToy();
    first->Get<ObjectAnimator>()->Play(path);
    Run(0.2f);
    // The first toy is still on its way to Above, so progress must belong to the animator and not
    // to the shared path.
    second->Get<ObjectAnimator>()->Play(path);
    Run(2);
    EXPECT_EQ(first->Parent(), room->Find("Box"));
    EXPECT_EQ(second->Parent(), room->Find("Box"));
}

TEST_F(PathTest, APointsCallbackMayStartAnotherPath) {
    const auto toy = MakeToy();
    const auto animator = toy->Get<ObjectAnimator>();
    const auto empty = Make(R"({"name": "Subject", "ObjectAnimator_Path": {}})")->Get<ObjectAnimator_Path>();
    // On reaching Above, the callback switches to a path without points, which ends at once. The
    // completion callback given to Play still runs, once, and the toy stays at height 0 instead of
    // going on to Inside at -1.
    animator->Play(
        path, [&](auto) { events.push_back("done"); },
        [&](ObjectAnimator_Point&) { animator->Begin(empty); });
    Run(2);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_NEAR(toy->Position().y, 0, kNear);
}

TEST_F(PathTest, ASnapshotBringsBackParentAndWorldValues) {
    using enum ObjectTransformer::TRANSFORMER_TYPE;
    const auto toy = MakeToy();
    const auto snapshots = toy->Get<ObjectTransformer>();
    toy->Get<ObjectAnimator>()->Play(path);
    Run(2);
    // The toy now hangs under Box, yet the load below must return it to Shelf, so a save with
    // false leaves an existing snapshot of that name alone.
    snapshots->Save("init", false);
    snapshots->Save(rotation, "turned", true);
    room->Find("Shelf")->SetLocalScaleXY(4);

    // With false the world values return: under a Shelf of scale 4, the old world scale of 2 needs
    // a local 0.5. With true, at the end, the local scale of 1 returns and the world scale follows
    // Shelf to 4.
    snapshots->Load("init", false);
    EXPECT_EQ(toy->Parent(), room->Find("Shelf"));
    EXPECT_NEAR(toy->WorldScale().x, 2, kNear);
    EXPECT_NEAR(toy->Angle(), 0, kNear);

    snapshots->Load("turned", true);
    EXPECT_NEAR(toy->Angle(), -90, 0.1f);
    EXPECT_EQ(toy->Position(), Vec3(0));
    EXPECT_EQ(snapshots->GetInfo(position, "turned"), nullptr);

    snapshots->Load("init", true);
    EXPECT_NEAR(toy->WorldScale().x, 4, kNear);
}

}  // namespace
}  // namespace kibu
