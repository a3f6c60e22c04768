// The fixture of tests of the kit's screens: the kit has started, and nothing covers its view layer.
#pragma once

#include "platform/input/input.h"
#include "platform/input/touch_blocker.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/text/text_mesh.h"
#include "sdk/api/fader.h"
#include "sdk/api/views.h"
#include "sdk/kit_test.h"

namespace kibu {

/// Stands for the banner or the offer bar, and notes how it is paused.
struct SmallView final : Tracked, IPauseScenario {
    explicit SmallView(int number) : id(number) {}
    int GetId() const override { return id; }
    void SetPause(bool isPause) override { pauses.push_back(isPause); }

    int id;
    std::vector<bool> pauses;
};

class ViewTest : public KitTest {
protected:
    static constexpr float kPress = 0.3f;  // seconds; a button has fired by then

    void SetUp() override {
        ASSERT_TRUE(Start());
        IFader::_this->Set_0();
    }

    static IKibuViews& Views() { return *IKibuViews::_this; }
    static SceneObject& Part(std::string_view path) {
        return *IKibuViews::_this.As<Component>()->Object().Find(path);
    }
    static bool IsShown(std::string_view path) { return Part(path).IsActiveInHierarchy(); }
    static bool IsBlocked(Vec2 viewPoint) {
        return TouchBlocker::AnyCovers(
            Views()._camera()->WorldToScreen(Part("Colliders").LocalToWorld({viewPoint, 0})));
    }

    void Tap(std::string_view path) {
        const Vec2 point = Views()._camera()->WorldToScreen(Part(path).Get<Collider>()->Bounds().Center());
        Input::Press(0, point);
        Input::Release(0, point);
        Run(2 * kFrame);
    }
    /// Gives the parental gate the right answer, or closes it, and waits until it has gone.
    void AnswerGate(bool isRight) {
        constexpr float kSlideIn = 0.8f;  // after the press that opened it
        constexpr float kPopAndSlideOut = 2.2f;
        Run(kPress + kSlideIn);
        const auto number = [](const std::string& name) {
            return std::stoi(Part("ViewParentControl/" + name).GetAllInTree<TextMesh>().front()->text);
        };
        std::string tapped = "ButGateClose";
        for (const std::string name : {"ButAnswer0", "ButAnswer1", "ButAnswer2"}) {
            if (isRight && number(name) == number("First") + number("Second")) {
                tapped = name;
            }
        }
        Tap("ViewParentControl/" + tapped);
        Run(kPress + kPopAndSlideOut);
    }
    void Turn(int width, int height) {
        Screen::Resize(width, height);
        Run(0.1f);
    }
};

}  // namespace kibu
