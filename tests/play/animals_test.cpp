// The savanna, played by touches: the animals, the plants, the bunny and the crab.
#include <utility>

#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/play_test.h"
#include "scenes/games/animals/bg_objects.h"

namespace kibu {
namespace {

class AnimalsTest : public PlayTest {
protected:
    /// Taps twice in a row: the second tap neither sounds nor starts the act again.
    void ExpectOneAct(const char* name, const char* voice) {
        SCOPED_TRACE(name);
        constexpr float kPause = 0.5f;
        const Ref<SkeletonAnimation> rig = Find<SkeletonAnimation>(name);
        // Drops the sounds heard so far, so that the list at the end holds those of this act
        // alone.
        Forget();
        Tap(name);
        Wait(kPause);
        Tap(name);
        EXPECT_EQ(rig->CurrentAnimation(), "Tap");
        // Measured from the first tap: an act of 2 seconds leaves 1.5 after the pause, plus two
        // frames of margin. Had the second tap restarted the act, half a second of it would still
        // be left and "Idle" would not have come.
        Wait(rig->AnimationLength("Tap") - kPause + 2 * kFrame);
        EXPECT_EQ(rig->CurrentAnimation(), "Idle");
        EXPECT_THAT(Sounds(), testing::ElementsAre(testing::HasSubstr(voice)));
    }

    /// Whether that object turns or moves within a moment.
    bool Stirs(const Ref<SceneObject>& object) {
        // Position and angle are compared exactly, so the slightest change counts as stirring.
        const auto pose = [&] { return std::pair(object->LocalPosition(), object->LocalAngle()); };
        const auto before = pose();
        return WaitUntil([&] { return pose() != before; }, 0.2f);
    }
};

TEST_F(AnimalsTest, EachAnimalAnswersAgainOnceItsActIsOverOnTheNarrowestScreen) {
    const std::pair<const char*, const char*> voices[] = {
        {"Elephant", "Game5_Elephant"}, {"Hyena", "Game5_Hiena"},   {"Boar", "Game5_Kaban"},
        {"Lion", "Game5_Lion"},         {"Monkey", "Game5_Monkey"}, {"Owl", "Game5_Owl"},
        {"Parrot", "Game5_Parrot"},     {"Zebra", "Game5_Zebra"},   {"Bunny", "Jump"}};
    // The size has to be set before Start, which opens the level with these options.
    options.width = 1024;
    options.height = 768;
    Start(LEVEL_TYPE::Game_Animals);
    for (const auto& [name, voice] : voices) {
        ExpectOneAct(name, voice);
        // The second round fails if an animal stays deaf after its first act.
        ExpectOneAct(name, voice);
    }
}

TEST_F(AnimalsTest, PlantsSwayByThemselvesAndRustleAtEveryTap) {
    Start(LEVEL_TYPE::Game_Animals);
    const auto plants = FindAll<Game5_BgObjects>();
    // With no plants the loop below would check nothing and still pass.
    ASSERT_FALSE(plants.empty());
    for (const auto& plant : plants) {
        EXPECT_TRUE(Stirs(Find(plant->Object().Name() + "/Sway"))) << plant->Object().Name();
    }
    // Two taps with no wait between them: unlike the animals, a plant sounds again while still
    // rustling.
    Tap("GrassMiddle");
    Tap("GrassMiddle");
    EXPECT_EQ(Heard("Game5_BgLeaf"), 2);
}

TEST_F(AnimalsTest, OneTapSetsTheCrabGoingAndTheNextStopsIt) {
    Start(LEVEL_TYPE::Game_Animals);
    const Ref<ParticleSystem> bubbles = Find<ParticleSystem>("Crab");
    // The first entry is the state before any tap; the tap at the end of each round leads to the
    // next entry.
    for (const bool isGoing : {false, true, false, true}) {
        // After a stop this leaves time for the bubbles already in the water to vanish; the count
        // has to be back at 0.
        Wait(2);
        EXPECT_EQ(bubbles->ParticleCount() > 0, isGoing);
        EXPECT_EQ(Stirs(Find("Crab/Scuttle")), isGoing);
        EXPECT_EQ(Stirs(Find("Crab/LeftClaw")), isGoing);
        Tap("Crab");
    }
}

TEST_F(AnimalsTest, TheChildComesFromTheGamesAndCanLeaveInTheMiddleOfAnAct) {
    Start(LEVEL_TYPE::GameSelect);
    WaitForTouchable("BtnAnimals");
    Tap("BtnAnimals");
    WaitForLevel(LEVEL_TYPE::Game_Animals);
    WaitForTouchable("BtnBack");
    Tap("Lion");
    // Follows the lion's tap at once, while its act is still running.
    Tap("BtnBack");
    WaitForLevel(LEVEL_TYPE::GameSelect);
    // The level counts as left in good order once its button can be touched again.
    WaitForTouchable("BtnAnimals");
}

}  // namespace
}  // namespace kibu
