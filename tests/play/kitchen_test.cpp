// The kitchen, played by touches.
#include "framework/sound/audio_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "play/play_test.h"
#include "scenes/rooms/kitchen/character.h"
#include "scenes/rooms/kitchen/napkin.h"
#include "scenes/rooms/kitchen/table.h"

namespace kibu {
namespace {

class KitchenTest : public PlayTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Kitchen); }

    static int Dirt() { return Find<Kitchen_Character>()->DirtyCount(); }
    static std::string Animation() { return Find<SkeletonAnimation>("Baby")->CurrentAnimation(); }
    static std::string DirtShown() { return Find<SkeletonAnimation>("Baby")->SlotPicture("dirt"); }
    static std::string Picture(std::string_view name) { return Find<SpriteRenderer>(name)->sprite->Name(); }
    static bool HasFood() { return Find<Kitchen_TableController>()->HasFood(); }
    static bool IsHandOn() { return Find<TutorialFinger>()->IsShow(); }
    static bool IsRubbingHeard() {
        return AudioController::instance->IsSoundPlay(SOUND_TYPE::kitchen_napkin_clear);
    }
    // Depth is dropped, so two things that cover each other on screen count as being at the same
    // place.
    static float Apart(std::string_view a, std::string_view b) {
        return Distance(Vec2(Find(a)->Position()), Vec2(Find(b)->Position()));
    }

    void Feed(const char* food, int bites) {
        for (int i = 0; i < bites; ++i) {
            Drag(food, "Mouth", 0.2f);
        }
    }

    void WipeClean() {
        Down("Napkinbox");
        Move("Mouth", 0.1f);
        // One step of dirt takes about a second of wiping, so the dirtiest face seen in these
        // tests, 3, needs about 3 of the 3.5 seconds. The finger stays down until then.
        ASSERT_TRUE(WaitUntil([] { return Dirt() == 0; }, 3.5f));
        Up();
    }

    void WaitForWish() {
        ASSERT_TRUE(WaitUntil([] { return Animation() == "kitchen_desire"; }));
    }

    /// Watches the hand's next gesture.
    void ExpectHandDrags(std::string_view from, std::string_view to) {
        constexpr float kNear = 0.01f;
        // The start is checked as soon as the hand shows, before it has moved off; only the far
        // end of the gesture is waited for.
        ASSERT_TRUE(WaitUntil(IsHandOn));
        EXPECT_LT(Apart("Finger", from), kNear) << from;
        EXPECT_TRUE(WaitUntil([&] { return Apart("Finger", to) < kNear; }, 4)) << to;
    }
};

TEST_F(KitchenTest, SheEatsAllFourFoodsIsWipedCleanAndRests) {
    Drag("TrayApple", "Place");
    Feed("TableApple", 2);
    EXPECT_EQ(Picture("TableApple"), "apple_2");
    EXPECT_EQ(Animation(), "kitchen_chew");
    Feed("TableApple", 1);
    EXPECT_FALSE(HasFood());

    Tap("TrayMilk");  // where a food is let go does not matter
    Tap("TableMilk");
    EXPECT_EQ(Animation(), "kitchen_drink_milk");
    EXPECT_EQ(Dirt(), 0);

    Drag("TrayPorridge", "Place");
    // Pressing the plate picks up the spoon: the spoon follows the finger, already full, while the
    // plate stays where it is.
    Down("Plate");
    Move("Mouth", 0.3f);
    EXPECT_EQ(Picture("SpoonPicture"), "spoon_full");
    EXPECT_LT(Apart("SpoonPicture", "Mouth"), 0.02f);
    EXPECT_LT(Apart("Plate", "TablePorridge"), 0.001f);
    Up();
    // The Up above was the first spoonful. Two of these three drags are full, which makes the
    // three eat_porridge sounds counted below.
    Feed("Spoon", 3);  // the last one is empty
    EXPECT_FALSE(HasFood());
    EXPECT_EQ(Dirt(), 3);
    WipeClean();

    Drag("TrayCake", "Place");
    Feed("TableCake", 3);
    EXPECT_EQ(Animation(), "kitchen_chew_d3");
    // The third bite uses the cake up, so it can no longer be touched although she is still
    // chewing.
    EXPECT_FALSE(IsTouchable("TableCake"));
    EXPECT_TRUE(WaitUntil([] { return Animation() == "kitchen_happy_eat_d3"; }, 2));
    WipeClean();

    for (const auto& [sound, times] :
         {std::pair{"eat_apple", 3}, {"drink_milk", 1}, {"eat_porridge", 3}, {"eat_cake", 3}}) {
        // Nothing calls Forget in this test, so the counts cover all the meals from the start.
        EXPECT_EQ(Heard(sound), times) << sound;
    }
    // The wait is meant to run out: it watches the full ten seconds and fails as soon as she
    // leaves her idle animation or the hand appears.
    EXPECT_FALSE(WaitUntil([] { return Animation() != "kitchen_idle" || IsHandOn(); }, 10));
    EXPECT_EQ(DirtShown(), "none");

    Tap("BtnBack");
    WaitForLevel(LEVEL_TYPE::Start);
}

TEST_F(KitchenTest, ADirtyFaceRefusesTheTrayUntilItIsWiped) {
    Tap("TrayCake");
    // Two of the three bites leave a cake unfinished on the table and the dirt at 2, and both are
    // needed below.
    Feed("TableCake", 2);
    const Vec3 onTray = Find("TrayApple")->Position();
    Drag("TrayApple", "Place");
    EXPECT_LT(Length(Find("TrayApple")->Position() - onTray), 0.001f);

    WaitForWish();
    EXPECT_EQ(Picture("Ico"), "icon_naplinbox");
    EXPECT_EQ(DirtShown(), "d2");
    ExpectHandDrags("NapkinTip", "Mouth");

    // The second of wiping is counted on the face alone, and may come in parts.
    Down("Napkinbox");
    Move("Mouth", 0.05f);
    Wait(0.6f);
    Move("Stool", 0.05f);
    // If the time away from the face counted, the dirt would have dropped by now. Only 0.6 seconds
    // count, and the next 0.5 take the sum past one second, so clean_2 turns into clean_1.
    Wait(2);
    EXPECT_EQ(Animation(), "kitchen_clean_2");
    // The sound belongs to the held napkin: it goes on away from the face and stops when the
    // finger is lifted.
    EXPECT_TRUE(IsRubbingHeard());
    Move("Mouth", 0.05f);
    Wait(0.5f);
    EXPECT_EQ(Animation(), "kitchen_clean_1");
    EXPECT_LT(Find<SpriteRenderer>("Napkin")->color.b, 0.75f);
    // Together with the 0.6 and 0.5 before, this passes the two seconds that two steps of dirt
    // need, so the tray accepts the next tap.
    Wait(1);
    Up();
    EXPECT_FALSE(IsRubbingHeard());

    Tap("TrayApple");  // it takes the place of the unfinished cake
    EXPECT_TRUE(IsTouchable("TableApple"));
    EXPECT_FALSE(Find<Kitchen_TableFood_Cake>());
}

TEST_F(KitchenTest, ANapkinStaysWhiteOnACleanFaceAndFliesAsItIsThrown) {
    const std::string box = Picture("Napkinbox");
    Down("Napkinbox");
    EXPECT_NE(Picture("Napkinbox"), box);
    Move("Mouth", 0.2f);
    Wait(1);
    EXPECT_EQ(Find<SpriteRenderer>("Napkin")->color.b, 1);
    // The finger is lifted straight after this move, so the napkin leaves with its speed and spin.
    Move("Well1", 0.2f);
    Up();

    const Ref<Body> napkin = Find<Body>("Napkin");
    EXPECT_GT(napkin->velocity.x, 0);
    EXPECT_GT(napkin->velocity.y, 0);
    EXPECT_GT(napkin->angularVelocity, 0);
    // The reference turns null when the napkin is destroyed, so this waits for it to be removed.
    EXPECT_TRUE(WaitUntil([&] { return !napkin; }, 3));

    // One let go where it was pulled out only drops.
    Down("Napkinbox");
    // Holding still lets the finger's speed die away, so the napkin gets no sideways speed or
    // spin. Its fall speed is left unchecked.
    Wait(0.5f);
    Up();
    const Ref<Body> dropped = Find<Body>("Napkin");
    EXPECT_EQ(dropped->velocity.x, 0);
    EXPECT_EQ(dropped->angularVelocity, 0);
    EXPECT_TRUE(WaitUntil([&] { return !dropped; }, 5));
}

TEST_F(KitchenTest, TheBubbleAndTheHandAskForWhatIsLeft) {
    // Each food takes the place of the one before, so only the milk is on the table at the end.
    for (const char* food : {"TrayCake", "TrayPorridge", "TrayMilk"}) {
        Tap(food);
    }
    WaitForWish();
    EXPECT_EQ(Picture("Ico"), "icon_kitchen_milk");
    ExpectHandDrags("TableMilk", "Mouth");

    Tap("TableMilk");
    WaitForWish();
    EXPECT_EQ(Picture("Ico"), "icon_apple");
    // The table is empty now, so the gesture starts at the tray. The apple is the one food not
    // taken from it so far.
    ExpectHandDrags("TrayApple", "Place");
}

TEST_F(KitchenTest, TheHandLeavesAFoodThatIsUsedUpWhileHeld) {
    // The order matters: letting go of the milk on the tray puts it on the table, where the second
    // pass drinks it. Both times the hand must be gone at once, without a wait.
    for (const char* food : {"TrayMilk", "TableMilk"}) {
        Down(food);
        ASSERT_TRUE(WaitUntil(IsHandOn));
        Up();
        EXPECT_FALSE(IsHandOn()) << food;
    }
}

}  // namespace
}  // namespace kibu
