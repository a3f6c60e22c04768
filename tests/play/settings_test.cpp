// A parent's way through the settings, from the menu's offer bar, by touches and typing alone.
#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/input/text_entry.h"
#include "platform/render/sprite_renderer.h"
#include "play/parents_test.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Goes through the settings as a parent does, by pressing buttons, typing and reading the texts on
// the screen. The helpers build on one another: Press waits for a button and lets it settle, Fill
// and OpenGate use Press, SignIn uses Fill, and OpenSettings passes the gate that OpenGate brings
// up. SetUp starts the app and then watches the browser, so links can be checked by what was
// opened. Restart in the middle of a test shows what outlives the app.
class SettingsPlay : public ParentsTest {
protected:
    static constexpr const char* kEmail = "parent@example.com";
    // The last test searches the log for "horse", a word that the wrong password there shares; a
    // new password needs a new search.
    static constexpr const char* kPassword = "correct horse";
    static constexpr float kPress = 0.4f;

    void SetUp() override {
        Start();
        WatchBrowser();
    }

    void Press(const std::string& button) {
        WaitForTouchable(button);
        Wait(kPress);  // what slides in has come to rest
        TapAndWait(button, kPress);
    }
    void OpenGate() {
        Press("ButSetting");
        WaitForTouchable("ButAnswer0");
        Wait(kSlide);
    }
    void OpenSettings() {
        OpenGate();
        Tap(AnswerButton(true));
        WaitForTouchable("TabAccount");
    }
    void Fill(const std::string& field, const std::string& text) {
        Press(field);
        // Clears what an earlier visit left in the field. Thirty strokes are enough for the
        // address, which has 18 characters; a longer text would leave a rest in front of the new
        // one.
        for (int key = 0; key < 30; ++key) {
            TextEntry::Backspace();
        }
        Type(text);
    }
    void SignIn(const std::string& password) {
        Fill("FieldEmail", kEmail);
        Fill("FieldPassword", password);
        Press("ButSignIn");
    }
    // Compares whole texts, not parts of them. After five seconds it returns false and reports
    // nothing itself, so the caller has to check the result.
    bool Shows(const std::string& text) {
        return WaitUntil([&] { return std::ranges::count(Texts(), text) > 0; }, 5);
    }
    static bool IsAudible() {
        return std::ranges::any_of(FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            // A source that plays at volume 0 counts as silent, so it does not matter whether the
            // switch stops the music or mutes it.
            return source->IsPlaying() && source->Volume() > 0;
        });
    }
};

TEST_F(SettingsPlay, PlayingOnDuringTheirLastFadeLeavesNoBlockerOverTheHub) {
    OpenSettings();
    Press("ButPlay");
    WaitForTouchable("BtnPlay");
    // A bare Tap, since the pause in Press would let the fade end that this test wants to catch.
    Tap("BtnPlay");
    WaitForLevel(LEVEL_TYPE::Start);
    WaitForTouchable("BtnKichen");
}

TEST_F(SettingsPlay, PastTheGateTheMusicIsSwitchedOffAndStaysOffAfterARestart) {
    // Silence later on proves something only if there was music before.
    ASSERT_TRUE(WaitUntil(IsAudible));
    OpenGate();
    // The wait gives the settings time to appear, should the wrong answer have opened them. The
    // gate then takes the right answer without being opened again.
    TapAndWait(AnswerButton(false), kFades);
    EXPECT_FALSE(IsShown("Settings"));
    Tap(AnswerButton(true));
    Press("TabMain");
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Press("SwitchMusic");
    Press("ButPlay");
    WaitForTouchable("ButSetting");
    Wait(3);
    EXPECT_FALSE(IsAudible());

    Restart();
    Wait(3);
    EXPECT_FALSE(IsAudible());
    OpenSettings();
    Press("TabMain");
    // A knob left of the middle means off, one to the right means on. The sound switch was not
    // touched and must not have followed.
    EXPECT_LT(Find("SwitchMusic/Knob")->LocalPosition().x, 0);
    EXPECT_GT(Find("SwitchSound/Knob")->LocalPosition().x, 0);
    Press("SwitchMusic");
    Press("ButPlay");
    Wait(kFades + 3);
    EXPECT_TRUE(IsAudible());
    Press("BtnPlay");
    WaitForLevel(LEVEL_TYPE::Start);
}

/// A parent who answered the gate to come in is not asked again for the links inside.
TEST_F(SettingsPlay, TheLanguageIsChangedALegalTextScrolledAndTheAppRated) {
    OpenSettings();
    Press("TabMain");
    Press("ButChooseLanguage");
    Press("ButLanguage15");
    Press("ButLanguagesClose");
    WaitForTouchable("ButRate");
    EXPECT_THAT(Texts(), IsSupersetOf({"Musik:", "Sprache", "Konto", "Spielen"}));
    EXPECT_EQ(Find<SpriteRenderer>("ButChooseLanguage/Flag")->sprite->Name(), "15_german");

    Press("TabLegal");
    Press("ButTerms");
    WaitForTouchable("ButLegalClose");
    EXPECT_FALSE(IsShown("Settings"));
    const float top = BoundsOf("ViewLegal/Body").Max().y;
    // Screen y grows downwards, so this finger moves up and pulls the text up with it.
    Drag(Vec2{60, 690}, Vec2{60, 130});
    EXPECT_GT(BoundsOf("ViewLegal/Body").Max().y, top + 1);
    for (int flick = 0; flick < 6; ++flick) {
        Drag(Vec2{60, 690}, Vec2{60, 130}, 0.3f);
        Wait(0.9f);
    }
    Press("ButLegalLink");
    // Press has waited after the tap, so a gate would be there by now.
    EXPECT_FALSE(IsTouchable("ButAnswer0"));
    EXPECT_THAT(browser->opened, ElementsAre(EndsWith("/terms")));
    Press("ButLegalClose");

    Press("TabMain");
    Press("ButRate");
    EXPECT_FALSE(IsTouchable("ButAnswer0"));
    // The list keeps the earlier link, so both are expected, in the order of the presses.
    EXPECT_THAT(browser->opened, ElementsAre(EndsWith("/terms"), EndsWith("details?id=com.viduzev.baby")));
}

TEST_F(SettingsPlay, AnAccountIsCreatedLeftEnteredAgainKeptResetAndDeleted) {
    OpenSettings();
    Press("LinkCreate");
    Fill("FieldEmail", kEmail);
    Fill("FieldPassword", kPassword);
    Fill("FieldConfirm", kPassword);
    EXPECT_THAT(Texts(), Not(Contains(kPassword)));
    Press("ButCreate");
    EXPECT_TRUE(Shows("Connected devices : 1 / 3"));

    Press("ButSignOut");
    Press("ButConfirm");
    SignIn("wrong horse");
    EXPECT_TRUE(Shows("Incorrect password."));
    SignIn(kPassword);
    WaitForTouchable("ButSignOut");

    Restart();
    OpenSettings();
    EXPECT_THAT(Texts(), IsSupersetOf({kEmail, "Connected devices : 1 / 3"}));
    Press("ButSignOut");
    Press("ButConfirm");
    Press("LinkForgot");
    Press("ButSendReset");
    // No address has been typed since the restart, so the first request must be refused.
    EXPECT_TRUE(Shows("Missing email."));
    Fill("FieldEmail", kEmail);
    Press("ButSendReset");  // only clears the error
    Press("ButSendReset");

    // Asking for a reset leaves the old password valid.
    SignIn(kPassword);
    Press("LinkDelete");
    Press("ButKeep");
    Press("LinkDelete");
    EXPECT_THAT(Texts(), Contains("Your account will be deleted for good,\n on all of your devices."));
    Press("ButConfirm");
    SignIn(kPassword);
    EXPECT_TRUE(Shows("Account not found."));
    // Two visits to the question, one answered by keeping the account: a single request shows that
    // the first sent nothing.
    EXPECT_EQ(Server().Requests("/user/delete").size(), 1U);
    EXPECT_THAT(Logged().Lines(), Not(Contains(HasSubstr("horse"))));
}

}  // namespace
}  // namespace kibu
