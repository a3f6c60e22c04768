// The title menu, the hub and the game selection, played by touch.
#include <utility>
#include <vector>

#include "framework/flow/level_manager.h"
#include "framework/widgets/mound.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/play_test.h"
#include "scenes/front/game_select.h"

namespace kibu {
namespace {

using Destination = std::pair<const char*, LEVEL_TYPE>;

class FrontTest : public PlayTest {
protected:
    // Waits first, so a test can press a button right after a level change or while a dialog is
    // still opening.
    void Press(const std::string& button) {
        WaitForTouchable(button);
        Tap(button);
    }

    static std::string Act() { return Find<SkeletonAnimation>("Baby")->CurrentAnimation(); }
    bool WaitForAct(std::string_view name) {
        return WaitUntil([name] { return Act() == name; });
    }
    // Static and without parameters, like the next one, so that both can be passed to `WaitUntil`
    // by name and put in a list.
    static bool IsThinking() { return Find<Mound_Bubble>("Cloud")->IsShow(); }
    static bool IsHandShown() { return Find("Glove")->IsActiveInHierarchy(); }
};

TEST_F(FrontTest, TheMenuMusicPlaysOnUntilTheGameSelection) {
    Start();
    Press("BtnPlay");
    WaitForLevel(LEVEL_TYPE::Start);
    Press("BtnBack");
    WaitForLevel(LEVEL_TYPE::Menu);
    Press("BtnPlay");
    WaitForLevel(LEVEL_TYPE::Start);
    // The way through the menu, the hub, the menu and the hub again has started the music once; a
    // restart at any of these changes would raise the count. Coming back from the game selection,
    // which has its own music, starts it a second time.
    EXPECT_EQ(Heard("Music/menu"), 1);

    Press("BtnGame");
    WaitForLevel(LEVEL_TYPE::GameSelect);
    EXPECT_EQ(Heard("Music/gameroom"), 1);
    Press("BtnBack");
    WaitForLevel(LEVEL_TYPE::Start);
    EXPECT_EQ(Heard("Music/menu"), 2);
}

TEST_F(FrontTest, TheHubLeadsToEveryRoomAndBack) {
    Start(LEVEL_TYPE::Start);
    // The first entry names its type, which lets the others be written as bare braces.
    for (const auto& [button, level] : {Destination{"BtnKichen", LEVEL_TYPE::Kitchen},
                                        {"BtnGameroom", LEVEL_TYPE::Gameroom},
                                        {"BtnBathroom", LEVEL_TYPE::Bathroom},
                                        {"BtnBedroom", LEVEL_TYPE::Bedroom}}) {
        SCOPED_TRACE(button);
        Press(button);
        WaitForLevel(level);
        Press("BtnBack");
        WaitForLevel(LEVEL_TYPE::Start);
    }
}

TEST_F(FrontTest, TheSelectionLeadsToEveryGameOnTheNarrowestScreen) {
    // The size is set before the start below, so that the app comes up with it.
    options.width = 1024;
    options.height = 768;
    using enum LEVEL_TYPE;
    for (const auto& [button, level] : {Destination{"BtnBalloons", Game_Balloons},
                                        {"BtnAnimals", Game_Animals},
                                        {"BtnCats", Game_Cats},
                                        {"BtnMemory", Game_Memory},
                                        {"BtnSortByColor", Game_SortByColor},
                                        {"BtnSortBySize", Game_SortBySize},
                                        {"BtnUnicorn", Game_Unicorn},
                                        {"BtnSpace", Game_Space},
                                        {"BtnRunner", Game_Runner},
                                        {"BtnJump", Game_Jump}}) {
        SCOPED_TRACE(button);
        // The qualified name is needed: `using enum` brings the enumerator `Start` into this
        // function, where it hides the method of the same name.
        Driver::Start(GameSelect);  // afresh, since the arcade games have no way back but their end
        Press(button);
        WaitForLevel(level);
        Stop();
    }
}

TEST_F(FrontTest, AListedGameWithoutAWindowGetsOneThatOpensIt) {
    // The kitchen stands in for a new game: its folder has no picture for the window yet.
    std::vector<LevelInfo> levels(kLevels.begin(), kLevels.end());
    levels.push_back(
        {LEVEL_TYPE::Kitchen, "Kitchen", "scenes/rooms/kitchen/level", LEVEL_TYPE::GameSelect, "BtnNew"});
    GameSelect_General::levels = levels;
    // Declared after the vector, so it is destroyed first and puts the real list back while the
    // vector still exists, also when the test ends early. Other tests would otherwise see the
    // additional game.
    struct Restore {
        ~Restore() { GameSelect_General::levels = kLevels; }
    } restore;
    LogCapture log;
    options.width = 1024;
    options.height = 768;

    Start(LEVEL_TYPE::GameSelect);
    Press("BtnNew");
    WaitForLevel(LEVEL_TYPE::Kitchen);
    // The missing picture is logged, yet the window was there to be pressed and opened its level.
    EXPECT_TRUE(log.Contains("no picture scenes/rooms/kitchen/door for the window of Kitchen"));
}

TEST(GameSelectRoom, AWindowGoesToTheFirstFreePlaceFromTheTopLeft) {
    const Rect area = Rect::Between({-1, -1}, {1, 1});
    // A window keeps the gap of 0.05 to the area's edge as well: with radius 0.2 the first place
    // is 0.25 in from the corner, at (-0.75, 0.75). With the corner taken, the centres must be 0.5
    // + 0.2 + 0.05 = 0.75 apart; at the same height, 0.25 below the corner, that takes √(0.75² -
    // 0.25²) ≈ 0.71 sideways, so x is about -0.29. The window of radius 1.5 would need 1.75, and
    // the farthest place is some 1.06 away. A radius of 1.1 exceeds the area's half width of 1.
    const struct {
        const char* what;
        std::vector<GameSelect_Circle> taken;
        float radius;
        std::optional<Vec2> place;
    } cases[]{
        {"an empty area", {}, 0.2f, Vec2{-0.75f, 0.75f}},
        {"its corner taken", {{{-1, 1}, 0.5f}}, 0.2f, Vec2{-0.29f, 0.75f}},
        {"one window filling it", {{{0, 0}, 1.5f}}, 0.2f, std::nullopt},
        {"too wide for it", {}, 1.1f, std::nullopt},
    };
    for (const auto& [what, taken, radius, place] : cases) {
        SCOPED_TRACE(what);
        const std::optional<Vec2> found = GameSelect_FindRoom(taken, area, radius, 0.05f);
        // Fatal, because the lines below read `found` whenever a place is expected.
        ASSERT_EQ(found.has_value(), place.has_value());
        if (place) {
            EXPECT_NEAR(found->x, place->x, 0.011f);
            EXPECT_NEAR(found->y, place->y, 0.011f);
            for (const GameSelect_Circle& other : taken) {
                EXPECT_GE(Distance(*found, other.center), other.radius + radius + 0.05f);
            }
        }
    }
}

TEST_F(FrontTest, TheMenuQuitsOnlyOnYes) {
    Start();
    Press("BtnBack");
    WaitForTouchable("ButLaiter");
    // The open dialog has to keep touches from the menu behind it; the button that declines gives
    // them back.
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Press("ButLaiter");
    WaitForTouchable("BtnPlay");

    Press("BtnBack");
    Press("ButQuit");
    EXPECT_TRUE(WaitUntil([this] { return HasQuit(); }));
}

TEST_F(FrontTest, TouchComesBackWhenTheQuitDialogOutlivesTheMenu) {
    Start();
    Press("BtnBack");
    WaitForTouchable("ButLaiter");
    // The level is changed from code, as the dialog keeps the menu's own buttons out of reach. The
    // dialog is then closed in the hub, and the hub's button must answer.
    GameMainClass::instance->SetLevelNext();
    WaitForLevel(LEVEL_TYPE::Start);

    Press("ButLaiter");
    Press("BtnGame");
    WaitForLevel(LEVEL_TYPE::GameSelect);
}

TEST_F(FrontTest, TheGameTakesNoTouchesWhileTheKitCoversIt) {
    Start(LEVEL_TYPE::Start);
    // The same point is tapped with the kit on and with it off, so that the kit is the one
    // difference between the two taps.
    const Vec2 head = Place("Head").Point();
    LevelManager::menuCallbacks->SetKibuViewOn();
    Tap(head);
    EXPECT_EQ(Act(), "start_idle");
    LevelManager::menuCallbacks->SetKibuViewOff();
    Tap(head);
    EXPECT_EQ(Act(), "start_head");
}

TEST_F(FrontTest, LeftAloneSheCallsThenTheHandPointsThenSheDaydreams) {
    Start(LEVEL_TYPE::Start);
    // The second round shows that the cycle starts over. The sounds are not forgotten in between,
    // so their counts equal the round's number.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(WaitForAct("waiting"));
        Wait(1);
        EXPECT_EQ(Heard("waiting"), round);
        EXPECT_FALSE(IsHandShown());
        EXPECT_FALSE(IsThinking());

        ASSERT_TRUE(WaitUntil(IsHandShown));
        EXPECT_EQ(Act(), "start_idle");

        ASSERT_TRUE(WaitUntil(IsThinking));
        EXPECT_EQ(Act(), "start_desire");
        EXPECT_FALSE(IsHandShown());
        EXPECT_EQ(Heard("desire"), round);
    }
}

TEST_F(FrontTest, EachPartOfHerAnswersOnceWhileItsActPlays) {
    Start(LEVEL_TYPE::Start);
    const std::pair<const char*, std::string> parts[] = {
        {"Tummy", "body"},   {"Head", "head"},      {"Bow", "bow"},      {"LeftHand", "hand"},
        {"LeftFoot", "leg"}, {"RightHand", "hand"}, {"RightFoot", "leg"}};
    for (const auto& [part, act] : parts) {
        SCOPED_TRACE(part);
        // Both hands share an act and a sound, as do both feet, so the count has to start afresh
        // for each part.
        Forget();
        Tap(part);
        // The second tap falls into the act that the first one began and must not sound again.
        Tap(part);
        EXPECT_EQ(Act(), "start_" + act);
        EXPECT_EQ(Heard("start/" + act), 1);
        ASSERT_TRUE(WaitForAct("start_idle"));
        Wait(0.3f);
    }
    Tap("RightFoot");
    EXPECT_EQ(Act(), "start_leg");
    // Another part does interrupt: the head's act replaces the foot's without waiting for its end.
    Tap("Head");
    EXPECT_EQ(Act(), "start_head");
}

TEST_F(FrontTest, ATapEndsTheHintAndTheDaydream) {
    Start(LEVEL_TYPE::Start);
    for (const auto isShown : {IsHandShown, IsThinking}) {
        ASSERT_TRUE(WaitUntil(isShown));
        Tap("Head");
        Wait(1.5f);
        EXPECT_FALSE(isShown());
        // Waits for whatever follows the head's act, so the next line checks that she goes
        // straight to idling.
        EXPECT_TRUE(WaitUntil([] { return Act() != "start_head"; }));
        EXPECT_EQ(Act(), "start_idle");
    }
}

}  // namespace
}  // namespace kibu
