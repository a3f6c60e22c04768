// The banner, interstitial and reward views, each given an ad directly.
#include "platform/text/text_mesh.h"
#include "sdk/core/plugin/client_ad_unit.h"
#include "sdk/ui/view_banner.h"
#include "sdk/ui/view_interstitial.h"
#include "sdk/ui/view_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TexturePtr Picture(int width, int height) { return Texture::FromImage(Image::Filled(width, height, kWhite)); }

// Both the ad's content and its listener, which is why the tests pass it to Show twice. The order
// of events is part of what they check.
struct Ad final : Tracked, IOnLoaderAdUnit, IOnClientAdUnit {
    std::string GetTitle() const override { return "A title that is far too long for any of the views"; }
    std::string GetDescription() const override { return "Short"; }
    TexturePtr GetIcon() const override { return icon; }
    TexturePtr GetScreen() const override { return screen; }
    TexturePtr GetScreenOnly() const override { return screenOnly; }
    std::string GetVideoClip() const override { return ""; }

    void OnLoaded() override {}
    void OnFailedToLoad(int, const std::string&) override {}
    void OnShowing() override { events.emplace_back("showing"); }
    void OnClicked() override { events.emplace_back("clicked"); }
    void OnClosed() override { events.emplace_back("closed"); }
    void OnDestroy() override { events.emplace_back("destroyed"); }
    void OnRewarded() override { events.emplace_back("rewarded"); }

    TexturePtr icon = Picture(192, 192);
    TexturePtr screen = Picture(804, 452);
    // Empty by default, which gives the banner its standard layout; setting it switches to the
    // layout with a single picture.
    TexturePtr screenOnly;
    std::vector<std::string> events;
};

class HouseAds : public ViewTest {
protected:
    // A point inside a banner at the bottom, which reaches from -1 up to -0.82.
    static constexpr Vec2 kOnBanner{0, -0.95f};

    static IViewBanner& Banner() { return *IViewBanner::_this; }
    // Includes the frame that draws the banner. Tests about the time before that frame call Show
    // themselves.
    void ShowBanner() {
        Banner().Show(&ad, &ad, "game");
        Step();
    }
    // Runs no frame, so a test can act before the ad is drawn. The small view is registered first
    // so that its pauses are recorded.
    void ShowInterstitial(int seconds, const std::string& urlClick = "game") {
        IViewsParent::_this->SetViewSmall(&small);
        IViewInterstitial::_this->Show(&ad, &ad, urlClick, seconds);
    }
    static Rect Drawn(std::string_view path) { return Part(path).Get<Renderer>()->Bounds(); }
    // One character for each state, so that a run of frames can be compared as a single string; x
    // stands for a hidden countdown.
    static std::string Countdown() {
        return IsShown("Countdown") ? Part("Countdown").Get<TextMesh>()->text : "x";
    }

    Ad ad;
    SmallView small{0};
};

TEST_F(HouseAds, TheBannerAndItsBlockerFollowTheGravity) {
    Turn(1000, 500);  // 4 units wide, and the banner 1.152 by 0.18
    ShowBanner();
    // A place is the middle of the banner's lower edge. The view reaches from -2 to 2 and from -1
    // to 1, so the left one is -2 + 1.152 / 2 = -1.424 and the top one is 1 - 0.18 = 0.82.
    const std::pair<EGravity, Vec2> cases[] = {{EGravity::TOP, {0, 0.82f}},
                                               {EGravity::BOTTOM, {0, -1}},
                                               {EGravity::TOP_LEFT, {-1.424f, 0.82f}},
                                               {EGravity::TOP_RIGHT, {1.424f, 0.82f}},
                                               {EGravity::BOTTOM_LEFT, {-1.424f, -1}},
                                               {EGravity::BOTTOM_RIGHT, {1.424f, -1}}};
    for (const auto& [gravity, place] : cases) {
        Banner().SetGravity(gravity);
        EXPECT_LT(Distance(Vec2(Part("ViewBanner").LocalPosition()), place), 1e-3f)
            << static_cast<int>(gravity);
        // Just inside the upper right corner, which lies at (0.576, 0.18) from the place. A
        // blocker left behind by the previous gravity would not cover it.
        EXPECT_TRUE(IsBlocked(place + Vec2(0.55f, 0.17f)));
        EXPECT_FALSE(IsBlocked({0, 0}));
    }
    EXPECT_GE(Drawn("ViewBanner/Title").Min().x, Drawn("ViewBanner/Screenshot").Max().x);

    Tap("ButBanner");
    Run(kPress);
    // The click is reported before the gate is answered, so a refusal still counts as one, though
    // it opens no link.
    EXPECT_THAT(ad.events, ElementsAre("clicked"));
    AnswerGate(false);
    EXPECT_THAT(device.launcher->opened, IsEmpty());
    EXPECT_TRUE(IsShown("ViewBanner"));
    Tap("ButBanner");
    AnswerGate(true);
    EXPECT_THAT(ad.events, ElementsAre("clicked", "clicked"));
    EXPECT_THAT(device.launcher->opened, ElementsAre(server.Addresses().click + "game"));
}

TEST_F(HouseAds, OnlyAPausedBannerResumes) {
    // Resumes and compares the blocker with the view: an unseen banner must not swallow taps, and
    // a visible one must. No frame runs in between, so both have to change within the call.
    const auto resumes = [] {
        Banner().SetPause(false);
        EXPECT_EQ(IsBlocked(kOnBanner), IsShown("ViewBanner"));
        return IsShown("ViewBanner");
    };
    EXPECT_FALSE(resumes()) << "never shown";

    Banner().Show(&ad, &ad, "game");
    // Paused before its first frame, the banner must remember that it was shown and come up on
    // resuming.
    Banner().SetPause(true);
    Step();
    EXPECT_FALSE(IsShown("ViewBanner"));
    EXPECT_TRUE(resumes());

    Banner().SetPause(true);
    Banner().Destroy();
    EXPECT_FALSE(resumes()) << "destroyed";

    Banner().Show(&ad, &ad, "game");
    Banner().Hide();
    Step();
    // Pausing a hidden banner must not mark it as one to bring back.
    Banner().SetPause(true);
    EXPECT_FALSE(resumes()) << "hidden before it was drawn";
}

TEST_F(HouseAds, TheBannerCutsLargePicturesAndDrawsSmallOnesWhole) {
    ad.icon = Picture(40, 20);
    ShowBanner();
    const float height = Drawn("ViewBanner/Background").height;
    // The screenshot is 804 by 452, or 1.78 to 1. To fill a slot of 2.05 to 1 at full width, about
    // 392 of its 452 rows remain.
    EXPECT_LT(Distance(Drawn("ViewBanner/Screenshot").Size(), Vec2(2.05f, 1) * height), 1e-4f);
    // The 40 by 20 icon keeps its shape: as wide as the banner is high, and half as high.
    EXPECT_LT(Distance(Drawn("ViewBanner/Icon").Size(), Vec2(1, 0.5f) * height), 1e-4f);
    EXPECT_EQ(Part("ViewBanner/Icon").Get<SpriteRenderer>()->sprite->TextureRect().Size(), Vec2(40, 20));

    ad.icon = nullptr;
    ad.screenOnly = Picture(640, 100);
    ShowBanner();
    EXPECT_FALSE(IsShown("ViewBanner/Standard"));
    EXPECT_TRUE(IsShown("ViewBanner/PictureOnly"));
}

TEST_F(HouseAds, ABannerWithoutHeightShowsNothing) {
    device.plugin->bannerShare = 0;
    Turn(720, 1280);
    ShowBanner();
    EXPECT_FALSE(IsShown("ViewBanner"));

    device.plugin->bannerShare = 0.08f;
    // There is no second Show: the turn alone has to measure again and bring up the banner that
    // had no height.
    Turn(1280, 720);
    EXPECT_TRUE(IsShown("ViewBanner"));
}

TEST_F(HouseAds, TheInterstitialCountsWholeSecondsBeforeItCanBeClosed) {
    ShowInterstitial(3);
    std::string seen;
    // The first frame shows the full time, so frame 5 stands at 1 s and turns to 2, and frame 13
    // stands at 3 s and removes the countdown. Steps of 0.25 add up without rounding.
    for (int frame = 0; frame < 14; ++frame) {
        Step(0.25f);  // so that its time reaches exactly 1
        seen += Countdown();
        // The close button takes taps only once the countdown is gone.
        EXPECT_EQ(Part("ButAdClose").Get<Collider>()->IsEnabled(), Countdown() == "x");
    }
    EXPECT_EQ(seen, "333322221111xx");
    EXPECT_LE(Drawn("ViewInterstitial/Title").width, 1.2f);

    Tap("ButAdInstall");
    AnswerGate(false);
    EXPECT_THAT(small.pauses, ElementsAre(true)) << "the gate over the ad leaves the banner aside";
    Turn(720, 1280);  // here the close button lies on the screenshot
    Tap("ButAdClose");
    Run(kPress);
    // A single click, though the close button lay on the screenshot: the tap on it must not reach
    // the picture below.
    EXPECT_THAT(ad.events, ElementsAre("showing", "clicked", "closed", "destroyed"));
    EXPECT_THAT(small.pauses, ElementsAre(true, false));
    EXPECT_FALSE(IsShown("SharedBackground") || IsShown("ViewInterstitial") || IsBlocked({0, 0}));
}

TEST_F(HouseAds, AnAdThatOpensWhileTheBannersGateAsksWaitsBeneathItAndLetsTheGameGoOnItself) {
    std::vector<std::string> game;
    *IViewBanner::_gamePause = {.onPause = [&] { game.emplace_back("paused"); },
                                .onResume = [&] { game.emplace_back("resumed"); }};
    IViewsParent::_this->SetViewSmall(&small);
    ShowBanner();
    Tap("ButBanner");
    Run(kPress);
    ShowInterstitial(1);
    AnswerGate(false);
    EXPECT_THAT(device.launcher->opened, IsEmpty());
    // The gate is answered but the ad is still open, so the game must not resume yet.
    EXPECT_THAT(game, ElementsAre("paused"));
    EXPECT_TRUE(IsBlocked({0, 0}));

    Tap("ButAdClose");
    Run(kPress);
    EXPECT_FALSE(IsShown("ViewInterstitial") || IsBlocked({0, 0}));
    // Two pauses but one resume: the end of the gate leaves the small view paused, and closing the
    // ad releases it.
    EXPECT_THAT(small.pauses, ElementsAre(true, true, false));
}

TEST_F(HouseAds, ATapOnTheCountdownNeitherClosesTheAdNorOpensItsLink) {
    // Five seconds keep the countdown running through both taps. The disabled button must still
    // stop a tap from reaching the screenshot, which would count as a click.
    ShowInterstitial(5);
    for (const IntVec2& size : {IntVec2(720, 1280), IntVec2(1024, 768)}) {
        Turn(size.x, size.y);
        Tap("ButAdClose");
        Run(kPress);
    }
    EXPECT_THAT(ad.events, ElementsAre("showing"));
}

TEST_F(HouseAds, WithoutATimeOrAClickPathThereIsNoCountdownAndNoLink) {
    ShowInterstitial(0, "");
    Step();
    EXPECT_EQ(Countdown(), "x");
    Tap("ButAdScreenshot");
    Run(kPress);
    EXPECT_THAT(ad.events, ElementsAre("showing"));
    EXPECT_THAT(device.launcher->opened, IsEmpty());
}

TEST_F(HouseAds, AnInterstitialThatLacksAPictureEndsAsAClose) {
    ad.screen = nullptr;
    ShowInterstitial(3);
    Step();
    // No showing event, but the closing ones still come, so whoever waits for the ad's end goes on
    // and the small view gets its resume.
    EXPECT_THAT(ad.events, ElementsAre("closed", "destroyed"));
    EXPECT_THAT(small.pauses, ElementsAre(true, false));
}

TEST_F(HouseAds, AResetEndsTheInterstitialEvenBeforeItIsDrawn) {
    // The first pass closes the ad before any frame and so has no showing event; the second closes
    // it after a second on screen and has one.
    for (const float seconds : {0.0f, 1.0f}) {
        ShowInterstitial(3);
        Run(seconds);
        Views().CloseEarly();
        Step();
        EXPECT_FALSE(IsShown("ViewInterstitial"));
    }
    EXPECT_THAT(ad.events, ElementsAre("closed", "destroyed", "showing", "closed", "destroyed"));
}

TEST_F(HouseAds, ARewardClosesAtOnceUnrewarded) {
    IViewReward::_this->Show(&ad, &ad, "game", 5);
    // All of this happens within Show, without a frame, and rewarded is absent.
    EXPECT_THAT(ad.events, ElementsAre("showing", "closed", "destroyed"));
    EXPECT_FALSE(IsShown("SharedBackground"));
}

}  // namespace
}  // namespace kibu
