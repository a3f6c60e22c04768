// The maker's own ads in the running game.
#include <algorithm>

#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "play/parents_test.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

using HouseAdsInGame = ParentsTest;

// Playing alone is not enough: a source that runs on at zero volume passes for silence. With no
// sources at all the answer is false.
bool IsAnythingHeard() {
    return std::ranges::any_of(Driver::FindAll<AudioSource>(), [](const auto& source) {
        return source->IsPlaying() && source->Volume() > 0;
    });
}

TEST_F(HouseAdsInGame, TheBannerRotatesWhenItsTimeIsUpOrItIsTappedAndLeadsOutOnlyPastTheGate) {
    Start(LEVEL_TYPE::Kitchen);
    WatchBrowser();
    WaitForTouchable("ButBanner");
    Wait(10);
    EXPECT_THAT(Texts(), Contains("Bubble Whale"));
    // The first ad is still up after 10 seconds and the second by 16, so the turn has to fall
    // between the two.
    Wait(6);
    EXPECT_THAT(Texts(), Contains("Rocket Roundup"));

    Tap("ButBanner");
    WaitForGate();
    // Negating the "or" demands that both buttons be untouchable; a single touchable one fails it.
    EXPECT_FALSE(IsTouchable("ButBanner") || IsTouchable("BtnBack"));
    EXPECT_FALSE(IsAnythingHeard());
    MissGate();
    CloseGate();
    EXPECT_THAT(browser->opened, IsEmpty());
    EXPECT_THAT(Server().Requests("/ETClick"), SizeIs(1)) << "the tap is reported all the same";
    // Sound may take a while to return, so it is polled for, while BtnBack must already be
    // touchable once it is heard.
    EXPECT_TRUE(WaitUntil(IsAnythingHeard, 8));
    EXPECT_TRUE(IsTouchable("BtnBack"));
    WaitForTouchable("ButBanner");
    EXPECT_THAT(Texts(), Contains("Dino Drum Day"));

    Tap("ButBanner");
    PassGate();
    // A single matcher allows exactly one opened address in the whole test, so the missed gate
    // above is covered again here. The click reports add up over both taps.
    EXPECT_THAT(browser->opened, ElementsAre(HasSubstr(Server().Addresses().click)));
    EXPECT_THAT(Server().Requests("/ETClick"), SizeIs(2));
    EXPECT_TRUE(IsTouchable("BtnBack"));
}

TEST_F(HouseAdsInGame, TheBannersGateOnTheWayBackToTheMenuGivesTheMenuBackTouchableAndAudible) {
    Start(LEVEL_TYPE::Start);
    WaitForTouchable("ButBanner");
    Tap("BtnBack");
    // The wait is short enough to leave the change of level under way, so the gate opens in the
    // middle of it.
    Wait(0.3f);
    Tap("ButBanner");  // still there while the nursery fades out
    CloseGate();
    // The level is read without waiting, so the menu has to be reached by the time CloseGate
    // returns.
    ASSERT_EQ(Level(), LEVEL_TYPE::Menu);
    EXPECT_TRUE(WaitUntil([this] { return IsTouchable("BtnPlay"); }, 3));
    EXPECT_TRUE(WaitUntil(IsAnythingHeard, 3));
    Tap("BtnPlay");
    WaitForLevel(LEVEL_TYPE::Start);
}

TEST_F(HouseAdsInGame, AnInterstitialPausesTheGameBetweenTwoLevelsCountsDownAndCloses) {
    Start(LEVEL_TYPE::Kitchen);
    WaitForTouchable("BtnBack");
    Tap("BtnBack");
    ASSERT_TRUE(WaitUntil(IsAdShowing));
    // The old level has stopped its own sounds; this one would be heard but for the pause.
    *AudioController::isAudioControllerLock = false;
    AudioController::instance->PlayMusic(MUSIC_TYPE::menu);
    // Without this check the silence expected below could merely mean that the music never began.
    ASSERT_TRUE(AudioController::instance->IsMusicPlay(MUSIC_TYPE::menu));
    // Half a second of offset reads the counts at about 0.5, 1.5 and so on up to 4.5, away from
    // the moments when the number changes.
    Wait(0.5f);
    for (const char* count : {"5", "4", "3", "2", "1"}) {
        EXPECT_THAT(Texts(), IsSupersetOf({"Penguin Scoops", count}));
        EXPECT_FALSE(IsTouchable("ButAdClose") || IsTouchable("ButBanner"));
        Wait(1);
    }
    // The count is over but the ad is still open, so the pause must hold: no sound, touch switched
    // off and the next level not yet entered.
    EXPECT_FALSE(IsAnythingHeard());
    EXPECT_FALSE(TouchController::instance->Object().IsActiveSelf());
    EXPECT_NE(Level(), LEVEL_TYPE::Start);

    closesAds = false;
    Tap("ButAdClose");
    WaitForLevel(LEVEL_TYPE::Start);
    EXPECT_TRUE(WaitUntil(IsAnythingHeard));
    WaitForTouchable("ButBanner");

    // The next one is not due for minutes.
    WaitForTouchable("BtnKichen");
    Tap("BtnKichen");
    WaitForLevel(LEVEL_TYPE::Kitchen);
}

TEST_F(HouseAdsInGame, AnInterstitialDrawsPicturesOfAnySizeWithinTheirTapAreas) {
    Launch(LEVEL_TYPE::Kitchen);
    // Both sizes contradict the file names, and the second is tall where its name says wide, so
    // the fit has to come from the decoded picture.
    Server().ScriptBytes("icon_192x192.png", Image::Filled(1000, 1000, kWhite).EncodePng());
    Server().ScriptBytes("scene_804x452.jpg", Image::Filled(600, 2000, kWhite).EncodePng());
    Start(LEVEL_TYPE::Kitchen);
    WaitForTouchable("BtnBack");
    Tap("BtnBack");
    ASSERT_TRUE(WaitUntil(IsAdShowing));
    for (const char* picture : {"ButAdIcon", "ButAdScreenshot"}) {
        // The two sizes are compared axis by axis. A picture may be smaller than its tap area, and
        // the slack only absorbs float rounding.
        const Vec2 drawn = Find<SpriteRenderer>(picture)->Bounds().Size();
        const Vec2 tapArea = Find<BoxCollider>(picture)->Bounds().Size();
        constexpr float kSlack = 1e-4f;
        EXPECT_LE(drawn.x, tapArea.x + kSlack) << picture;
        EXPECT_LE(drawn.y, tapArea.y + kSlack) << picture;
    }
}

TEST_F(HouseAdsInGame, AResetDuringAnInterstitialRestartsTheGameWithSoundAndTouch) {
    constexpr float kHour = 3600;
    Start(LEVEL_TYPE::Kitchen);
    WaitForTouchable("BtnBack");
    Tap("BtnBack");
    ASSERT_TRUE(WaitUntil(IsAdShowing));
    Background(kHour);
    Wait(1);
    EXPECT_FALSE(IsAdShowing());
    WaitForLevel(LEVEL_TYPE::Kitchen);  // this run's first level
    EXPECT_TRUE(WaitUntil(IsAnythingHeard));

    WaitForTouchable("BtnBack");
    Tap("BtnBack");
    WaitForLevel(LEVEL_TYPE::Start);
}

TEST_F(HouseAdsInGame, AnInterstitialAskedForInTheFrameOfAResetDoesNotCoverTheNewStart) {
    const auto leaveKitchen = [this] {
        Restart(LEVEL_TYPE::Kitchen);
        WaitForTouchable("BtnBack");
        Tap("BtnBack");
    };
    leaveKitchen();
    // The first pass only measures how many frames lie between the tap on BtnBack and the change
    // of level.
    int framesToLeave = 0;
    for (; Level() == LEVEL_TYPE::Kitchen; ++framesToLeave) {
        Step();
    }
    for (int lead = 1; lead <= 3; ++lead) {
        leaveKitchen();
        // If leaving took 40 frames, the three passes go to the background after 39, 38 and 37,
        // just before the level would change. Each pass restarts the kitchen, so the measured
        // count can be used again.
        Wait(static_cast<float>(framesToLeave - lead) * kFrame);
        Background(3600);
        Wait(1);
        EXPECT_FALSE(IsAdShowing()) << lead;
    }
}

}  // namespace
}  // namespace kibu
