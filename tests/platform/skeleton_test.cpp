/*
 * A small rig is kept as text, each test lays its own sections over it, and the resulting skeleton
 * is played on an object called Puppet. Tests of the queue compare the start and end events that
 * the fixture collects, and tests of the pose read the positions of objects that follow bones.
 * File positions are pixels with y pointing down, while the scene has units with y pointing up, so
 * 540 in a file is -1 in height. The last tests draw real pictures and load the skeletons found
 * among the assets.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_file.h"
#include "platform/storage/assets.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// 540 pixels are one unit.
constexpr std::string_view kRig = R"({
  "blend": 0,
  "bones": {
    "root": {},
    "arm_l": {"parent": "root", "at": [-540, 0]},
    "tip_l": {"parent": "arm_l", "at": [0, 540]},
    "arm_r": {"parent": "root", "at": [540, 0], "mirror": true},
    "tip_r": {"parent": "arm_r", "at": [0, 540]}
  },
  "slots": {"eyes": {"bone": "root", "sheet": "scenes/common/baby/eyes", "picture": "open"}},
  "clips": {
    "lift": {"arm_l.turn": 90},
    "slide": {"root.x": "1 540 linear"}
  },
  "animations": {"a": {"length": 1}, "b": {"length": 1}, "c": {"length": 1}}
})";

class SkeletonTest : public EngineTest {
protected:
    /// The small rig above, extended by these sections.
    static std::shared_ptr<const SkeletonData> Extend(const std::string& sections) {
        // The reader is asked for files by name: first for act, then for the rig that act extends.
        // Both are served from memory, and the names passed on are those that error messages
        // carry.
        return std::make_shared<SkeletonData>(ReadSkeleton("act", [&](std::string_view file) {
            const std::string act = R"({"extends": "rig", )" + sections + "}";
            return Assets::ParseJson(file == "rig.skeleton.json" ? kRig : act, file);
        }));
    }

    void Load(const std::string& sections = R"("clips": {})") {
        skeleton = SceneObject::Create("Puppet")->Add<SkeletonAnimation>();
        skeleton->SetData(Extend(sections));
        // These handlers are added before any that a test adds, so an event is written down before
        // a test's own handler can change the queue.
        skeleton->started.Add(
            [this](const SkeletonEntry& entry) { events.push_back("start " + entry.name); });
        skeleton->completed.Add([this](const SkeletonEntry& entry) {
            // The plus tells that another entry was already waiting when this one ended.
            events.push_back("end " + entry.name + (entry.hasNext ? "+" : ""));
        });
    }

    Ref<SceneObject> Follow(const std::string& bone) {
        // The follower is a child of the puppet, which stays at the origin, so its world position
        // is the bone's.
        const Ref<SceneObject> follower = SceneObject::Create(bone, &skeleton->Object());
        follower->Add<BoneFollower>()->boneName = bone;
        return follower;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Ref<SkeletonAnimation> skeleton;
    std::vector<std::string> events;
};

TEST_F(SkeletonTest, PlaysItsQueueInOrder) {
    Load();
    // With nothing playing, an added animation starts within the call, before any frame.
    skeleton->AddAnimation("a", false);
    skeleton->AddAnimation("b", false);
    EXPECT_THAT(TakeEvents(), ElementsAre("start a"));
    Run(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("end a+", "start b"));
    // An ended animation without a successor stays the current one and reports its end once,
    // however long it stands.
    Run(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("end b"));
    EXPECT_EQ(skeleton->CurrentAnimation(), "b");

    skeleton->AddAnimation("c", false);
    EXPECT_THAT(TakeEvents(), ElementsAre("start c"));
}

TEST_F(SkeletonTest, SettingDropsWhatPlaysAndWhatIsQueued) {
    Load();
    skeleton->SetAnimation("a", false);
    skeleton->AddAnimation("b", false);
    Run(0.9f);
    skeleton->SetAnimation("c", false);
    // A name that cannot be played is logged and changes nothing: c goes on and ends.
    skeleton->SetAnimation("lift", false);  // only a clip
    Run(3);
    EXPECT_THAT(events, ElementsAre("start a", "start c", "end c"));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Puppet: no animation \"lift\"")));
}

TEST_F(SkeletonTest, ALoopCompletesEveryCycleAndYieldsAtTheEndOfOne) {
    Load();
    skeleton->timeScale = 10;
    skeleton->SetAnimation("a", true);
    // 0.25 seconds at tenfold speed are 2.5 cycles, so one frame reports two ends.
    Step(0.25f);
    skeleton->AddAnimation("b", true);
    EXPECT_THAT(TakeEvents(), ElementsAre("start a", "end a", "end a"));
    // 1.6 seconds more lead from 2.5 to 4.1. The loop gives way at 3, and b gets the remaining
    // 1.1, enough to start and to end once.
    Step(0.16f);
    EXPECT_THAT(TakeEvents(), ElementsAre("end a+", "start b", "end b"));
}

TEST_F(SkeletonTest, HandlersMaySetAndAdd) {
    Load();
    bool sawItsSuccessor = false;
    skeleton->completed.Add([&](const SkeletonEntry& entry) {
        if (entry.name == "a") {
            // Set from within the end of a, this also drops the second a that was queued.
            skeleton->SetAnimation("b", false);
        } else if (entry.name == "b") {
            skeleton->AddAnimation("c", false);
            // The entry shows the queue as it is now, so it sees the c added one line above. The
            // fixture had already noted "end b" without a plus.
            sawItsSuccessor = entry.hasNext;
        }
    });
    skeleton->SetAnimation("a", true);
    skeleton->AddAnimation("a", true);
    Run(4);
    EXPECT_THAT(events, ElementsAre("start a", "end a+", "start b", "end b", "start c", "end c"));
    EXPECT_TRUE(sawItsSuccessor);
}

TEST_F(SkeletonTest, WaitsWhileInactive) {
    Load();
    skeleton->Object().SetActive(false);
    skeleton->SetAnimation("a", false);
    // The two seconds must not count. After activation 0.9 seconds are too few for the length of
    // 1, and 0.2 more are enough.
    Run(2);
    skeleton->Object().SetActive(true);
    Run(0.9f);
    EXPECT_THAT(events, ElementsAre("start a"));
    Run(0.2f);
    EXPECT_THAT(events, ElementsAre("start a", "end a"));
}

TEST_F(SkeletonTest, KeysAndClipsPlaceTheBones) {
    // Unposed, tip_l is at (-1, -1) and tip_r at (1, -1). The eased key is halfway at time 1, and
    // 0.5 squared gives 0.25 of a unit downwards. A turn of 90 swings tip_l out to (-2, 0), and
    // the mirrored right arm swings the other way to (2, 0). A stretch of 1.5 makes heights 1.5
    // times and widths 0.5 times as large.
    const struct {
        std::string act;
        float time;
        std::string bone;
        Vec2 expected;
    } cases[] = {
        {R"("root.y": "2 540 easeInQuad")", 1, "root", {0, -0.25f}},
        {R"("root.y": "1 540, 1 0")", 1, "root", {0, 0}},
        {R"("arm_*.turn": 90)", 1, "tip_l", {-2, 0}},
        {R"("arm_*.turn": 90)", 1, "tip_r", {2, 0}},
        {R"("root.stretch": 1.5)", 1, "tip_r", {0.5f, -1.5f}},
        {R"("play": ["slide"], "root.x": 540)", 0.5f, "root", {1.5f, 0}},
        {R"("play": [{"clip": "slide", "at": 1, "speed": 2, "weight": 3}])", 1.25f, "root", {1.5f, 0}},
        {R"("play": ["slide"])", 1.5f, "root", {0, 0}},
        {R"("play": [{"clip": "slide", "until": 3}])", 2.25f, "root", {0.25f, 0}},
        {R"("play": [{"clip": "slide", "mirror": true}])", 0.5f, "root", {-0.5f, 0}},
        {R"("play": [{"clip": "lift", "mirror": true}])", 0, "tip_r", {2, 0}},
        {R"("play": [{"clip": "lift", "at": 1, "fade": 1, "weight": 2}])", 1.5f, "tip_l", {-2, 0}},
        {R"("play": [{"clip": "lift", "until": 1, "fade": 1, "weight": 2}])", 1.5f, "tip_l", {-2, 0}},
        {R"("play": [{"clip": "lift", "until": 1}])", 2, "tip_l", {-1, -1}},
    };
    // Played clips add to the animation's own keys: 0.5 from slide and 1 from root.x make 1.5.
    // With start 1, speed 2 and weight 3, time 1.25 is 0.5 into the clip, and three times 0.5 is
    // 1.5. Without an until the clip plays once and then lets go, and with until 3 it repeats, so
    // 2.25 reads as 0.25. Halfway through a fade of 1, lift counts half: 90 times 2 times 0.5 is
    // 90 again. Mirroring hands the left arm's turn to the right one.
    for (const auto& [act, time, bone, expected] : cases) {
        Load(R"("animations": {"act": {"length": 4, )" + act + "}}");
        const Ref<SceneObject> follower = Follow(bone);
        skeleton->SetAnimation("act", false);
        // Seeking poses the bones and their followers at once, so no Step is needed before the
        // position is read.
        skeleton->Seek(time);
        EXPECT_LT(Distance(Vec2(follower->Position()), expected), 0.001f) << act << " at " << time;
    }
}

TEST_F(SkeletonTest, AFollowerCarriesItsChildrenOnAMirroredBone) {
    Load(R"("animations": {"act": {"length": 1, "arm_r.turn": 90, "arm_r.scale": 2}})");
    const Ref<SceneObject> prop = SceneObject::Create("Prop", Follow("arm_r"));
    prop->SetLocalPosition({0.25f, -1, -0.5f});
    skeleton->SetAnimation("act", false);
    Step();
    // Scaled by 2, the prop's place is (0.5, -2). The turn makes it (-2, -0.5), the mirroring (2,
    // -0.5), and the arm at (1, 0) brings it to (3, -0.5). Depth is neither scaled nor turned.
    EXPECT_LT(Distance(prop->Position(), Vec3(3, -0.5f, -0.5f)), 0.001f);
}

TEST_F(SkeletonTest, BlendsFromWhereItStood) {
    Load(R"("blend": 0.2, "animations": {"aside": {"length": 1, "root.x": 540}})");
    const Ref<SceneObject> root = Follow("root");
    skeleton->SetAnimation("aside", true);
    Step();
    // The first animation has nothing to blend from and shows its full pose at once.
    EXPECT_FLOAT_EQ(root->Position().x, 1);
    skeleton->SetAnimation("a", false);
    // No frame has shown a, so the blend must still begin at 1, where the root was last seen. Half
    // of the 0.2 seconds then gives 0.5.
    skeleton->SetAnimation("b", false);
    Step(0.1f);
    EXPECT_NEAR(root->Position().x, 0.5f, 0.001f);
    // 0.25 seconds in all are past the blend, so nothing of the old pose may be left.
    Step(0.15f);
    EXPECT_FLOAT_EQ(root->Position().x, 0);
}

TEST_F(SkeletonTest, ALastingPictureReturnsAfterKeys) {
    // Before its first key the animation leaves the slot alone. The key "none" is a picture of its
    // own, whereas "-" gives the slot back to the lasting picture.
    Load(R"("animations": {"act": {"length": 4, "eyes.picture": "1 happy, 2 none, 3 -"}})");
    skeleton->SetSlotPicture("eyes", "wide");
    // An unknown picture is logged, and the slot stays wide.
    skeleton->SetSlotPicture("eyes", "missing");
    EXPECT_EQ(log.TakeFaults().size(), 1u);
    skeleton->SetAnimation("act", false);
    // Each round looks in the middle of a second, at 0.5, 1.5, 2.5 and 3.5, well away from the
    // keys.
    for (const char* expected : {"wide", "happy", "none", "wide"}) {
        Run(0.5f);
        EXPECT_EQ(skeleton->SlotPicture("eyes"), expected);
        Run(0.5f);
    }
}

TEST_F(SkeletonTest, PlaysAnotherFilesAnimationInPlaceOfItsOwn) {
    Load(R"("clips": {"other": {"eyes.picture": "shut"}})");
    // The animation keeps its name but takes its length and keys from the other file: 2 seconds
    // instead of 1, and the picture wink.
    skeleton->ReplaceAnimation("a", Extend(R"("animations": {"a": {"length": 2, "eyes.picture": "wink"}})"));
    // The extra bone makes this another rig, so the replacement is refused and logged.
    skeleton->ReplaceAnimation("b", Extend(R"("bones": {"tail": {}})"));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("not made for this rig")));
    skeleton->SetAnimation("a", false);
    EXPECT_EQ(skeleton->AnimationLength("a"), 2);
    EXPECT_EQ(skeleton->SlotPicture("eyes"), "wink");
}

TEST_F(SkeletonTest, ErrorsNameTheFileAndThePlace) {
    // The messages lead from the section through the entry to the key. The root case fails because
    // tip_l stands after root in the rig, and a bone's parent has to be known before the bone.
    const std::map<std::string, std::string> cases = {
        {R"("bone": {})", "unknown member \"bone\""},
        {R"("bones": {"tail": {"parent": "hip"}})", "bones: tail: no bone \"hip\""},
        {R"("bones": {"root": {"parent": "tip_l"}})", "bones: root: the parent must come first"},
        {R"("bones": {"tail": {"turn": "far"}})", "bones: tail: turn: "},
        {R"("pictures": {"eyes": "cross"})", "pictures: eyes: "},
        {R"("clips": {"x": {"leg.turn": 1}})", "clips: x: leg.turn: no bone \"leg\""},
        {R"("clips": {"x": {"root.spin": 1}})", "clips: x: root.spin: no property"},
        {R"("clips": {"x": {"root.x": "1 2, 0.5 1"}})", "clips: x: root.x: \"0.5 1\" goes back in time"},
        {R"("clips": {"x": {"root.x": "1 2 2 0"}})", "clips: x: root.x: \"1 2 2 0\" is not"},
        {R"("clips": {"x": {"root.x": "1 2 gently"}})", "clips: x: root.x: no ease \"gently\""},
        {R"("clips": {"x": {"eyes.color": "1 red"}})", "clips: x: eyes.color: \"red\" is not a colour"},
        {R"("clips": {"x": {"play": ["y"]}})", "clips: x: play: no clip \"y\""},
        {R"("clips": {"x": {"play": "lift"}})", "clips: x: play: "},
        {R"("clips": {"x": {"play": ["x"]}})", "x: \"x\" plays itself"},
        {R"("animations": {"x": {"play": ["lift"]}})", "x: an animation needs a length"},
    };
    for (const auto& [sections, message] : cases) {
        EXPECT_THAT([&] { Extend(sections); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("act.skeleton.json: " + message)));
    }
    // The reader returns the same text for whatever name it is asked, a file that extends itself.
    // It must end in an error, not in endless reading.
    EXPECT_THROW(ReadSkeleton("x", [](std::string_view) { return Json::Parse(R"({"extends": "x"})"); }),
                 ContentError);
}

TEST_F(SkeletonTest, ATemplateIsCheckedAgainstItsSkeleton) {
    // Parsing alone has to find both mistakes, with no copy made and no animation started. The
    // second lies in a child and is checked against the skeleton above it.
    Templates::Parse(
        R"({"include": "scenes/common/baby/baby", "SkeletonAnimation": {"startAnimation": "fly"}})");
    Templates::Parse(R"({"include": "scenes/common/baby/baby",
                         "children": [{"name": "Tail", "BoneFollower": {"boneName": "tail"}}]})");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("no animation \"fly\""), HasSubstr("bone \"tail\"")));
}

TEST_F(SkeletonTest, OtherSpritesLieBetweenSlotsAndKeysReorderAndTintThem) {
    Load(R"("slots": {"head": {"bone": "root", "layer": 10, "picture": "scenes/common/baby/head/head"}},
            "animations": {"act": {"length": 2, "head.color": "#0000FF", "root.layer": "1 20"}})");
    // On black ground, red in the middle of the picture can come only from the sprite Between,
    // since the head is tinted pure blue.
    SceneObject::Create("Camera")->Add<Camera>()->clearColor = kBlack;
    const Ref<SpriteRenderer> between = SceneObject::Create("Between")->Add<SpriteRenderer>();
    between->sprite = Sprite::Load("scenes/common/baby/head/head");
    // This depth is in front of the head at its first layer and behind it once the key at time 1
    // has raised the root's layer.
    between->Object().SetLocalZ(-0.002f);
    const auto middle = [&] { return Display::Capture().At(options.width / 2, options.height / 2); };

    skeleton->SetAnimation("act", false);
    EXPECT_GT(middle().r, 0.9f);
    skeleton->Seek(1.5f);
    EXPECT_LT(middle().r, 0.1f);
    EXPECT_GT(middle().b, 0.5f);
}

TEST_F(SkeletonTest, AHiddenSkeletonsPagesAreLoadedWithThoseOfItsLevel) {
    SceneObject::Create("Camera")->Add<Camera>();
    const Ref<SceneObject> level = Make(R"({"name": "Level", "children": [
        {"name": "Baby", "active": false, "include": "scenes/common/baby/baby"}]})");
    // Uploads whatever is already visible, so that the pages counted by the next Draw are those
    // asked for by Preload.
    Display::Draw();
    // The level is passed whole, and the pages of its inactive baby must be included.
    Display::Preload(*level);
    EXPECT_GT(Display::Draw().pagesUploaded, 0);
    level->Find("Baby")->SetActive(true);
    const FrameStats shown = Display::Draw();
    EXPECT_GT(shown.drawCalls, 0);
    EXPECT_EQ(shown.pagesUploaded, 0) << "the baby's page was on the card before the baby showed";
}

TEST_F(SkeletonTest, TheBabyBreathesAndBlinksOnlyWithOpenEyes) {
    const Ref<SceneObject> baby = Instantiate(Templates::Load("scenes/common/baby/baby"));
    skeleton = baby->Get<SkeletonAnimation>();
    std::set<float> heights;
    const auto eyesSeen = [&] {
        std::set<std::string> seen;
        // 660 frames are about 11 seconds, long enough for the eyes to shut and open again.
        for (int frame = 0; frame < 660; ++frame) {
            Step();
            seen.insert(skeleton->SlotPicture("eyes"));
            // Collected over both rounds, so the breathing is measured as the distance between the
            // highest and the lowest place of the head.
            heights.insert(baby->Find("HeadBone")->Position().y);
        }
        return seen;
    };
    EXPECT_THAT(eyesSeen(), ElementsAre("half", "open", "shut"));
    // A lasting picture other than the open eyes must keep the blink from showing at all.
    skeleton->SetSlotPicture("eyes", "happy");
    EXPECT_THAT(eyesSeen(), ElementsAre("happy"));
    EXPECT_GT(*heights.rbegin() - *heights.begin(), 0.005f);
}

TEST_F(SkeletonTest, EverySkeletonAmongTheAssetsLoads) {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.assetsFolder)) {
        const std::string name = file.path().lexically_relative(options.assetsFolder);
        if (name.ends_with(kSkeletonEnding)) {
            // FindData takes the path inside the assets folder without the ending, so both are cut
            // off.
            EXPECT_TRUE(SkeletonAnimation::FindData(name.substr(0, name.size() - kSkeletonEnding.size())))
                << name;
            ++count;
        }
    }
    // Without this the test would also pass in a folder where it found nothing to load.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace kibu
