// The catalogue and My Games, from the menu, by real touches.
#include "platform/render/camera.h"
#include "platform/video/video_player.h"
#include "play/play_test.h"
#include "sdk/api/views.h"
#include "standins/device/standin_launcher.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CataloguePlay : public PlayTest {
protected:
    void StartOnMenu() {
        Start();
        launcher = std::make_shared<StandinLauncher>();
        Provide<IAppLauncher>(launcher);
        Provide<IAddressOpener>(launcher);
    }
    void Press(const std::string& name) {
        constexpr float kSettling = 0.4f;  // seconds
        WaitForTouchable(name);
        Wait(kSettling);
        Tap(name);
        Wait(kSettling);
    }
    void PlayOn() {
        Press("BtnPlay");
        WaitForLevel(LEVEL_TYPE::Start);
    }
    /// The kind and the ad id of each click event.
    std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const ServerRequest& request : Server().Requests("/ETClick")) {
            clicks.push_back(request.Field("AdTypeId") + " " + request.Field("KibuAdId"));
        }
        return clicks;
    }

    std::shared_ptr<StandinLauncher> launcher;
};

TEST_F(CataloguePlay, AParentScrollsToAGameWatchesItsVideoAndGoesToItsStorePage) {
    StartOnMenu();
    Press("ButCategory");
    WaitForTouchable("ButCategoryClose");
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Down(Vec2(640, 600));
    Move(Vec2(640, 150), 0.5f);
    Wait(0.1f);  // at rest, so that it does not glide
    Up();
    const float before = Find("row_1/108")->Position().x;
    Down("row_1/108");
    Move(Vec2(450, FlipY(IKibuViews::_this->_camera()->WorldToScreen(Find("row_1")->Position())).y), 0.5f);
    Wait(0.1f);
    Up();
    Wait(0.5f);
    EXPECT_LT(Find("row_1/108")->Position().x, before - 0.1f);

    Press("row_1/108");
    ASSERT_TRUE(WaitUntil([] { return Find<VideoPlayer>("VideoMotor")->IsPlaying(); }));
    EXPECT_THAT(Texts(), Contains("Install"));
    Press("ButDetailInstall");
    EXPECT_THAT(launcher->opened, ElementsAre("market://details?id=com.viduzev.hushhushowl"));
    Press("ButCategoryClose");
    EXPECT_FALSE(Find<VideoPlayer>("VideoMotor")->IsPlaying());
    Press("ButCategoryClose");
    PlayOn();
    EXPECT_THAT(Clicks(), ElementsAre("1 com.viduzev.hushhushowl"));
}

TEST_F(CataloguePlay, MyGamesLaunchesAnInstalledGameAndLeadsToASuggestedOne) {
    StartOnMenu();
    Press("ButMyGames");
    Press("Carousel/104");
    EXPECT_THAT(launcher->launched, ElementsAre("com.viduzev.bunnysprouts"));
    Press("Suggestion1");
    EXPECT_THAT(launcher->opened, ElementsAre(HasSubstr(Server().Addresses().click)));
    Press("ButMyGamesClose");
    PlayOn();
    EXPECT_THAT(Clicks(), ElementsAre("0 com.viduzev.bunnysprouts"));
}

TEST_F(CataloguePlay, OfflineBothPagesAreEmptyAndClose) {
    isOffline = true;
    StartOnMenu();
    for (const std::string page : {"ButCategory", "ButMyGames"}) {
        Press(page);
        WaitForTouchable(page + "Close");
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
