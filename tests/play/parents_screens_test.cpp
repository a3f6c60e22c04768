// The parental gate, the rate dialog, the legal texts and the language page, by real touches.
#include <set>

#include "platform/storage/assets.h"
#include "platform/text/font_library.h"
#include "platform/text/unicode.h"
#include "play/parents_test.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/locales.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/locales.h"
#include "sdk/ui/view_languages.h"
#include "sdk/ui/view_legal.h"
#include "sdk/ui/view_parent_control.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Stands where the banner does.
struct SmallView final : Tracked, IPauseScenario {
    int GetId() const override { return 1; }
    void SetPause(bool isPause) override { isPaused = isPause; }

    // The last call wins and nothing is counted: after two pauses and one resume this reads false.
    bool isPaused = false;
};

// Starts in the kitchen, whose back button serves as the probe: it takes touches exactly when no
// screen for parents lies over the game. The callbacks append to two lists, so a test can check
// both what was answered and in which order.
class ParentsScreens : public ParentsTest {
protected:
    void SetUp() override {
        Start(LEVEL_TYPE::Kitchen);
        WaitForTouchable("BtnBack");
        WatchBrowser();
    }

    void ShowGate() {
        IKibuMain::_this->ShowParentControl([this](EButtonResponse answer) { answers.push_back(answer); });
    }
    // Both notes and the result go into the one list, the result by its enum name, so their order
    // can be checked as well.
    void ShowRate() {
        IKibuMain::_this->ShowRateApp(Note("before"), Note("after"), [this](ERateAppResult result) {
            heard.emplace_back(EnumName(result));
        });
    }
    DL_OnDone Note(const std::string& what) {
        // Copies the word, since the callback runs long after the argument is gone.
        return [this, what] { heard.push_back(what); };
    }
    std::vector<EButtonResponse> answers;
    std::vector<std::string> heard;
};

/// On a phone that turns, the kit's screens have portrait layouts too; this app never shows them.
class ParentsScreensInEveryShape : public ParentsScreens {
protected:
    void SetUp() override {
        // Has to be set before the base class's SetUp starts the app.
        options.keepsLandscape = false;
        ParentsScreens::SetUp();
    }
};

TEST_F(ParentsScreens, TheGateAsksAgainAfterAWrongAnswerAndOpensForTheRightOne) {
    ShowGate();
    Wait(0.3f);
    TapAndWait(AnswerButton(true), kSlide);  // too early: it is still sliding
    // The question mark stands where the chosen answer would, so the early tap was not taken as
    // one.
    EXPECT_EQ(TextOf("ViewParentControl/Answer"), "?");

    // A new sum may happen to equal the one before, so five misses are gathered and only more than
    // one distinct value is asked for.
    std::set<int> sums;
    for (int miss = 0; miss < 5; ++miss) {
        TapAndWait(AnswerButton(false), 1.3f);
        sums.insert(Sum());
    }
    EXPECT_GT(sums.size(), 1U);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(IsTouchable("BtnBack"));

    TapAndWait(AnswerButton(true), 2.5f);
    EXPECT_THAT(answers, ElementsAre(EButtonResponse::_YES));
    EXPECT_TRUE(IsTouchable("BtnBack"));

    // Closing the gate is an answer too, _ESC, and differs from a wrong digit, which reports
    // nothing and keeps the gate open.
    ShowGate();
    Wait(kSlide);
    TapAndWait("ButGateClose", kSlide);
    EXPECT_THAT(answers, ElementsAre(EButtonResponse::_YES, EButtonResponse::_ESC));
    EXPECT_FALSE(IsShown("ViewWaiting"));
}

TEST_F(ParentsScreens, TheLinkCheckAsksBetweenItsPausesAndGoesOnOnlyForTheRightAnswer) {
    const auto check = [this] {
        ViewParentControl::IsShow(Note("pause"), Note("resume"), Note("cancel"), Note("go"));
    };
    check();
    EXPECT_THAT(heard, ElementsAre("pause"));
    // A second question while the first is open is cancelled at once, without a pause or a resume
    // of its own.
    check();  // the question is taken
    MissGate();
    CloseGate();
    check();
    PassGate();
    // The short form takes no pause and resume, so closing it adds a single "cancel".
    ViewParentControl::IsShow(Note("cancel"), Note("go"));
    CloseGate();
    // By step: the first check gives "pause" and the second "cancel"; the miss gives nothing;
    // closing gives "resume" and "cancel"; the third check and its right answer give "pause",
    // "resume" and "go"; the short form gives the last "cancel". The resume comes before the
    // outcome each time.
    EXPECT_THAT(heard, ElementsAre("pause", "cancel", "resume", "cancel", "pause", "resume", "go", "cancel"));
    EXPECT_TRUE(IsTouchable("BtnBack"));
}

TEST_F(ParentsScreens, EverySumHasUnequalPartsAndOneRightAnswerAmongThreeDigits) {
    std::set<int> sums;
    std::set<std::string> rightButtons;
    // The gate is asked for again without being closed, and its texts are read at once, without
    // waiting for the slide. So many rounds make it all but certain that each sum and each place
    // of the right answer turns up.
    for (int round = 0; round < 200; ++round) {
        ShowGate();
        // A set drops repeats, so three entries mean three different digits, and its last entry is
        // the largest of them.
        const std::set<int> offered{Number("ButAnswer0"), Number("ButAnswer1"), Number("ButAnswer2")};
        ASSERT_NE(Number("First"), Number("Second"));
        ASSERT_EQ(offered.size(), 3U);
        ASSERT_LE(*offered.rbegin(), 9);
        sums.insert(Sum());
        // Were the sum on none of the buttons, AnswerButton would give "none", and the list of
        // right buttons below would not match.
        rightButtons.insert(AnswerButton(true));
    }
    // A set is sorted, so this also rules out sums below 5 or above 9.
    EXPECT_THAT(sums, ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(rightButtons, ElementsAre("ButAnswer0", "ButAnswer1", "ButAnswer2"));
}

TEST_F(ParentsScreens, RatingOpensTheStoreAndClosingDoesNotButBothAreReported) {
    ShowRate();
    Wait(kSlide);
    EXPECT_THAT(Texts(), Contains("Like the Game ?"));
    EXPECT_TRUE(IsShown("ViewWaiting"));
    TapAndWait("ButRateNow", 0.3f);
    TapAndWait("ButRateClose", kSlide);  // ignored
    EXPECT_THAT(browser->opened, IsEmpty()) << "not before a parent has answered";
    PassGate();
    EXPECT_THAT(browser->opened, ElementsAre(HasSubstr("com.viduzev.baby")));

    // Set with no dialog open; the next ShowRate takes its texts in the new language.
    ILocales::_this->SetLanguageActive(static_cast<int>(SystemLanguage::German));
    ShowRate();
    Wait(kSlide);
    EXPECT_THAT(Texts(), Contains("Jetzt bewerten!"));
    TapAndWait("ButRateClose", kSlide);

    ShowRate();
    Wait(kSlide);
    TapAndWait("ButRateNow", 0.3f);
    CloseGate();
    EXPECT_EQ(browser->opened.size(), 1U);
    // Three rounds of "before", "after" and a result: a parent's consent gives _REDIRECT, closing
    // the dialog _CANCEL, and closing the gate _PARENT_FAILED.
    EXPECT_THAT(heard, ElementsAre("before", "after", "_REDIRECT", "before", "after", "_CANCEL", "before",
                                   "after", "_PARENT_FAILED"));
    EXPECT_FALSE(IsShown("ViewWaiting"));
    EXPECT_TRUE(IsTouchable("BtnBack"));

    const std::vector<ServerRequest> reports = Server().Requests("/ETRateApp");
    // Each round reports, also the one that failed at the gate. Level 3 belongs to the way to the
    // store and level 1 to closing the dialog.
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports[0].Field("AdPriceLevel"), "3");
    EXPECT_EQ(reports[1].Field("AdPriceLevel"), "1");
}

TEST_F(ParentsScreens, ClosedEarlyTheyAnswerNobodyAndLetTheBannerGoOn) {
    SmallView banner;
    // Only the rate dialog has a note for its opening. The legal texts and the languages get null
    // there, so a "finish" in the list would mean that an early close had answered.
    const std::vector<std::function<void()>> openings{
        [this] { ShowGate(); }, [this] { ShowRate(); },
        [this] { IViewLegal::_this->Show(EButton::_TERMS_OF_USE, nullptr, Note("finish")); },
        [this] { IViewLanguages::_this->Show(nullptr, Note("finish")); }};
    for (const auto& open : openings) {
        IViewsParent::_this->SetViewSmall(&banner);
        open();
        Wait(kFades);
        EXPECT_FALSE(IsTouchable("BtnBack"));
        IKibuViews::_this->CloseEarly();
        Wait(kSlide);
        EXPECT_FALSE(banner.isPaused);
        EXPECT_TRUE(IsTouchable("BtnBack"));
    }
    EXPECT_THAT(answers, IsEmpty());
    // This one "before" comes from opening the rate dialog; neither its "after" nor a result may
    // follow.
    EXPECT_THAT(heard, ElementsAre("before"));
    EXPECT_THAT(Server().Requests("/ETRateApp"), IsEmpty());
}

TEST_F(ParentsScreens, EachLegalTextScrollsDownToItsOwnLink) {
    for (const EButton role : {EButton::_PRIVACY_POLICY, EButton::_TERMS_OF_USE}) {
        IViewLegal::_this->Show(role, Note("before"), Note("finish"));
        Wait(kFades);
        EXPECT_THAT(TextOf("ViewLegal/Body"),
                    HasSubstr(role == EButton::_TERMS_OF_USE ? "Terms of use" : "Privacy policy"));
        // The link lies below the visible part of the text at first, so it cannot be touched
        // before scrolling.
        EXPECT_FALSE(IsTouchable("ButLegalLink"));
        for (int flick = 0; flick < 6; ++flick) {
            // The y of a touch grows downwards, so each flick moves the finger up by 560 pixels
            // and the text with it; the wait lets it come to rest.
            Drag(Vec2{60, 690}, Vec2{60, 130}, 0.3f);
            Wait(0.9f);
        }
        // The view is two units high around its centre, so one unit below the centre is the
        // screen's lower edge.
        const float bottom = Find("ViewLegal")->Position().y - 1;
        EXPECT_NEAR(Find("ButLegalLink")->Position().y - bottom, 0.18f, 1e-3);
        TapAndWait("ButLegalLink", 0.4f);
        PassGate();
        TapAndWait("ButLegalClose", kFades);
    }
    const std::string site = IKibuMain::_this->_urlYourSite();
    EXPECT_THAT(browser->opened, ElementsAre(site + "/policy", site + "/terms"));
    EXPECT_THAT(heard, ElementsAre("before", "finish", "before", "finish"));
    EXPECT_TRUE(IsTouchable("BtnBack"));
}

TEST_F(ParentsScreensInEveryShape, ATurnWrapsTheLegalTextAnewAndReturnsToItsTop) {
    IViewLegal::_this->Show(EButton::_TERMS_OF_USE, nullptr, nullptr);
    Wait(kFades);
    // Scrolls away first, as an unmoved text would be at its top after the turn anyway.
    Drag(Vec2{60, 690}, Vec2{60, 130}, 0.3f);
    Resize(720, 1280);
    Wait(1);
    EXPECT_EQ(Find("LegalScroll/Content")->LocalPosition().y, 1);
    EXPECT_LT(BoundsOf("ViewLegal/Body").width, IKibuViews::_this->_screenFullSize().x);
    EXPECT_GT(BoundsOf("ViewLegal/Body").height, 2);
}

TEST_F(ParentsScreens, AChosenLanguageShowsAtOnceReachesTheOtherScreensOnClosingAndIsKept) {
    IViewLanguages::_this->Show(Note("before"), Note("finish"));
    Wait(kFades);
    TapAndWait("ButLanguage34", 0.4f);
    EXPECT_THAT(Texts(), Contains("Elige un idioma"));
    EXPECT_EQ(Find<SpriteRenderer>("ButLanguage34")->color, IKibuViews::_this->GetButtonColorActive());
    EXPECT_EQ(Find<SpriteRenderer>("ButLanguage10")->color, IKibuViews::_this->GetButtonColorDisabled());
    // The gate keeps the old language while the page is open; closing the page passes the new one
    // on to it.
    EXPECT_EQ(TextOf("ViewParentControl/Title"), "For parents");

    TapAndWait("ButLanguagesClose", kFades);
    EXPECT_EQ(TextOf("ViewParentControl/Title"), "Para padres");
    EXPECT_THAT(heard, ElementsAre("before", "finish"));

    Restart();
    // Nothing chooses a language after the restart, so Spanish can only come from what was stored.
    EXPECT_EQ(TextOf("ViewParentControl/Title"), "Para padres");
    EXPECT_EQ(Find<SpriteRenderer>("ButLanguage34")->color, IKibuViews::_this->GetButtonColorActive());
}

TEST_F(ParentsScreensInEveryShape, AllOfTheRateDialogsOwnTextsHaveTheirLettersAndFit) {
    FontLibrary fonts(Assets::PathOf("fonts"));
    std::set<std::string> questions;
    for (const auto& [width, height] : kShapes) {
        Resize(width, height);
        Wait(0.1f);
        // Walks the whole range of ids, not the list of available languages as the gate's test
        // below does.
        for (int id = 0; id <= static_cast<int>(SystemLanguage::ChineseTraditional); ++id) {
            SCOPED_TRACE(testing::Message() << "language " << id << " at " << width);
            Provided<Locales>()->SaveLanguageActive(id);
            ShowRate();
            questions.insert(TextOf("ViewRateApp/Question"));
            for (const char* text : {"ViewRateApp/Question", "ViewRateApp/Invitation"}) {
                EXPECT_TRUE(IsInside(text, "InnerPanel"));
                // Decoded to whole code points, as one letter may take several bytes of the text.
                for (const char32_t letter : Unicode::Decode(TextOf(text))) {
                    // FaceFor picks a face for the letter, and asking that face again shows that
                    // it really has it.
                    EXPECT_TRUE(fonts.FaceFor(letter, /*bold=*/true).Has(letter));
                }
            }
        }
    }
    // The set drops the repeats from the other shapes and from ids that show the same words, which
    // leaves 21 different questions.
    EXPECT_EQ(questions.size(), 21U);
}

TEST_F(ParentsScreensInEveryShape, TheGatesTitlesFitInEveryLanguageAndShape) {
    for (const auto& [width, height] : kShapes) {
        Resize(width, height);
        Wait(0.1f);
        // Stops here if the layout did not turn with the screen, since the checks below would then
        // measure the wrong one.
        ASSERT_EQ(KibuViews::_isScreenPortrait(), height > width);
        for (const auto& [id, language] : ILocales::_this->_languagesAvailable()) {
            SCOPED_TRACE(testing::Message() << "language " << id << " at " << width);
            ILocales::_this->SetLanguageActive(id);
            // Passes the language on to the screens that are already built: the gate is never
            // opened here, and its texts are measured as they stand.
            IKibuViews::_this->SetLanguage();
            EXPECT_TRUE(IsInside("ViewParentControl/Title", "ViewParentControl/Frame"));
            EXPECT_TRUE(IsInside("ViewParentControl/Subtitle", "ViewParentControl/Frame"));
        }
    }
}

}  // namespace
}  // namespace kibu
