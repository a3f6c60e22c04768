// The whole app in windows of the shapes that it is not laid out for: tall, square and nearly square. It
// stays landscape between bars, and everything is played by touches alone.
#include <tuple>

#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "play/parents_test.h"
#include "scenes/games/memory/card.h"
#include "scenes/games/memory/cards_controller.h"
#include "scenes/rooms/kitchen/table.h"
#include "sdk/api/kibu_main.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

using WindowSize = std::pair<int, int>;

// Holds the steps that both kinds of test share: those that run once for each window size and the
// one that changes the size in mid-play. Press checks the bars before each tap, so every walk
// through the app also tests the layout of the screens that it passes.
class WindowShapes : public ParentsTest {
protected:
    /// Once it can be touched, and no button that can is more than half in a bar.
    void Press(const std::string& button) {
        WaitForTouchable(button);
        ExpectAllOnScreen();
        Tap(button);
    }
    void Press(const std::string& button, LEVEL_TYPE leadsTo) {
        Press(button);
        WaitForLevel(leadsTo);
    }

    /// The point at which a touchable thing is tapped is always on the screen; its middle may not be. Toys
    /// may peep in from the edges and the bar slides in from beside the window, but no button lies in a bar.
    static void ExpectAllOnScreen() {
        const Letterbox fit = Display::Fit();
        const Rect window = Rect::Between({}, Display::WindowSize());
        for (const Touchable& touchable : Touchables()) {
            const Vec2 middle = touchable.area.Center();
            // A thing whose middle is outside the window altogether is passed over, as it may be
            // waiting to slide in. What fails is a middle that is inside the window but not in the
            // part that shows the picture.
            if (touchable.kind != Touchable::Kind::toy && window.Contains(middle)) {
                EXPECT_TRUE(fit.Shows(middle)) << touchable.Name() << " lies in a bar";
            }
        }
    }

    /// Each of them can be touched, and lies wholly on the screen.
    static void ExpectWhole(std::initializer_list<const char*> buttons) {
        const Letterbox fit = Display::Fit();
        for (const char* button : buttons) {
            // Needed besides the loop below, which would check nothing if no touchable thing had
            // this name.
            EXPECT_TRUE(IsTouchable(button)) << button;
            for (const Touchable& touchable : Touchables()) {
                if (touchable.Name() == button) {
                    // The picture's area is a rectangle, so if two opposite corners are shown, the
                    // whole button is.
                    EXPECT_TRUE(fit.Shows(touchable.area.Min()) && fit.Shows(touchable.area.Max())) << button;
                }
            }
        }
    }

    static void ExpectLandscape() {
        // The platform and the kit each have their own answer, and both must say landscape even in
        // a tall window.
        EXPECT_FALSE(Screen::IsPortrait());
        EXPECT_FALSE(KibuViews::_isScreenPortrait());
    }

    void EatAnApple() {
        Drag("TrayApple", "Place");
        // An apple lasts three bites; after the third the table must be empty.
        for (int bite = 0; bite < 3; ++bite) {
            Drag("TableApple", "Mouth", 0.2f);
        }
        EXPECT_FALSE(Find<Kitchen_TableController>()->HasFood());
        EXPECT_GT(Heard("eat_apple"), 0);
    }

    void FindAPair() {
        WaitForTouchable("Card");
        Game2_CardsController::Cards cards = Find<Game2_CardsController>()->DealtCards();
        // The two cards of a pair share an id, so sorting puts them side by side and the first two
        // are a match. A copy is sorted, which leaves the dealt cards in their order.
        std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->ObjectId(); });
        Tap(cards.at(0));
        Tap(cards.at(1));
        EXPECT_TRUE(WaitUntil([this] { return Heard("CardsRight") > 0; }, 2));
    }

    /// Past the gate into the settings, and back to the game.
    void VisitTheSettings() {
        Press("ButSetting");
        WaitForTouchable("ButAnswer0");
        // The answers can be touched while the gate is still sliding, so the positions are checked
        // after the slide.
        Wait(kSlide);
        ExpectAllOnScreen();
        Tap(AnswerButton(true));
        Press("TabMain");
        Wait(kSlide);
        Press("ButPlay");
        WaitForTouchable("ButSetting");
    }
};

// Adds the window size as a parameter. It is a class of its own because a TEST_P fixture cannot
// serve the TEST_F below.
class WindowShape : public WindowShapes, public testing::WithParamInterface<WindowSize> {
protected:
    // Has to happen before Start, which opens the window with these options.
    void SetUp() override { std::tie(options.width, options.height) = GetParam(); }
};

TEST_P(WindowShape, TheAppIsLandscapeBetweenBarsAndPlaysFromTheMenuToTheCardsAndTheSettings) {
    const auto [width, height] = GetParam();
    Start();
    ExpectLandscape();
    EXPECT_EQ(Screen::Width(), width);
    const Image shot = Display::Capture();
    // Asserted, not just expected, because the pixels read below are addressed by this size.
    ASSERT_EQ(shot.width, width);
    ASSERT_EQ(shot.height, height);
    // All three sizes are narrower for their height than the picture, so the bars lie above and
    // below it: the top and bottom middle are black, the centre is not.
    EXPECT_EQ(shot.At(width / 2, 0), kBlack);
    EXPECT_EQ(shot.At(width / 2, height - 1), kBlack);
    EXPECT_NE(shot.At(width / 2, height / 2), kBlack);

    Press("BtnPlay", LEVEL_TYPE::Start);
    Press("BtnKichen", LEVEL_TYPE::Kitchen);
    EatAnApple();
    Press("BtnBack", LEVEL_TYPE::Start);
    Press("BtnGame", LEVEL_TYPE::GameSelect);
    // All ten games must be within reach, though just the memory game is played.
    for (const char* game : {"BtnBalloons", "BtnAnimals", "BtnCats", "BtnMemory", "BtnSortByColor",
                             "BtnSortBySize", "BtnUnicorn", "BtnSpace", "BtnRunner", "BtnJump"}) {
        EXPECT_TRUE(IsTouchable(game)) << game;
    }
    Press("BtnMemory", LEVEL_TYPE::Game_Memory);
    FindAPair();
    Press("BtnBack", LEVEL_TYPE::GameSelect);
    Press("BtnBack", LEVEL_TYPE::Start);
    Press("BtnBack", LEVEL_TYPE::Menu);
    // Visited last, so that the tap on BtnPlay shows the menu still works after the settings
    // close.
    VisitTheSettings();
    Press("BtnPlay", LEVEL_TYPE::Start);
}

INSTANTIATE_TEST_SUITE_P(TallSquareAndNearlySquare, WindowShape,
                         testing::Values(WindowSize{720, 1280}, WindowSize{1000, 1000},
                                         WindowSize{1280, 1024}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             // Gives names such as 720x1280. GoogleTest accepts letters, digits
                             // and underscores here, so an x joins the numbers.
                             return std::to_string(size.param.first) + "x" +
                                    std::to_string(size.param.second);
                         });

TEST_F(WindowShapes, ATurnToPortraitAndBackInMidPlayKeepsTheLevelPlayableAndTheKitWhole) {
    Start(LEVEL_TYPE::Kitchen);
    WaitForTouchable("TrayApple");
    Drag("TrayApple", "Place");
    Drag("TableApple", "Mouth", 0.2f);
    // The window turns after the first of the apple's three bites; the two below must finish the
    // same apple.
    Resize(720, 1280);
    ExpectLandscape();
    ExpectAllOnScreen();
    Drag("TableApple", "Mouth", 0.2f);
    Drag("TableApple", "Mouth", 0.2f);
    EXPECT_FALSE(Find<Kitchen_TableController>()->HasFood());
    Press("BtnBack", LEVEL_TYPE::Start);
    Press("BtnBack", LEVEL_TYPE::Menu);

    Press("ButSetting");
    WaitForTouchable("ButAnswer0");
    Wait(kSlide);
    // The gate stays open through both turns and is checked directly after each, without a wait
    // for a slide.
    for (const WindowSize& size : {WindowSize{1280, 720}, WindowSize{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << "the gate at " << size.first << "x" << size.second);
        Resize(size.first, size.second);
        ExpectLandscape();
        ExpectWhole({"ButAnswer0", "ButAnswer1", "ButAnswer2", "ButGateClose"});
    }
    // The gate has to accept the right answer after it was laid out anew twice.
    Tap(AnswerButton(true));
    WaitForTouchable("TabMain");
    for (const WindowSize& size : {WindowSize{1280, 720}, WindowSize{1000, 1000}}) {
        SCOPED_TRACE(testing::Message() << "the settings at " << size.first << "x" << size.second);
        Resize(size.first, size.second);
        // Unlike the gate, the settings get time to slide into place after a resize.
        Wait(kSlide);
        ExpectWhole({"TabAccount", "TabMain", "FieldEmail"});
    }
    Press("TabMain");
    Wait(kSlide);
    Press("ButPlay");
    Resize(1280, 720);
    Press("BtnPlay", LEVEL_TYPE::Start);
}

}  // namespace
}  // namespace kibu
