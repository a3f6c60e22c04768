// Cats in castles, played by touches.
#include <set>

#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/scored_game_test.h"
#include "scenes/games/cats/castle.h"
#include "scenes/games/cats/cat.h"
#include "scenes/games/cats/point.h"

namespace kibu {
namespace {

using enum ANIMATION_STATE;

class CatsTest : public TimedGameTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Game_Cats); }

    // Waits until one of the cats is in the given state and returns it. The cats are collected
    // once, before the wait, and their states are polled. It throws instead of asserting, since a
    // fatal assertion cannot be used in a function that returns a value.
    Ref<Game7_Cat> WaitForCat(ANIMATION_STATE state) {
        const auto cats = FindAll<Game7_Cat>();
        const auto isReady = [&](const auto& cat) { return cat->AnimState() == state; };
        if (!WaitUntil([&] { return std::ranges::any_of(cats, isReady); })) {
            throw PlayError("no cat came");
        }
        // No frame passes between the wait and this search, so the cat that ended the wait still
        // matches and the result is never the end iterator.
        return *std::ranges::find_if(cats, isReady);
    }

    void Catch() {
        Tap(WaitForCat(show)->Object().Find("HeadArea"));
        Step();
    }
};

TEST_F(CatsTest, CatchingScoresAndEarnsTimeUntilThePopup) {
    int bonusAt = 0;
    // The clock otherwise runs down, so a higher value after a catch means that the catch earned
    // time. If the 12th catch does, `bonusAt` becomes 12 and the loop ends; if none has by a score
    // of 20, it stays 0 and the lower bound below fails.
    while (bonusAt == 0 && Score() < 20) {
        WaitForCat(show);
        // The cat is awaited before the clock is read, so that the time spent waiting does not
        // hide the bonus.
        const float before = TimeLeft();
        Catch();
        bonusAt = TimeLeft() > before ? Score() : 0;
    }
    EXPECT_GE(bonusAt, 10);
    EXPECT_LE(bonusAt, 19);
    EXPECT_EQ(Heard("Cat_Tap"), Score());
    EXPECT_EQ(Heard("Cat_Meow"), Score());
    // Cats that went back uncaught were heard too, so this is a lower bound and not an equality.
    EXPECT_GE(Heard("Cat_Show"), Score());
    EXPECT_EQ(Result(70), std::to_string(bonusAt));

    Replay();
    EXPECT_EQ(Score(), 0);
    Catch();
    LeaveOnTheClock(0.5f);
    EXPECT_EQ(Result(), "1");
    LeaveBy("Btn_Games");
}

TEST_F(CatsTest, OnlyACatThatIsFullyOutIsCaughtAndOnlyOnce) {
    const Ref<Game7_Cat> cat = WaitForCat(show_progress);
    const Ref<SceneObject> window = cat->Object().Parent();
    const Ref<SceneObject> head = cat->Object().Find("HeadArea");
    Wait(0.25f);
    Tap(head);
    // The state shows two things: the tap did not catch the cat, and it came while the cat was
    // still on its way out.
    ASSERT_EQ(cat->AnimState(), show_progress);
    ASSERT_TRUE(WaitUntil([&] { return cat->AnimState() == show; }));

    Forget();
    const auto touchables = Touchables();
    // The window's touchable area is looked up so that the tap can land just inside its corner,
    // away from the head.
    const Rect area = std::ranges::find(touchables, window, &Touchable::object)->area;
    Tap(area.Min() + Vec2(2));  // the window, beside the cat
    EXPECT_EQ(cat->AnimState(), show);
    EXPECT_EQ(Heard("Castle"), 0);
    EXPECT_EQ(Score(), 0);

    // The second tap comes while the cat is already hiding, so the score stays at 1.
    Tap(head);
    Tap(head);
    EXPECT_EQ(cat->AnimState(), hide_progress);
    EXPECT_EQ(Score(), 1);
}

TEST_F(CatsTest, ACatThatIsOutAtTheTimeOutCompletesNothingAgain) {
    WaitForCat(show_progress);
    LeaveOnTheClock(0.1f);
    Wait(0.3f);
    int completions = 0;
    for (const Ref<Game7_Castle>& castle : FindAll<Game7_Castle>()) {
        ASSERT_TRUE(castle->IsComplete());
        // The castle is complete by now, so replacing its callback makes the counter see later
        // completions alone. The wait below gives a cat that was out at the end time to cause one.
        castle->OnCastle_Complete = [&](Ref<Game7_Point>) { ++completions; };
    }
    Forget();
    Wait(7);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Heard("Cat_Show"), 0);
    LeaveBy("Btn_Games");
}

TEST_F(CatsTest, NoMaskUncoversARestingCat) {
    const auto windows = FindAll<Game7_Point>();
    std::set<std::string> coats;
    // Runs after each frame of the wait. A failed assertion in here leaves this call only, not the
    // test, so the following frames are checked too.
    afterFrame = [&] {
        for (const Ref<Game7_Cat>& cat : FindAll<Game7_Cat>()) {
            for (const auto& skin : cat->Object().GetAllInTree<SkeletonAnimation>()) {
                if (!skin->IsActiveAndEnabled() || cat->AnimState() != hide) {
                    continue;
                }
                coats.insert(skin->Name());
                for (const Ref<Game7_Point>& window : windows) {
                    const Ref<SpriteMask> mask = window->Object().Find("Mask")->Get<SpriteMask>();
                    // The sprite's bounds are in the mask's own space; they are taken to the world
                    // to be compared with the bounds of the skin.
                    const Rect shown = mask->Object().ToWorld().Bounds(mask->sprite->Bounds());
                    ASSERT_FALSE(mask->IsActiveAndEnabled() && shown.Overlaps(skin->Bounds()))
                        << window->Object().Path() << " shows " << skin->Object().Path();
                }
            }
        }
    };
    Wait(30);
    // At least four differently named skins must have been met at rest, otherwise the check above
    // could pass with little or nothing to look at.
    EXPECT_GT(coats.size(), 3);
}

TEST_F(CatsTest, CastlesAndDecorationsAnswerATap) {
    const std::pair<const char*, const char*> cases[] = {{"CastleLeft", "Castle_Left"},
                                                         {"CastleCenter", "Castle_Center"},
                                                         {"CastleRight", "Castle_Right"},
                                                         {"Threads", "BgThread"},
                                                         {"Mouse", "BgMouse"},
                                                         {"Dish", "BgDish"},
                                                         {"Vase", "CommonBg_Picture"}};
    for (const auto& [thing, sound] : cases) {
        Tap(thing);
        Step();
        EXPECT_EQ(Heard(sound), 1) << thing;
    }
    // Lets the wobble from the loop's tap end. Of the next two taps the first is heard and the
    // second is not, which with the loop's one makes two.
    Wait(1);
    Tap("CastleLeft");
    Tap("CastleLeft");  // it still wobbles
    Step();
    EXPECT_EQ(Heard("Castle_Left"), 2);
}

TEST_F(CatsTest, LeavingJustBeforeTheTimeOutLeavesTheNextLevelTouchable) {
    WaitForCat(show);
    LeaveOnTheClock(0.6f);
    LeaveBy("BtnBack");
}

}  // namespace
}  // namespace kibu
