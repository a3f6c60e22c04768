/*
 * Puts buttons through finger touches and lets frames run, then checks clicks, scales, sprites and
 * reports. Where a single button is enough, the fixture builds it at the screen's centre and
 * counts its clicks; the skin and bar cases make their own objects. A finger call steps a frame
 * itself and Run gives animations time, so the waits decide the outcome: a tap is lost during a
 * show or hide and counted after it.
 */
#include "framework/touch/touch_test.h"

#include <string>
#include <vector>

#include "framework/widgets/button_bar.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {
namespace {

using testing::ElementsAre;

class Buttons : public TouchTest {
protected:
    /// The round button in the middle of the screen, with `changes` laid over it.
    void MakeButton(const std::string& changes = "") {
        // The text is pasted in before the closing brace, so it must start with a comma; when
        // empty it leaves the template as it is.
        button = Make(R"({"name": "Btn", "include": "framework/widgets/button")" + changes + "}")
                     ->Get<ButtonGeneral>();
        button->OnButtonGeneral_Click.Add([this](ButtonGeneral&) { ++clicks; });
        button->Init();
    }

    Vec3 ScaleOf(std::string_view part) const { return button->Object().Find(part)->LocalScale(); }

    Ref<ButtonGeneral> button;
    int clicks = 0;
};

TEST_F(Buttons, TakeTouchesOnlyWhileFullyShown) {
    MakeButton();
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    Run(0.5f);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    std::vector<std::string> calls;
    const auto note = [&](const char* what) {
        return [&calls, what](ButtonGeneral&) { calls.push_back(what); };
    };
    button->OnButtonGeneral_HideStart.Add(note("hide start"));
    button->OnButtonGeneral_HideComplete.Add(note("hide complete"));
    // At either stage the callback handed to Hide runs before the event's listeners, so start
    // comes before hide start.
    button->Hide(note("start"), note("complete"));
    Step();
    Tap({0, 0});
    Run(0.5f);
    button->Show();
    Run(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(calls, ElementsAre("start", "hide start", "complete", "hide complete"));
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, LookPressedWhileTheFingerIsOnThemAndClickOnAReleaseInside) {
    // Without ObjectAnimation there is no show to wait for, so the finger can go down at once.
    MakeButton(R"(, "ObjectAnimation": null)");
    const auto pressedScaleAt = [&](Vec2 finger) {
        Move(finger);
        Run(0.2f);
        return ScaleOf("Press");
    };
    Down({0, 0});
    EXPECT_THAT(pressedScaleAt({0, 0}), IsAt(1.1f, 1.1f));
    EXPECT_THAT(pressedScaleAt({0.5f, 0}), IsAt(1, 1));
    EXPECT_THAT(pressedScaleAt({0.1f, 0}), IsAt(1.1f, 1.1f));
    Up({0.1f, 0});
    EXPECT_EQ(clicks, 1);

    Down({0, 0});
    Up({0.5f, 0});
    EXPECT_EQ(clicks, 1);
    // Two presses but one click have happened by now, so a single sound ties it to the click, not
    // to the press.
    EXPECT_THAT(sounds, ElementsAre(testing::HasSubstr("click")));

    Down({0, 0});
    // Losing focus ends the touch where the finger rests, here inside the button, so it counts as
    // a click.
    engine->SetFocused(false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, DoNotStaySwollenWhenReleasedBeforeThePressMadeAStep) {
    MakeButton(R"(, "ObjectAnimation": null)");
    // The fixture's Down and Up run a frame apiece, so the plugin is called directly to get press
    // and release in before the animation steps.
    button->_plugins.back()->OnTouch_Down();
    button->_plugins.back()->OnTouch_Up();
    Run(0.5f);
    EXPECT_THAT(ScaleOf("Press"), IsAt(1, 1));
}

TEST_F(Buttons, BreatheBothWaysUntilPressed) {
    MakeButton(R"(, "overrides": {"Breath": {"ButtonPlugin_AnimationIdle": {"_scaleKoeff": 0.1}}})");
    const auto reaches = [&](Vec2 scale) {
        return RunUntil([&] { return Distance(Vec2(ScaleOf("Breath")), scale) < 0.001f; });
    };
    EXPECT_TRUE(reaches({1.1f, 0.9f}));
    EXPECT_TRUE(reaches({0.9f, 1.1f}));
    Down({0, 0});
    Run(1);
    EXPECT_THAT(ScaleOf("Breath"), IsAt(1, 1));
    Up({0, 0});
    EXPECT_TRUE(reaches({1.1f, 0.9f}));
}

TEST_F(Buttons, SkinsWrapAroundAndReturnAfterATouch) {
    const auto skin = Make(R"({"name": "Skin", "SpriteRenderer": {}, "ButtonSkin": {
        "_touchDownSprite": "framework/widgets/button_faces/red",
        "_skinsSprite": ["framework/widgets/button_faces/blue", "framework/widgets/button_faces/pink"]}})")
                          ->Get<ButtonSkin>();
    const auto shown = [&] { return skin->_spriteRenderer->sprite->Name(); };
    skin->Init();
    // Of the two skins, -1 wraps to the last, pink, and Next wraps from there to the first, blue.
    // The touch shows red without changing the chosen skin.
    skin->Set(-1);
    EXPECT_EQ(shown(), "pink");
    skin->Next();
    skin->OnTouch_Down();
    EXPECT_EQ(shown(), "red");
    skin->OnTouch_Up();
    EXPECT_EQ(shown(), "blue");
}

TEST_F(Buttons, TheBarPassesClicksOnAndReportsOnceWhenAllHaveArrived) {
    const auto bar = Make(R"({"name": "Bar", "include": "framework/widgets/button_bar",
        "GameButtonsClass": {"_buttons": ["BtnBack", "Slow", "Fixed"]},
        "children": [
            {"name": "Slow", "include": "framework/widgets/button",
             "ObjectAnimation": {"_hideParam": {"_speed": -1}}},
            {"name": "Fixed", "include": "framework/widgets/button", "position": [1, 0],
             "ObjectAnimation": null}]})")
                         ->Get<GameButtonsClass>();
    std::vector<std::string> clicked;
    bar->OnGameButtons_Click = [&](ButtonGeneral& which) { clicked.push_back(which.Name()); };
    bar->Init();
    Run(0.5f);
    Tap(bar->_buttons.front()->Object().Position());
    Tap({0, 0});
    EXPECT_THAT(clicked, ElementsAre("BtnBack", "Slow"));

    int reports = 0;
    // Slow is still hiding after 0.5 s, so the report waits for it. Hiding the hidden bar again
    // brings no second report.
    bar->Hide([&] { ++reports; });
    Run(0.5f);
    EXPECT_EQ(reports, 0);
    Run(1);
    EXPECT_EQ(reports, 1);
    bar->Hide([&] { ++reports; });
    Run(1.5f);
    EXPECT_EQ(reports, 1);
}

TEST_F(Buttons, BackKeepsToTheCornerOfAnyScreenWhereverTheMainCameraIs) {
    for (const int width : {960, 1280, 1680}) {
        options.width = width;
        options.height = 720;
        RestartGame();
        CameraController::instance->MainTransform()->SetXY({3, 1});
        const auto bar = Make(R"({"include": "framework/widgets/button_bar"})");
        bar->Get<GameButtonsClass>()->Init();
        Run(0.5f);
        const Rect face = bar->Find("Face")->Get<SpriteRenderer>()->Bounds();
        // The UI camera sees width / 720 to the left of the centre and 1 above it. At 960 the edge
        // is at -1.333, so the face starts at -1.263, with its top 0.07 below 1.
        EXPECT_THAT(Vec2(face.x, face.Max().y), IsAt(0.07f - width / 720.0f, 0.93f)) << width;
    }
}

}  // namespace
}  // namespace kibu
