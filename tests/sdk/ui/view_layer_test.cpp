// The view layer in the running kit: layout, fader, blockers, buttons and the two dialogs.
#include "sdk/api/locales.h"
#include "sdk/ui/colliders.h"
#include "sdk/ui/fader.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/updater.h"
#include "sdk/ui/view_app_quit_try.h"
#include "sdk/ui/view_test.h"
#include "sdk/ui/view_waiting.h"
#include "sdk/ui/view_went_wrong.h"

namespace kibu {
namespace {

using enum EButtonResponse;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float kSlide = 0.35f;

// Runs the real views and gathers the answers of all dialogs in one list, so the order between two
// dialogs can be checked too.
class ViewLayer : public ViewTest {
protected:
    static IViewWentWrong& WentWrong() { return *IViewWentWrong::_this; }
    DL_OnButtonResponce Record() {
        return [this](EButtonResponse answer) { answers.push_back(answer); };
    }

    std::vector<EButtonResponse> answers;
};

TEST_F(ViewLayer, ATurnGoesThroughThePluginOnceAndLaysOutAgain) {
    int layouts = 0;
    KibuViews::ChangeOrientation->Add([&] { ++layouts; });
    // Counts the requests that reached the plugin; `layouts` counts what came back from it.
    const auto reports = [&] { return device.plugin->Calls(StandinPlugin::kClient, "ChangeOrientation"); };
    EXPECT_FALSE(KibuViews::_isScreenPortrait());

    Turn(1000, 1680);
    EXPECT_TRUE(KibuViews::_isScreenPortrait());
    EXPECT_FALSE(Views()._isSquare());
    // The screen is 2 units high, so its left side lies at minus width / height, here about
    // -0.595.
    EXPECT_NEAR(Views()._xLeft(), -1000 / 1680.0f, 1e-4);
    // Equal sides count as portrait and as square at once.
    Turn(900, 900);
    EXPECT_TRUE(KibuViews::_isScreenPortrait());
    EXPECT_TRUE(Views()._isSquare());
    // Repeats the current width, so neither a layout nor a request may follow.
    Views().SetOrientation(900);
    Step();
    EXPECT_EQ(layouts, 2);
    EXPECT_THAT(reports(), SizeIs(2));

    // Without a reply there is no layout, and the second turn does not send another request: three
    // remain on record.
    device.plugin->unanswered.insert("ChangeOrientation");
    Turn(1280, 720);
    Turn(1024, 768);
    EXPECT_EQ(layouts, 2);
    EXPECT_THAT(reports(), SizeIs(3));
}

TEST_F(ViewLayer, ALockedAppIsNotWatched) {
    Relaunch();
    // Set between Relaunch and Start, so that the kit starts as a locked app.
    Device::Current().allowsPortrait = false;
    ASSERT_TRUE(Start());
    Turn(720, 1280);
    EXPECT_FALSE(KibuViews::_isScreenPortrait());
}

TEST_F(ViewLayer, AFadeReportsOneFrameAfterItsEndUnlessItIsReplacedOrClosed) {
    IFader& fader = *IFader::_this;
    std::string heard;
    // Replaced before a single frame has run, so its callback must never be heard.
    fader.StartingTo50([&] { heard += "replaced "; });
    fader.StartingTo100([&] { heard += "black "; }, [&] { heard += "clear "; });
    // The expected texts add up, since `heard` is not cleared between the phases. Each phase stays
    // silent for nine frames of 0.1 and reports on the tenth.
    for (const char* after : {"black ", "black clear "}) {
        for (int frame = 0; frame < 9; ++frame) {
            Step(0.1f);
        }
        EXPECT_NE(heard, after);
        Step(0.1f);
        EXPECT_EQ(heard, after);
    }
    // The fader is already clear, so there is nothing to fade and the callback comes without a
    // frame in between.
    fader.BlackToTransparent([&] { heard = "at once"; });
    EXPECT_FALSE(IsShown("Fader"));

    fader.StartingTo50([&] { heard = "closed"; });
    Views().CloseEarly();
    // Using the fader again after the closing must not wake the callback that was dropped.
    fader.Set_100();
    Run(1);
    EXPECT_EQ(heard, "at once");
}

TEST_F(ViewLayer, BlockersCoverTheirAreasUntilTheLayerCloses) {
    IColliders& blockers = *IColliders::_this;
    blockers.SetGameOfferPosition(1, 0);
    // With the position at x = 1 and the offset of 0.2 the area covers x from 0.8 to 1.2 and y
    // from 0 to 0.4. That is why y = 0.3 is blocked and y = -0.1 is not.
    blockers.SetGameOfferSize({0.4f, 0.4f}, {0, 0.2f});
    blockers.SetGameOfferPositionIcon(-0.5f, 0);
    blockers.SetGameOfferSizeIcon({0.2f, 0.2f});
    // Placing the areas does not block anything yet; they take effect with SetGameOffer.
    EXPECT_FALSE(IsBlocked({0.5f, 0}));

    blockers.SetGameOffer(true);
    EXPECT_TRUE(IsBlocked({1, 0.3f}));
    EXPECT_FALSE(IsBlocked({1, -0.1f}));
    // This point is left of the offer's edge at 0.8, so it is the icon's area that blocks it.
    EXPECT_TRUE(IsBlocked({0.5f, 0}));

    Main().AppQuitTry(nullptr);
    EXPECT_TRUE(IsBlocked({-1.75f, 0.98f}));
    Views().CloseEarly();
    EXPECT_FALSE(IsBlocked({0.5f, 0}));
}

TEST_F(ViewLayer, APressIsReportedOnceAtItsEndAndOnlyWhenUncovered) {
    Main().AppQuitTry(Record());
    // Fully transparent, but it still covers the dialog, so the tap on the button beneath is lost.
    IViewWaiting::_this->ShowOnlyBgWithAlpha(0);
    Tap("ButLaiter");
    Run(kPress);
    IViewWaiting::_this->Hide();

    Tap("ButQuit");
    Run(0.1f);
    // Falls into the press that is already running and must not produce a second answer.
    Tap("ButQuit");
    EXPECT_THAT(answers, IsEmpty());
    Run(0.1f);
    EXPECT_THAT(answers, ElementsAre(_YES));
    EXPECT_FALSE(IsShown("ViewAppQuitTry"));
    EXPECT_FALSE(IsShown("SharedBackground"));
}

TEST_F(ViewLayer, AButtonHiddenInMidPressGivesNoClickAndWorksAgain) {
    Main().AppQuitTry(Record());
    Tap("ButLaiter");
    // Proves that the press is under way: the button is scaled while it lasts.
    ASSERT_NE(Part("ButLaiter").LocalScale().x, 1);
    Views().CloseEarly();
    Main().AppQuitTry(Record());
    Run(kPress);
    EXPECT_THAT(answers, IsEmpty());
    // The closing interrupted the scaling, so the button has to return to exactly its full size.
    EXPECT_EQ(Part("ButLaiter").LocalScale().x, 1);

    Tap("ButLaiter");
    Run(kPress);
    EXPECT_THAT(answers, ElementsAre(_LAITER));
}

TEST_F(ViewLayer, ALinksUnderlineAndTapAreaFollowItsText) {
    const Ref<ButtonTextLine> link = Make(R"({"name": "Link", "ButtonTextLine": {"mh_spRen": "Line"},
        "TextMesh": {}, "BoxCollider": {}, "children": [{"name": "Line", "SpriteRenderer": {}}]})")
                                         ->Get<ButtonTextLine>();
    for (const TextAnchor anchor :
         {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight}) {
        // The layout is done with a short text and the longer one comes afterwards, so the
        // underline and the tap area must follow the later change.
        link->SetLanguage("Short");
        link->SetPortrait(anchor, 40, 0.1f);
        link->SetLanguage("A longer caption");
        const Rect text = link->_text()->Bounds();
        for (const Rect& area : {link->_spRen()->Bounds(), link->_boxCollider()->Bounds()}) {
            EXPECT_NEAR(area.x, text.x, 1e-4);
            EXPECT_NEAR(area.width, text.width, 1e-4);
        }
        EXPECT_NEAR(link->_spRen()->Bounds().y, -0.055f, 1e-4);
    }
}

TEST_F(ViewLayer, TheSmallViewRestsWhileADialogIsOpen) {
    IViewsParent& host = *IViewsParent::_this;
    SmallView banner(1);
    SmallView other(2);
    // A view that has not been registered has to rest, and so does any view other than the
    // registered one.
    EXPECT_TRUE(host.IsPauseScenario(&banner));
    host.SetViewSmall(&banner);
    EXPECT_TRUE(host.IsPauseScenario(&other));

    Main().AppQuitTry(Record());
    EXPECT_TRUE(host.IsPauseScenario(&banner));
    Views().CloseEarly();
    EXPECT_FALSE(host.IsPauseScenario(&banner));
    EXPECT_THAT(banner.pauses, ElementsAre(true, false));
}

TEST_F(ViewLayer, WentWrongServesOneCallerAndGivesTheSlotBack) {
    Main().AppQuitTry(Record());
    WentWrong().Show("1761", Record());
    WentWrong().Click();  // during the slide
    // The dialog is taken, so this caller is turned away with _ESC and the first error code stays
    // on display.
    WentWrong().Show_ForFirebaseLogOut("6565", Record());
    Run(2 * kSlide);
    EXPECT_THAT(answers, ElementsAre(_ESC));
    EXPECT_EQ(Part("ViewWentWrong/Code").Get<TextMesh>()->text, "Error Code : 1761");

    Tap("ButTryNow");
    Run(kPress + kSlide);
    EXPECT_TRUE(IsBlocked({1.5f, 0.9f})) << "the dialog beneath is still open";
    // Reaches the lower dialog only because the upper one has given back its place.
    Tap("ButLaiter");
    Run(kPress);
    EXPECT_THAT(answers, ElementsAre(_ESC, _YES, _LAITER));
    EXPECT_FALSE(IsBlocked({1.5f, 0.9f}));
}

TEST_F(ViewLayer, WentWrongStaysAnswerableWhateverHappensBeneathIt) {
    Main().AppQuitTry(nullptr);
    WentWrong().Show("1", Record());
    // Closes only the dialog beneath. The screen must stay blocked for the one on top.
    IViewAppQuitTry::_this.As<AView>()->CloseEarly();
    Run(kSlide);
    EXPECT_TRUE(IsBlocked({1.5f, 0.9f}));
    int pageFrames = 0;
    // The page's updates are held back while the dialog is open, even through a turn, and start
    // only after the answer.
    IUpdater::_this->SetView(nullptr, [&] { ++pageFrames; });
    Turn(720, 1280);
    EXPECT_NEAR(Part("ViewWentWrong/Group").LocalPosition().y, -0.525f, 1e-4);

    Tap("ButTryNow");
    EXPECT_EQ(pageFrames, 0);
    Run(kPress + kSlide);
    EXPECT_THAT(answers, ElementsAre(_YES));
    EXPECT_GT(pageFrames, 0);
}

TEST_F(ViewLayer, WentWrongClosedEarlyDropsItsCallerAndServesTheNext) {
    WentWrong().Show("1", [](EButtonResponse) { ADD_FAILURE() << "this caller was dropped"; });
    Run(kSlide);
    WentWrong().Click();
    // Comes after the click but before its press has ended, so the answer is still pending and
    // must be dropped.
    Views().CloseEarly();
    EXPECT_FALSE(IsShown("ViewWentWrong"));
    Main().AppQuitTry(Record());
    Tap("ButLaiter");
    Run(kPress + kSlide);

    // The first answer opens the dialog again from inside its own callback. Only the second caller
    // records, hence a single _YES.
    WentWrong().Show("2", [this](EButtonResponse) { WentWrong().Show("3", Record()); });
    for (int round = 0; round < 2; ++round) {
        Run(kSlide);
        Tap("ButTryNow");
        Run(kPress + kSlide);
    }
    EXPECT_THAT(answers, ElementsAre(_LAITER, _YES));
}

/// Each text lies on the panel, and no two meet.
void ExpectTextsFit(SceneObject& dialog) {
    const Rect panel = dialog.Find("Panel")->Get<SpriteRenderer>()->Bounds();
    const std::vector<Ref<TextMesh>> texts = dialog.GetAllInTree<TextMesh>();
    for (const Ref<TextMesh>& text : texts) {
        const Rect area = text->Bounds();
        // Both are upright rectangles, so two opposite corners inside the panel mean that the
        // whole text is inside.
        EXPECT_TRUE(panel.Contains(area.Min()) && panel.Contains(area.Max())) << text->text;
        for (const Ref<TextMesh>& other : texts) {
            EXPECT_TRUE(other == text || !area.Overlaps(other->Bounds()))
                << text->text << " / " << other->text;
        }
    }
}

TEST_F(ViewLayer, TheDialogsTextsFitInEveryLanguageAndShape) {
    for (const IntVec2& size : {IntVec2(720, 1280), IntVec2(1280, 720), IntVec2(768, 1024),
                                IntVec2(1024, 768), IntVec2(720, 1600)}) {
        Turn(size.x, size.y);
        for (const auto& [language, extra] : ILocales::_this->_languagesAvailable()) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", language " << language);
            ILocales::_this->SetLanguageActive(language);
            Views().SetLanguage();
            // Measured without being shown. The other dialog is shown first because its texts
            // depend on which call opened it.
            ExpectTextsFit(Part("ViewAppQuitTry"));
            WentWrong().Show("1761", nullptr);
            ExpectTextsFit(Part("ViewWentWrong"));
            // Frees the dialog for the next call, which would otherwise be turned away and leave
            // the first texts in place.
            Views().CloseEarly();
            WentWrong().Show_ForFirebaseLogOut("6565", nullptr);
            ExpectTextsFit(Part("ViewWentWrong"));
            Views().CloseEarly();
        }
    }
}

}  // namespace
}  // namespace kibu
