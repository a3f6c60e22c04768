// The fixture of play tests of the screens for parents.
#pragma once

#include "platform/text/text_mesh.h"
#include "play/play_test.h"
#include "standins/device/standin_launcher.h"

namespace kibu {

class ParentsTest : public PlayTest {
protected:
    static constexpr float kSlide = 1.1f;  // a press and a slide
    static constexpr float kFades = 2.5f;  // a press, and a fade out and in
    static constexpr float kMiss = 1.3f;   // a press, the shake and the new sum
    static constexpr float kPass = 2.5f;   // a press, the right answer's pop and the slide out
    static constexpr std::pair<int, int> kShapes[]{{1280, 720}, {1024, 768}, {720, 1280}};

    static bool IsShown(std::string_view name) { return Find(name)->IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view name) { return Find<TextMesh>(name)->text; }
    static Rect BoundsOf(std::string_view name) { return Find<Renderer>(name)->Bounds(); }
    static bool IsInside(std::string_view inner, std::string_view outer) {
        return BoundsOf(outer).Contains(BoundsOf(inner).Min()) &&
               BoundsOf(outer).Contains(BoundsOf(inner).Max());
    }

    static int Number(std::string_view name) {
        return std::stoi(TextOf("ViewParentControl/" + std::string(name)));
    }
    static int Sum() { return Number("First") + Number("Second"); }
    static std::string AnswerButton(bool isRight) {
        for (const char* name : {"ButAnswer0", "ButAnswer1", "ButAnswer2"}) {
            if ((Number(name) == Sum()) == isRight) {
                return name;
            }
        }
        return "none";
    }

    void TapAndWait(const std::string& name, float seconds) {
        Tap(name);
        Wait(seconds);
    }

    /// Until the parental gate has come to rest.
    void WaitForGate() {
        WaitForTouchable("ButAnswer0");
        Wait(kSlide);
    }
    /// The gate shakes, draws a new sum and stays.
    void MissGate() {
        WaitForGate();
        TapAndWait(AnswerButton(false), kMiss);
        EXPECT_TRUE(IsTouchable("ButAnswer0"));
        EXPECT_EQ(TextOf("ViewParentControl/Answer"), "?");
    }
    void PassGate() {
        WaitForGate();
        TapAndWait(AnswerButton(true), kPass);
        EXPECT_FALSE(IsTouchable("ButAnswer0"));
    }
    void CloseGate() {
        WaitForGate();
        TapAndWait("ButGateClose", kSlide);
        EXPECT_FALSE(IsTouchable("ButAnswer0"));
    }

    /// From now on `browser` notes the addresses that the running app opens.
    void WatchBrowser() {
        browser = std::make_shared<StandinLauncher>();
        Provide<IAddressOpener>(browser);
    }

    std::shared_ptr<StandinLauncher> browser;
};

}  // namespace kibu
