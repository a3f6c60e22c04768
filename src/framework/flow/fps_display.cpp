/*
 * Keeps a smoothed frame time and writes it to a text label that is created on the first update
 * with a usable time.
 */
#include "framework/flow/fps_display.h"

#include <fmt/format.h>

#include "framework/flow/camera_controller.h"

namespace kibu {
namespace {

const ComponentType<FPSDisplay> kFPSDisplay{"FPSDisplay"};

constexpr float kSmoothing = 0.1f;
constexpr int kFontSize = 100;  // a twentieth of the view's height
constexpr Color kTextColor{0, 0, 0.5f, 1};
constexpr float kInFrontOfTheFade = -200;

}  // namespace

void FPSDisplay::OnUpdate() {
    // Each frame closes a tenth of the gap: from 0.016, a frame of 0.036 seconds gives 0.018.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    // Guards the division below while no time has been measured.
    if (deltaTime <= 0) {
        return;
    }
    if (!_label) {
        CreateLabel();
    }
    _label->text = fmt::format("{:.0f} fps ({:.1f} ms )", 1 / deltaTime, deltaTime * 1000);
}

void FPSDisplay::OnDisable() {
    if (_label) {
        // The label is an object of its own, so it would stay on screen if it were not destroyed
        // here.
        _label->Object().Destroy();
    }
}

void FPSDisplay::CreateLabel() {
    const Ref<SceneObject> object = SceneObject::Create("FPS");
    object->SetLayer(Layer::ui);
    object->SetPosition({CameraController::CameraSize() * Vec2{-0.5f, 0.5f}, kInFrontOfTheFade});
    _label = object->Add<TextMesh>();
    _label->anchor = TextAnchor::UpperLeft;
    _label->fontSize = kFontSize;
    _label->color = kTextColor;
}

}  // namespace kibu
