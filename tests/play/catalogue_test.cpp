// The catalogue and My Games, from the menu, by real touches.
#include "platform/render/camera.h"
#include "play/offers_test.h"
#include "sdk/api/views.h"
#include "standins/device/standin_launcher.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CataloguePlay : public OffersTest {
protected:
    void StartOnMenu() {
        Start();
        launcher = std::make_shared<StandinLauncher>();
        Provide<IAppLauncher>(launcher);
        Provide<IAddressOpener>(launcher);
    }

    std::shared_ptr<StandinLauncher> launcher;
};

TEST_F(CataloguePlay, AParentScrollsToAGameWatchesItsVideoAndGoesToItsStorePage) {
    StartOnMenu();
    Press("ButCategory");
    WaitForTouchable("ButCategoryClose");
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    EXPECT_TRUE(WaitUntil([] { return !IsAudible(); }, 2));
    const float rowsAt = Find("row_1")->Position().y;
    Down(Vec2(640, 600));
    // The finger goes up the window, from 600 to 150, and the row has to follow it, so its world
    // height grows.
    Move(Vec2(640, 150), 0.5f);
    Wait(0.1f);  // at rest, so that it does not glide
    Up();
    Wait(0.5f);
    EXPECT_GT(Find("row_1")->Position().y, rowsAt + 0.1f);
    const float before = Find("row_1/108")->Position().x;
    Down("row_1/108");
    // The sideways drag keeps to the height at which the row stands after the scroll: its world
    // position is projected to the screen and then turned into window coordinates. A fixed height
    // could miss the row.
    Move(Vec2(450, ToWindow(IKibuViews::_this->_camera()->WorldToScreen(Find("row_1")->Position())).y), 0.5f);
    Wait(0.1f);
    Up();
    Wait(0.5f);
    EXPECT_LT(Find("row_1/108")->Position().x, before - 0.1f);

    Press("row_1/108");
    ASSERT_TRUE(WaitUntil(IsVideoPlaying));
    EXPECT_THAT(Texts(), Contains("Install"));
    Press("ButDetailInstall");
    // A missed gate must open nothing and leave the video playing; the same button then works once
    // the gate is passed.
    MissGate();
    CloseGate();
    EXPECT_THAT(launcher->opened, IsEmpty());
    EXPECT_TRUE(IsVideoPlaying());
    Press("ButDetailInstall");
    PassGate();
    EXPECT_THAT(launcher->opened, ElementsAre("market://details?id=com.viduzev.hushhushowl"));
    // The same button name closes twice: the first press ends the video, the second leaves the
    // catalogue.
    Press("ButCategoryClose");
    Wait(kSettling);
    EXPECT_FALSE(IsVideoPlaying());
    Press("ButCategoryClose");
    PlayOn();
    // Only the tap that a parent let through is reported.
    EXPECT_THAT(Events("/ETClick"), ElementsAre("1 com.viduzev.hushhushowl"));
}

TEST_F(CataloguePlay, MyGamesLaunchesAnInstalledGameAndLeadsToASuggestedOne) {
    StartOnMenu();
    Press("ButMyGames");
    Press("Carousel/104");
    PassGate();
    EXPECT_THAT(launcher->launched, ElementsAre("com.viduzev.bunnysprouts"));
    Press("Suggestion1");
    CloseGate();
    EXPECT_THAT(launcher->opened, IsEmpty());
    Press("Suggestion1");
    PassGate();
    // The suggestion opens the server's click address, while the installed game above went through
    // `launched`. That is why the events at the end hold the installed game alone.
    EXPECT_THAT(launcher->opened, ElementsAre(HasSubstr(Server().Addresses().click)));
    Press("ButMyGamesClose");
    PlayOn();
    EXPECT_THAT(Events("/ETClick"), ElementsAre("0 com.viduzev.bunnysprouts"));
}

TEST_F(CataloguePlay, OfflineBothPagesAreEmptyAndClose) {
    isOffline = true;
    StartOnMenu();
    for (const std::string page : {"ButCategory", "ButMyGames"}) {
        Press(page);
        WaitForTouchable(page + "Close");
        // Drags along both axes and a tap in the middle find nothing to act on, and the close
        // button must still work after them.
        Drag(Vec2(640, 500), Vec2(640, 200));
        Drag(Vec2(640, 360), Vec2(300, 360));
        Tap(Vec2(640, 360));
        EXPECT_FALSE(IsTouchable("Suggestion0"));
        Press(page + "Close");
    }
    PlayOn();
}

}  // namespace
}  // namespace kibu
