/*
 * Checks colliders in three ways: which of them lie at a point, which trigger calls they send when
 * they meet, and how a body moves. Point queries see changed transforms without a frame between,
 * whereas triggers and motion need simulated time.
 */
#include "platform/physics/physics.h"

#include "platform/scene/probe.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class Bumper final : public Component, public ITriggerReceiver {
public:
    bool disablesOther = false;

    void OnTriggerEnter(Collider& other) override {
        Calls().push_back(Name() + " met " + other.Name());
        // Switching the other collider off inside the call lets a test see whether the other side
        // is still told.
        other.SetEnabled(!disablesOther);
    }
};
const ComponentType<Bumper> kBumper{"Bumper"};

using Colliders = EngineTest;

TEST_F(Colliders, PointQueriesFollowTheTransformsAtOnce) {
    const Ref<SceneObject> root = Make(R"({"name": "Root", "children": [
        {"name": "Box", "z": 1, "rotation": 90, "scale": 2, "BoxCollider": {"size": [1, 0.2], "offset": [0.5, 0]}},
        {"name": "Disc", "z": 0.9999, "position": [0, 1.5], "CircleCollider": {"radius": 0.3}},
        {"name": "Vee", "position": [5, 0], "PolygonCollider": {"points": [[0, 0], [1, 2], [0, 1], [-1, 2]]}}]})");
    // Turned by 90 and doubled, the box spans x -0.2 to 0.2 and y 0 to 2. The disc lies in front
    // by its smaller z. The point (0.25, 1.75) is 0.35 from the disc's centre, so it misses the
    // radius of 0.3, and (5, 1.5) falls in the notch of the V.
    EXPECT_EQ(Physics::AllAt({0, 1.6f}).size(), 2u);
    EXPECT_EQ(Physics::FrontmostAt({0, 1.6f})->Name(), "Disc");
    EXPECT_FALSE(Physics::FrontmostAt({0, 1.6f}, Layer::kit));
    EXPECT_FALSE(Physics::FrontmostAt({0.25f, 1.75f}));
    EXPECT_TRUE(Physics::FrontmostAt({5, 0.5f}));
    EXPECT_FALSE(Physics::FrontmostAt({5, 1.5f}));

    root->Find("Disc")->SetActive(false);
    EXPECT_EQ(Physics::FrontmostAt({0, 1.6f})->Name(), "Box");
    root->Find("Box")->SetLocalScaleXY(0);
    EXPECT_FALSE(Physics::FrontmostAt({0, 0}));
}

TEST_F(Colliders, TriggersNeedABodyComeOnceAndAreDroppedWhenDisabled) {
    const Ref<SceneObject> root = Make(R"({"name": "Root", "children": [
        {"name": "Ship", "position": [-3, 0], "Body": {"isKinematic": true}, "BoxCollider": {}, "Bumper": {}},
        {"name": "Star", "CircleCollider": {}, "Bumper": {}},
        {"name": "Rock", "position": [0.9, 0], "CircleCollider": {}, "Bumper": {}}]})");
    const Ref<SceneObject> ship = root->Find("Ship");
    Step();
    // Star and Rock are only 0.9 apart, but neither has a Body.
    EXPECT_THAT(Calls(), IsEmpty());

    ship->SetLocalX(-0.9f);
    Run(0.1f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Ship met Star", "Star met Ship"));

    ship->Get<Bumper>()->disablesOther = true;
    ship->SetLocalX(0.5f);
    Run(0.1f);
    // Ship still touches Star, so that meeting is not repeated. Rock's collider is disabled during
    // Ship's call, which drops Rock's own.
    EXPECT_THAT(Calls(), ElementsAre("Ship met Rock"));
}

TEST_F(Colliders, ABodyFallsAndSpinsOnceSimulated) {
    const Ref<Body> body = Make(R"({"name": "Napkin", "Body": {"isSimulated": false}})")->Get<Body>();
    // This second must leave no speed behind, or the later fall would exceed 4.9, half of 9.8
    // times one second squared.
    Run(1);
    body->isSimulated = true;
    body->AddForce({50, 0});
    body->AddTorque(-50);
    Run(1);
    EXPECT_NEAR(body->Object().Position().x, 1, 0.01);
    EXPECT_NEAR(body->Object().Position().y, -4.9, 0.1);
    EXPECT_NEAR(body->Object().Angle(), -kRadToDeg, 0.1);
}

}  // namespace
}  // namespace kibu
