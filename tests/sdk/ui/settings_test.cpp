// The settings host, its switches and links, and the account page's failures.
#include "sdk/api/settings.h"

#include "platform/device/device.h"
#include "platform/input/text_entry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"
#include "sdk/api/dialogs.h"
#include "sdk/api/locales.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/locales.h"
#include "sdk/ui/view_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Gives its answer at once.
struct Gate final : Tracked, IViewParentControl {
    DL_OnDone _OnUpdate() override { return nullptr; }
    // Calls back before it returns, so the settings get past the gate within their own Show call.
    void Show(DL_OnButtonResponce onFinish) override { onFinish(answer); }
    // The interface wants a reference, so a curve that the views already own is lent.
    const Curve& _macHideng() const override { return IKibuViews::_this->_acLerpScroll(); }

    EButtonResponse answer = EButtonResponse::_YES;
};

// Opens the settings through a gate with a chosen answer and notes each callback by name in
// `heard`, so a test can check both which callbacks came and in what order.
class SettingsTest : public ViewTest {
protected:
    static constexpr float kFade = 1.5f;

    void Open(bool isLoginView) {
        // The replacement has to be in place only during Show, because this gate answers inside
        // that call. Afterwards the real one is back for whatever else uses it.
        const Ref<IViewParentControl> realGate = std::exchange(IViewParentControl::_this, &gate);
        ISettings::_this->Show(isLoginView, Note("before"), Note("after"), Note("cancel"), Note("finish"));
        IViewParentControl::_this = realGate;
        Run(kFade);
    }
    DL_OnDone Note(const std::string& what) {
        // The name is copied into the callback, which may run long after the argument is gone.
        return [this, what] { heard.push_back(what); };
    }
    void Press(std::string_view path) {
        Tap(path);
        Run(kPress);
    }
    /// Leaves the keyboard open.
    void Fill(std::string_view field, std::string_view text) {
        // The tap on the field opens the keyboard that Type then writes to; the extra frame lets
        // the field take up the text.
        Press(field);
        TextEntry::Type(text);
        Step();
    }
    void PressAndAwaitAnswer(std::string_view path) {
        Press(path);
        // The waiting view covers the time of a request, so its disappearance marks the answer,
        // whether good or bad.
        ASSERT_TRUE(RunUntil([] { return !IsShown("ViewWaiting"); }));
    }
    /// On the page, with an account that exists.
    void SignIn() {
        SignUp();
        // Signing up leaves the new account signed in. It is signed out on the device so that the
        // page opens on its login form.
        device.accounts->SignOut();
        Open(true);
        Fill("FieldEmail", kEmail);
        Fill("FieldPassword", kPassword);
        PressAndAwaitAnswer("ButSignIn");
    }
    static EMode Mode() { return IViewSettingAccount::_this->_eMode(); }
    static std::string ShownText(std::string_view path) {
        // Gives a hidden part a text of its own, so that it cannot be mistaken for a visible part
        // with an empty text.
        return IsShown(path) ? Part(path).Get<TextMesh>()->text : "(hidden)";
    }

    static Rect BoundsOf(std::string_view path) { return Part(path).Get<Renderer>()->Bounds(); }

    Gate gate;
    std::vector<std::string> heard;
};

TEST_F(SettingsTest, TheCallerHearsOfAClosedGateAndOfEachClosingInOrder) {
    // Registered once for the whole test. The closed gate does not trigger it, while each real
    // opening does so exactly once.
    ISettings::_this->Set(Note("update"));
    gate.answer = EButtonResponse::_ESC;
    Open(false);  // closes with no page active
    EXPECT_THAT(heard, ElementsAre("before", "after", "cancel"));
    EXPECT_FALSE(IsShown("Settings"));

    gate.answer = EButtonResponse::_YES;
    // Both pages must give the same order of callbacks, and the second round also shows that the
    // settings can be opened again after a normal closing.
    for (const bool isLoginView : {true, false}) {
        heard.clear();
        Open(isLoginView);
        EXPECT_EQ(IsShown("SettingAccount"), isLoginView);
        EXPECT_EQ(IsShown("SettingMain"), !isLoginView);
        Tap("ButPlay");
        // Stops at the moment the settings vanish: "after" has been heard by then, but "finish"
        // follows only once the fade has run.
        ASSERT_TRUE(RunUntil([] { return !IsShown("Settings"); }));
        EXPECT_THAT(heard, ElementsAre("before", "update", "after"));
        Run(kFade);
        EXPECT_THAT(heard, ElementsAre("before", "update", "after", "finish"));
        // A blocker left behind would make the screen dead to taps although nothing is visible.
        EXPECT_FALSE(IsBlocked({0, 0}));
    }
}

TEST_F(SettingsTest, ClosedEarlyTheyAnswerNobodyAndOpenAgainOnOnePage) {
    // Nothing is open yet, so this call must leave no trace in `heard` or in the openings that
    // follow.
    Views().CloseEarly();
    Open(true);
    Fill("FieldEmail", "half an address");
    // Closes the page while a field is being edited; the keyboard must go with it.
    Views().CloseEarly();
    EXPECT_FALSE(IsShown("Settings"));
    EXPECT_FALSE(TextEntry::IsAnyOpen());
    Open(false);
    EXPECT_TRUE(IsShown("SettingMain"));
    EXPECT_FALSE(IsShown("SettingAccount"));
    // Two openings give two "before" and nothing else: an early closing calls neither "after" nor
    // "cancel" nor "finish".
    EXPECT_THAT(heard, ElementsAre("before", "before"));
}

TEST_F(SettingsTest, ASwitchStoresWhenItsKnobArrivesAndAHiddenOneForgetsThePress) {
    Open(false);
    const auto knobX = [] { return Part("SwitchSound/Knob").LocalPosition().x; };
    Tap("SwitchSound");
    // One frame is enough for the knob to leave its place at 0.04, the side for sound on, but not
    // to arrive at -0.04.
    Step();
    EXPECT_LT(knobX(), 0.04f);
    // The pause comes in mid-slide. The switch then drops the press: the knob is back at exactly
    // 0.04 and the sound has not been changed.
    ISettings::_this->SetPause(true);
    Run(kPress);
    ISettings::_this->SetPause(false);
    EXPECT_TRUE(Main().GetSound());
    EXPECT_EQ(knobX(), 0.04f);

    Tap("SwitchSound");
    // If the second tap counted, the sound would end up on again. It must end up off, so a tap
    // during the slide is ignored.
    Tap("SwitchSound");  // during the slide
    // The new value is stored at the end of the slide, so until then the old one is still read.
    EXPECT_TRUE(Main().GetSound());
    Run(kPress);
    EXPECT_FALSE(Main().GetSound());
    EXPECT_TRUE(Main().GetMusic());
    EXPECT_EQ(knobX(), -0.04f);
}

TEST_F(SettingsTest, BothSupportButtonsOpenTheReviewPageOfTheStoresPackage) {
    Open(false);
    Press("TabSupport");
    Press("ButSendIdea");
    Press("ButSendError");
    const std::string review = Main()._urlYourSite() + "/review?id=" + Ads().GetPackageName();
    EXPECT_THAT(device.launcher->opened, ElementsAre(review, review));
}

TEST_F(SettingsTest, InAnAppleBuildTheReviewPageGetsTheApplicationIdentifier) {
    // The fields are set between Relaunch and SetUp so that the kit already starts with them. The
    // fixture's first start has run without them.
    Relaunch();
    SetRootFields(R"({"me_storeType": "_APPLE", "m_Apple_AppID": "123456"})");
    ViewTest::SetUp();
    Open(false);
    Press("TabSupport");
    Press("ButSendIdea");
    // The address ends in the device's application identifier and not in the 123456 given as
    // m_Apple_AppID.
    EXPECT_THAT(device.launcher->opened,
                ElementsAre(testing::EndsWith("/review?id=" + Device::Current().applicationIdentifier)));
}

TEST_F(SettingsTest, WithOneLanguageItsButtonIsGreyAndOpensNothing) {
    // Holds language 10 alone. Its flag is fetched from the current locales, so this line must
    // come before the slot is replaced.
    Locales english("\t\t10\r\n", {ILocales::_this->GetLanguageFlag(10)});
    ILocales::_this = &english;
    Open(false);
    EXPECT_EQ(Part("ButChooseLanguage").Get<SpriteRenderer>()->color, Views().GetButtonColorDisabled());
    Press("ButChooseLanguage");
    // Waits for a whole fade more, so that a view which opened late would still be noticed.
    Run(kFade);
    EXPECT_FALSE(IsShown("ViewLanguages"));
}

TEST_F(SettingsTest, ThePatternFollowsATurnAtTheGateAndIsLeftAloneAfterAnEarlyClosing) {
    Turn(720, 1280);
    // Called directly and not through Open, so the real gate stays up and the screen can turn
    // while it waits. All callbacks are null here.
    ISettings::_this->Show(false, nullptr, nullptr, nullptr, nullptr);
    Turn(1280, 720);
    const Ref<SpriteRenderer> pattern = Part("Settings/SharedPattern").Get<SpriteRenderer>();
    EXPECT_EQ(pattern->Size(), Views()._screenFullSize());

    Views().CloseEarly();
    Open(false);
    Views().CloseEarly();
    // Hands the shared pattern to another user after the settings have closed. On the next turn
    // the closed settings must not hide it.
    IViewsParent::_this->SetBgPatternShow(&Part("Colliders"), Vec3(0), {1, 1}, kWhite);
    Turn(720, 1280);
    EXPECT_TRUE(pattern->Object().IsActiveInHierarchy());
}

TEST_F(SettingsTest, EachShowcaseIconBringsUpItsOwnGame) {
    Open(true);
    // The parts are named 1 to 6 and the same number is the index into the textures, so index 0 is
    // not used here.
    for (std::size_t row = 1; row <= 6; ++row) {
        Press("Showcase/" + std::to_string(row));
        EXPECT_EQ(Part("Showcase/Preview").Get<SpriteRenderer>()->sprite->GetTexture(),
                  dbTexture::_dbTextureResource().at(row)._888_500());
    }
}

TEST_F(SettingsTest, ALoginThatTheServerRefusesSignsTheAccountOut) {
    // The account service accepts the login, but the kit's own server answers with an error. The
    // device's account must then be signed out too, or the two would disagree.
    server.Script("/user/login", R"({"error": "too many devices"})");
    SignIn();
    EXPECT_EQ(Mode(), EMode::_LOGIN);
    EXPECT_EQ(ShownText("ErrorLine"), "The server could not sign you in.");
    EXPECT_EQ(ShownText("FieldPassword/Title"), "Password");
    EXPECT_EQ(Part("FieldDevices/Value").Get<TextMesh>()->text, "Connected devices : 89 / 3");
    EXPECT_FALSE(device.accounts->CurrentUser());

    Relaunch();
    EXPECT_TRUE(Start());
    // After the restart there must be exactly one login on record, the one made by hand.
    EXPECT_THAT(Sent("/user/login", "Password"), ElementsAre(kPassword));
}

TEST_F(SettingsTest, AfterAFailedRequestTheAccountStaysAndTheNextTapLogsItIn) {
    // Here the request itself fails, unlike a refusal that arrives as an answer. The account
    // therefore stays signed in and only the login has to be repeated.
    server.Fail("/user/login");
    SignIn();
    EXPECT_EQ(ShownText("ErrorLine"), "The server could not sign you in.");
    EXPECT_TRUE(device.accounts->CurrentUser());

    server.Restore();
    // Only the button is tapped: neither field is filled again for the second attempt.
    PressAndAwaitAnswer("ButSignIn");
    EXPECT_EQ(Mode(), EMode::_LOGIN_SUCCESS);
    EXPECT_FALSE(IsShown("ErrorLine"));
}

TEST_F(SettingsTest, ThePasswordIsNotCopiedBackAndAFailedSignOutOrDeletionOnlyClosesTheQuestion) {
    SignIn();
    EXPECT_FALSE(TextEntry::IsAnyOpen());
    EXPECT_EQ(Part("FieldPassword/Value").Get<TextMesh>()->text, "");
    // Once signed in, the field no longer opens a keyboard.
    Press("FieldEmail");
    EXPECT_FALSE(TextEntry::IsAnyOpen());

    LogCapture log;
    // Signs out behind the kit's back. Both actions below then find no account and fail with code
    // 24, and the page must stay in its signed-in mode.
    device.accounts->SignOut();
    for (const char* button : {"ButSignOut", "LinkDelete"}) {
        Press(button);
        PressAndAwaitAnswer("ButConfirm");
        EXPECT_FALSE(IsShown("AccountPopUp"));
        EXPECT_EQ(Mode(), EMode::_LOGIN_SUCCESS);
    }
    EXPECT_TRUE(log.Contains("Account: _ACCOUNT_LOGOUT: ERROR: code = 24"));
    EXPECT_TRUE(log.Contains("Account: _ACCOUNT_DELETE: ERROR: code = 24"));
}

TEST_F(SettingsTest, WithoutTheAccountServiceCreationDoesNothingAndThePageStillTakesTaps) {
    // Has to come before Open, so that the page never meets a working service.
    Provide<IAccountService>(nullptr);
    Open(true);
    Press("LinkCreate");
    Press("ButCreate");
    EXPECT_EQ(Mode(), EMode::_CREATE);
    // Cancelling still works after the creation that did nothing, so the page is not stuck waiting
    // for an answer.
    Press("SettingAccount/ButCancel");
    EXPECT_EQ(Mode(), EMode::_LOGIN);
}

TEST_F(SettingsTest, CreationNeedsThePasswordTwice) {
    Open(true);
    Press("LinkCreate");
    Fill("FieldEmail", kEmail);
    Fill("FieldPassword", "пароль");
    Fill("FieldConfirm", "another");
    // Six stars for six letters. In UTF-8 this word takes twelve bytes, so the mask has to count
    // characters.
    EXPECT_EQ(ShownText("FieldPassword/Value"), "******");
    PressAndAwaitAnswer("ButCreate");
    EXPECT_EQ(Mode(), EMode::_CREATE_ERROR);
    EXPECT_EQ(ShownText("ErrorLine"), "Password not correctly");
    // The first tap after the error only brings the form back; it does not send anything.
    Press("ButCreate");
    EXPECT_EQ(Mode(), EMode::_CREATE);
    Press("SettingAccount/ButCancel");
    EXPECT_EQ(Mode(), EMode::_LOGIN);
    EXPECT_THAT(Sent("/user/login", "Email"), IsEmpty());
}

TEST_F(SettingsTest, OnATallPhoneNothingReachesPastTheScreensSides) {
    Turn(720, 1600);
    // The band's bounds serve as the measure of the screen's width.
    const Rect screen = BoundsOf("Settings/TopBand");
    std::vector<std::string> parts{"ButGateClose", "ViewParentControl/Frame", "ButRateClose",
                                   "ButLanguage10"};
    for (int row = 1; row <= 6; ++row) {
        parts.push_back("Showcase/" + std::to_string(row));
    }
    // The parts are measured where they lie, without opening the views they belong to.
    for (const std::string& part : parts) {
        EXPECT_GT(BoundsOf(part).Min().x, screen.Min().x) << part;
        EXPECT_LT(BoundsOf(part).Max().x, screen.Max().x) << part;
    }
    EXPECT_LT(BoundsOf("GameRight").Max().x, BoundsOf("AccountPopUp/Panel").Max().x);
}

TEST_F(SettingsTest, TheTabsAndCaptionsFitInEveryLanguageAndShape) {
    // Two wide and two tall shapes, each checked with every available language, since either a
    // longer caption or a narrower screen can cause an overlap.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {720, 1280}, {720, 1600}}) {
        Turn(width, height);
        for (const auto& [id, language] : ILocales::_this->_languagesAvailable()) {
            SCOPED_TRACE(testing::Message() << "language " << id << " at " << width);
            ILocales::_this->SetLanguageActive(id);
            // Choosing the language does not by itself suffice here: the views are told to take
            // over their texts before anything is measured.
            Views().SetLanguage();
            EXPECT_LT(BoundsOf("TabAccount").Max().x,
                      width > height ? BoundsOf("ButPlay").Min().x : BoundsOf("Settings/TopBand").Max().x);
            EXPECT_LT(BoundsOf("SwitchMusic/Label").Max().x, BoundsOf("SwitchMusic/Track").Min().x);
            for (const std::string button : {"ButPolicy", "ButRate", "ButCreate", "ButSendReset"}) {
                EXPECT_LT(BoundsOf(button + "/Caption").width, BoundsOf(button).width) << button;
            }
        }
    }
}

}  // namespace
}  // namespace kibu
