// The menu's question before quitting, by real touches.
#include "play/play_test.h"
#include "sdk/api/kibu_main.h"

namespace kibu {
namespace {

using testing::Contains;

using QuitDialog = PlayTest;

TEST_F(QuitDialog, TheMenusBackAsksBeforeQuitting) {
    Start();
    WaitForTouchable("BtnBack");
    Tap("BtnBack");
    WaitForTouchable("ButLaiter");
    EXPECT_THAT(Texts(), Contains("Leave the game?"));
    Tap("ButLaiter");
    WaitForTouchable("BtnBack");
    EXPECT_FALSE(HasQuit());

    Tap("BtnBack");
    WaitForTouchable("ButQuit");
    // Turns the screen while the dialog is open: the button must be found at its new place.
    Resize(720, 1280);
    Tap("ButQuit");
    EXPECT_TRUE(WaitUntil([this] { return HasQuit(); }));
}

TEST_F(QuitDialog, TouchesDoNotReachTheGameBehindItAndTheMonkeyNeverConfirms) {
    Start(LEVEL_TYPE::Kitchen);
    WaitForTouchable("BtnBack");
    // Opened directly, as the kitchen's own back button leads to another level and does not ask.
    IKibuMain::_this->AppQuitTry(nullptr);
    Tap("BtnBack");
    Wait(3);
    EXPECT_EQ(Level(), LEVEL_TYPE::Kitchen);

    // Only the dialog's two buttons are left to touch, so the back button behind it is out of
    // reach.
    ASSERT_THAT(Touchables(), testing::SizeIs(2));
    for (const Touchable& touchable : Touchables()) {
        // Checks both ways: ButQuit has to be marked as the confirmation, and the other button
        // must not be.
        EXPECT_EQ(touchable.kind == Touchable::Kind::quitConfirmation, touchable.Name() == "ButQuit");
    }
}

}  // namespace
}  // namespace kibu
