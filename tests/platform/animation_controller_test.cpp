/*
 * Checks which clip a puppet plays as triggers, speed and time change. The fixture writes a small
 * skeleton with clips of known length, and the controller's settings sort them into idle, loops
 * and holds. Triggers take effect when frames run, so the tests set them and then read the current
 * clip after a chosen time.
 */
#include "platform/animator/animation_controller.h"

#include <gmock/gmock.h>

#include "platform/scene/templates.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using testing::HasSubstr;

class AnimationControllerTest : public EngineTest {
protected:
    AnimationControllerTest() {
        // The skeleton is written to the data folder, so assets must be read from there. The
        // restart applies the option, and the file has to exist before Make loads it.
        options.assetsFolder = options.dataFolder;
        RestartEngine();
        Files::Write(Files::InDataFolder("puppet.skeleton.json"), R"({"bones": {"root": {}}, "animations": {
            "idle": {"length": 1}, "hop": {"length": 0.5}, "run": {"length": 0.5}, "sit": {"length": 0.5}}})");
        object =
            Make(R"({"name": "Puppet", "SkeletonAnimation": {"skeleton": "puppet"}, "AnimationController":
            {"idle": "idle", "loops": ["run"], "holds": ["sit"], "offsetParameter": "Offset"}})");
        controller = object->Get<AnimationController>();
    }

    std::string PlayingAfter(float seconds) {
        Run(seconds);
        return object->Get<SkeletonAnimation>()->CurrentAnimation();
    }

    Ref<SceneObject> object;
    Ref<AnimationController> controller;
};

TEST_F(AnimationControllerTest, OnlyOneShotClipsReturnToIdle) {
    EXPECT_EQ(PlayingAfter(1.5f), "idle");
    // The clips last 0.5 s and are looked at after 0.4 and 0.6 s: run loops, sit holds, and hop,
    // being in neither list, falls back to idle.
    for (const auto& [clip, afterwards] : {std::pair{"run", "run"}, {"sit", "sit"}, {"hop", "idle"}}) {
        controller->SetTrigger(clip);
        EXPECT_EQ(PlayingAfter(0.4f), clip);
        EXPECT_EQ(PlayingAfter(0.2f), afterwards);
    }
}

TEST_F(AnimationControllerTest, ATriggerSetInTheFrameOfActivationPlays) {
    controller->SetTrigger("hop");
    EXPECT_EQ(PlayingAfter(kFrame), "hop");

    object->SetActive(false);
    // A trigger set on an inactive object waits for its activation. It is then used up, so
    // switching off and on again gives idle.
    controller->SetTrigger("run");
    Run(1);
    object->SetActive(true);
    EXPECT_EQ(PlayingAfter(kFrame), "run");

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(PlayingAfter(kFrame), "idle");
}

TEST_F(AnimationControllerTest, UnknownParametersAreHarmlessAndATriggerCanBeTakenBack) {
    controller->SetTrigger("hop");
    controller->ResetTrigger("hop");
    EXPECT_EQ(PlayingAfter(kFrame), "idle");

    controller->SetTrigger("hop");
    controller->SetTrigger("fly");
    controller->ResetTrigger("fly");
    controller->SetFloat("Height", 0.9f);
    EXPECT_EQ(PlayingAfter(0.4f), "hop");
}

TEST_F(AnimationControllerTest, SpeedAndOffsetDecideHowLongAClipLasts) {
    // At speed 0.25 the 0.5 s clip takes 2 s. Starting halfway leaves 1 s, so hop still plays at
    // 0.9 s and is over at 1.1 s.
    controller->SetSpeed(0.25f);
    controller->SetFloat("Offset", 0.5f);
    controller->SetTrigger("hop");
    EXPECT_EQ(PlayingAfter(0.9f), "hop");
    EXPECT_EQ(PlayingAfter(0.2f), "idle");
}

TEST_F(AnimationControllerTest, ATemplateIsCheckedAgainstItsClips) {
    EXPECT_FALSE(Templates::Parse(R"({"name": "Puppet", "SkeletonAnimation": {"skeleton": "puppet"},
        "AnimationController": {"loops": ["fly"]}})"));
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(HasSubstr("no animation fly")));
}

}  // namespace
}  // namespace kibu
