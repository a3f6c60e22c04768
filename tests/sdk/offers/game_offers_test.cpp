// The cross-promotion host, its router, the offer bar and the featured game's popup.
#include "sdk/offers/game_offers.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/video/video_player.h"
#include "sdk/ads/scenario_game_offer.h"
#include "sdk/api/catalogue.h"
#include "sdk/api/settings.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/view_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

// Seconds to let pass for the bar's slide and, below, for the popup's scaling. Checks made sooner
// would see a view halfway.
constexpr float kSlide = 0.25f;
constexpr float kScaling = 0.35f;
constexpr int kFeatured = 101;

// Keeps the callbacks it is given so that the test can play the parent's part by calling them when
// it likes. Only onBefore is called at once, from within Show.
struct SettingsDouble final : Tracked, ISettings {
    void Set(DL_OnDone onSettingUpdate) override { update = onSettingUpdate; }
    void SetPause(bool) override {}
    bool IsOpen() const override { return false; }
    void Show(bool isLoginView, DL_OnDone onBefore, DL_OnDone onAfter, DL_OnDone onCancel,
              DL_OnDone onFinish) override {
        EXPECT_TRUE(isLoginView);
        after = onAfter;
        cancel = onCancel;
        finish = onFinish;
        onBefore();
    }

    DL_OnDone update, after, cancel, finish;
};

class Offers : public ViewTest {
protected:
    // Makes a callback that adds its name to the events, so their order shows which callback ran
    // when, and an absent name shows that one did not run.
    DL_OnDone Note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    void ShowBar() {
        Ads().GameOfferShow(Note("before"), Note("after"), Note("settings"));
        Run(kSlide);
    }
    // Waits for the press itself to finish and then for what it sets off; 0 means that nothing
    // further needs time.
    void Press(std::string_view button, float seconds) {
        Tap(button);
        Run(kPress + seconds);
    }
    // The bar leaves and the popup grows, 0.25 and 0.35 seconds, so 0.6 seconds after the press it
    // stands.
    void OpenPopup() { Press("ButSpecialOffer", kSlide + kScaling); }

    static bool IsBarShowing() { return IViewGoMain::_this->_isShowingPanel(); }
    static bool IsPlaying() { return Part("VideoMotor").Get<VideoPlayer>()->IsPlaying(); }
    /// In the view layer's own units.
    static Rect Bounds(std::string_view path) {
        const Rect world = Part(path).Get<Collider>()->Bounds();
        // Only the centre is converted while the size is taken over, which presumes that the layer
        // is neither scaled nor turned against the world.
        return Rect::Around(Part("Colliders").WorldToLocal({world.Center(), 0}), world.Size());
    }
    static TexturePtr BarPicture() {
        return Part("ButSpecialOffer").Get<SpriteRenderer>()->sprite->GetTexture();
    }

    Events events;
};

TEST_F(Offers, TheBarSlidesInAndOutAndBlocksOnlyItself) {
    const Vec2 onBar{Views()._xLeft() + 0.3f, -0.3f};
    // No bar is showing, so there is no slide to wait for and the answer comes within the call.
    Ads().GameOfferHide(Note("closed at once"));
    Ads().GameOfferShow(Note("before"), Note("after"), nullptr);
    // Before the slide the strip's right edge lies on the screen's left edge, so it is wholly
    // outside; afterwards its left edge lies there.
    EXPECT_NEAR(Bounds("Strip").Max().x, Views()._xLeft(), 0.001f);
    EXPECT_FALSE(IsBarShowing());
    Run(kSlide);
    EXPECT_NEAR(Bounds("Strip").Min().x, Views()._xLeft(), 0.001f);
    EXPECT_TRUE(IsBarShowing());
    EXPECT_TRUE(IsBlocked(onBar));
    EXPECT_FALSE(IsBlocked({0, 0}));

    Ads().GameOfferHide(Note("closed"));
    // The second hide has a slide to finish, so its callback has not run yet.
    EXPECT_THAT(events, ElementsAre("closed at once"));
    Run(kSlide);
    EXPECT_THAT(events, ElementsAre("closed at once", "closed"));
    EXPECT_FALSE(IsBlocked(onBar));
    EXPECT_THAT(Sent("/ETShow", "AdNetworkId"), ElementsAre("9"));
    EXPECT_THAT(Sent("/ETShow", "AdTypeId"), ElementsAre("3"));
}

TEST_F(Offers, TheBarsButtonsStayOnScreenApartAndBlockedInEveryShape) {
    ShowBar();
    for (const auto& [width, height] : {std::pair{720, 1280}, {1024, 768}, {768, 1024}, {1680, 720}}) {
        // The width alone names the shape in a failure, as the four widths differ.
        SCOPED_TRACE(width);
        Turn(width, height);
        std::vector<Ref<Collider>> seen;
        for (const char* name : {"ButSetting", "ButCategory", "ButMyGames", "ButSpecialOffer"}) {
            const Rect bounds = Bounds(name);
            EXPECT_TRUE(Rect::Around({0, 0}, Views()._screenFullSize()).Contains(bounds.Min())) << name;
            EXPECT_TRUE(Rect::Around({0, 0}, Views()._screenFullSize()).Contains(bounds.Max())) << name;
            // Probes just inside the corner, since a point exactly on the edge could count as
            // outside.
            EXPECT_TRUE(IsBlocked(bounds.Max() - Vec2(0.01f))) << name;
            // Each button is held against those before it, so four buttons give six pairs.
            for (const Ref<Collider>& other : seen) {
                EXPECT_FALSE(other->Overlaps(*Part(name).Get<Collider>())) << name;
            }
            seen.push_back(Part(name).Get<Collider>());
        }
    }
}

TEST_F(Offers, TheBarsCaptionsStayApartOnATallPhone) {
    ShowBar();
    Turn(720, 1680);
    const auto caption = [](const std::string& button) {
        return Part(button + "/Caption").Get<Renderer>()->Bounds();
    };
    EXPECT_LT(caption("ButSetting").Max().x, caption("ButCategory").Min().x);
    EXPECT_LT(caption("ButCategory").Max().x, caption("ButMyGames").Min().x);
}

TEST_F(Offers, OnceHideHasBegunPressesAreIgnoredAndTheLastCallerIsAnswered) {
    ShowBar();
    Tap("ButSpecialOffer");
    // Shorter than a press, so the tap has not taken effect when the hide begins. It ends during
    // the slide, where it must open nothing.
    Run(0.1f);  // the press ends during the slide
    Ads().GameOfferHide(Note("first"));
    Step();
    // Replaces the callback of the first hide, which is still sliding; only this one is answered.
    Ads().GameOfferHide(Note("second"));
    Run(2);
    EXPECT_THAT(events, ElementsAre("second"));
    EXPECT_FALSE(IsShown("PageSpecialOffer"));

    // The ignored press must leave nothing behind that stops the bar from taking the next one.
    ShowBar();
    OpenPopup();
    EXPECT_TRUE(IsShown("PageSpecialOffer"));
}

TEST_F(Offers, HidingAgainLeavesAnOpenDialogWorking) {
    ShowBar();
    OpenPopup();
    // With the popup open the hide is answered at once, without a slide. The popup's own "after"
    // still comes before "closed".
    Ads().GameOfferHide(Note("closed"));
    EXPECT_THAT(events, ElementsAre("before", "after", "closed"));
    EXPECT_FALSE(IsPlaying());

    Main().AppQuitTry([this](EButtonResponse) { events.emplace_back("answered"); });
    // The offers are already hidden, so this only answers its caller. If it cleared the screen's
    // blocking as well, touches would pass through the dialog to the game.
    Ads().GameOfferHide(Note("closed again"));
    EXPECT_TRUE(IsBlocked({0, 0}));
    Press("ViewAppQuitTry/ButLaiter", 0);
    EXPECT_THAT(events, ElementsAre("before", "after", "closed", "closed again", "answered"));
}

TEST_F(Offers, TheBarTakesTapsAgainAfterADialogOverIt) {
    for (const float seconds : {0.0f, kSlide}) {  // while it slides in, and once it stands
        Ads().GameOfferShow(Note("before"), nullptr, nullptr);
        Run(seconds);
        Main().AppQuitTry(nullptr);
        Run(kSlide);
        Press("ViewAppQuitTry/ButLaiter", 0);
        // The popup's "before" is the proof that the bar reacted to the tap; a bar left paused by
        // the dialog would note nothing.
        OpenPopup();
        Ads().GameOfferHide(nullptr);
        Run(kScaling);
        // Takes the events out, so the second round starts from an empty list.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("before")) << seconds;
    }
}

TEST_F(Offers, ClosingEarlyCallsNobodyAndTheNextShowOpensOnTheBar) {
    ShowBar();
    Ads().GameOfferHide(Note("closed"));
    // Cuts the slide short before its end, and with it the callback that waits there.
    Views().CloseEarly();
    Run(1);
    EXPECT_THAT(events, IsEmpty());

    ShowBar();
    OpenPopup();
    Views().CloseEarly();
    Run(1);
    // The popup had announced itself, but closing early drops its "after" too.
    EXPECT_THAT(events, ElementsAre("before"));
    EXPECT_FALSE(IsBlocked({0, 0}));
    // The popup was the open page when everything closed; the next show must begin with the bar
    // and not return there.
    ShowBar();
    EXPECT_TRUE(IsBarShowing());
    EXPECT_FALSE(IsShown("PageSpecialOffer"));
}

TEST_F(Offers, TheBarReturnsFromTheSettingsWhetherTheGateWasPassedOrNot) {
    SettingsDouble settings;
    ISettings::_this = &settings;
    ShowBar();
    // The callbacks are set only when the settings are shown, so the list holds pointers to the
    // fields; copies taken here would be empty. Cancel comes twice, so that it is also tried after
    // a finish.
    for (const DL_OnDone* ending : {&settings.cancel, &settings.finish, &settings.cancel}) {
        events.clear();
        Press("ButSetting", kSlide);
        EXPECT_FALSE(IsShown("OfferBar"));
        settings.update();
        settings.after();
        (*ending)();
        Run(kSlide);
        // However the settings end, the game hears each of its callbacks once.
        EXPECT_THAT(events, ElementsAre("before", "settings", "after"));
        EXPECT_TRUE(IsBarShowing());
    }
    Ads().GameOfferHide(nullptr);
    Run(kSlide);
    // Only Set writes this field, so the host has taken its callback back by passing an empty one.
    EXPECT_FALSE(settings.update);
}

TEST_F(Offers, EveryFullScreenViewPausesTheBarAlsoAfterItWasHiddenDuringAPause) {
    const Ref<AViewGo> page = IViewGoMain::_this.As<AViewGo>();
    // The second round is the one that matters: the first ends with the bar hidden while paused,
    // and the new bar must not inherit that pause.
    for (int round = 0; round < 2; ++round) {
        ShowBar();
        EXPECT_TRUE(page->IsEnabled());
        IViewsParent::_this->OnViewShowedExceptSmall();
        EXPECT_FALSE(page->IsEnabled());
        Ads().GameOfferHide(nullptr);
        Run(kSlide);
        // Reported only after the bar has gone, so the resume finds no bar to wake.
        IViewsParent::_this->OnViewHiddenExceptSmall();
    }
}

TEST_F(Offers, ThePopupPlaysItsVideoAndLeadsToTheStore) {
    ShowBar();
    const auto game = ScenarioGameOffer::_this->GetRule(kFeatured);
    EXPECT_NE(BarPicture(), dbTexture::_dbTextureResource().front()._240_256());
    *FeaturedGame::_appIdOffer = kFeatured + 1;  // too late
    // The id has changed to 102, but the offer was already chosen. The reported click and the
    // opened address below must still be those of game 101.
    IViewGoSpecialOffer::_this->SetOffer();

    OpenPopup();
    ASSERT_TRUE(RunUntil(IsPlaying));
    EXPECT_FALSE(IsShown("PageSpecialOffer/Screenshot"));
    Press("ButOfferInstall", 0);
    EXPECT_THAT(Sent("/ETClick", "KibuAdId"), IsEmpty()) << "nothing before a parent has answered";
    AnswerGate(true);
    EXPECT_THAT(Sent("/ETClick", "KibuAdId"), ElementsAre(game->_kibuAdId()));
    EXPECT_THAT(device.launcher->opened, ElementsAre(server.Addresses().click + game->_urlClick()));
    // The store was opened from the popup, which stays up with its video running; "after" is due
    // only once it closes.
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(events, ElementsAre("before"));

    Press("ButOfferClose", kScaling + kSlide);
    EXPECT_THAT(events, ElementsAre("before", "after"));
    EXPECT_TRUE(IsBarShowing());
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(IsBlocked({0, 0}));
}

TEST_F(Offers, ThePopupOpensAndClosesWithoutItsPictureAndVideo) {
    server.Fail(StandinServer::kImages);
    server.Fail(StandinServer::kVideos);
    ShowBar();
    OpenPopup();
    // Gives the failed downloads time to be noticed; the popup then stays with its screenshot
    // instead of closing or waiting.
    Run(1);
    EXPECT_TRUE(IsShown("PageSpecialOffer/Screenshot"));
    Press("ButOfferClose", kScaling + kSlide);
    EXPECT_TRUE(IsBarShowing());
}

/// Nothing gets into the cache, so a picture is asked for each time.
class OffersWithoutPictures : public Offers {
protected:
    // The constructor runs before SetUp, so the images already fail during the setup.
    OffersWithoutPictures() { server.Fail(StandinServer::kImages); }
};

TEST_F(OffersWithoutPictures, APictureThatArrivesAfterThePopupClosedOpensNothing) {
    // The two ways in which the popup can be called off while its picture is still on the way.
    for (const DL_OnDone& close :
         {DL_OnDone([] { Ads().GameOfferHide(nullptr); }), DL_OnDone([] { Views().CloseEarly(); })}) {
        ShowBar();
        events.clear();
        Tap("ButSpecialOffer");
        // "before" marks the moment when the opening has begun. The check that follows makes sure
        // that the picture has not arrived yet, as otherwise the round would test nothing.
        ASSERT_TRUE(RunUntil([this] { return !events.empty(); }));
        ASSERT_FALSE(IsShown("PageSpecialOffer"));
        close();
        Run(1);
        // Looks at the object itself, since the page could be switched on and yet not be visible.
        EXPECT_FALSE(Part("PageSpecialOffer").IsActiveSelf());
        EXPECT_FALSE(IsBlocked({0, 0}));
        EXPECT_FALSE(IsPlaying());
    }
    ShowBar();
    OpenPopup();
    Press("ButOfferClose", kScaling + kSlide);
    EXPECT_TRUE(IsBarShowing());
}

TEST_F(Offers, TagsGiveWayToTheDescriptionAboutHalfTheTimeAndOnlyInLandscape) {
    constexpr int kLayouts = 400;
    const auto game = ScenarioGameOffer::_this->GetRule(kFeatured);
    const auto texts = Part("PageSpecialOffer/Tags").GetAllInTree<TextMesh>();
    const auto countDescriptions = [&] {
        int count = 0;
        for (int i = 0; i < kLayouts; ++i) {
            // The choice is made anew at each call, hence the many repetitions. The first text
            // being switched off is the sign that the description was chosen.
            AViewGo::SetTextCategory(game.get(), *texts[0], *texts[1], *texts[2]);
            const bool isDescription = !texts[0]->Object().IsActiveSelf();
            EXPECT_EQ(texts[1]->text, isDescription ? " " + game->_description() + " " : " Numbers ");
            count += isDescription ? 1 : 0;
        }
        return count;
    };
    // Expects 196 of 400 and accepts 148 to 244. That is wide enough for chance to hardly ever
    // fail it, yet it excludes a choice that always goes one way.
    EXPECT_NEAR(countDescriptions(), 0.49 * kLayouts, 0.12 * kLayouts);
    Turn(720, 1280);
    EXPECT_EQ(countDescriptions(), 0);

    // The first letter takes two bytes in UTF-8, so raising a single byte would not do. An empty
    // text has no first letter and comes back empty.
    EXPECT_EQ(AViewGo::GetTextlizeFirstUpper("ёжик и кот"), "Ёжик и кот");
    EXPECT_EQ(AViewGo::GetTextlizeFirstUpper(""), "");
}

TEST_F(Offers, AGameSceneKeepsItsCamerasAndIgnoresEscape) {
    // Bears the same name as a demonstration's camera, so the name alone must not be enough to
    // switch it off.
    const Ref<Camera> inGame = Make(R"({"name": "CameraForUIButtons", "Camera": {}})")->Get<Camera>();
    ShowBar();
    IViewGoMain::_this->SetPage(EButton::_ESC);
    Run(kSlide);
    EXPECT_TRUE(inGame->IsEnabled());
    EXPECT_TRUE(IsBarShowing());
}

TEST_F(Offers, ADemonstrationLosesItsButtonCameraUntilEscapeClosesTheBar) {
    const std::string scene = "demo_viduZev";
    // The engine gets its scenes when it starts, so the new one is added before the relaunch, and
    // the setup is repeated for the new run.
    options.scenes.push_back(scene);
    Relaunch();
    ViewTest::SetUp();
    // Ignores the path it is asked for and returns this one camera as the scene's content.
    const auto read = [](const std::string&) {
        return Json::Parse(R"({"name": "CameraForUIButtons", "Camera": {}})");
    };
    Templates::LoadFrom(read, scene, scene);
    // The scene was added last, so its index is the size of the list less one.
    engine->LoadScene(static_cast<int>(options.scenes.size()) - 1);
    Step();
    const auto cameras = Scene::Current().FindAll<Camera>();
    const auto camera = std::ranges::find(cameras, "CameraForUIButtons", &Camera::Name);
    ASSERT_NE(camera, cameras.end());

    ShowBar();
    EXPECT_FALSE((*camera)->IsEnabled());
    // Here escape closes the bar, and the camera that was switched off for it has to come back.
    IViewGoMain::_this->SetPage(EButton::_ESC);
    Run(kSlide);
    EXPECT_TRUE((*camera)->IsEnabled());
    EXPECT_FALSE(IsBarShowing());
}

}  // namespace
}  // namespace kibu
