/*
 * Supplies the view's measures, which are taken once and cached, and positions relative to either
 * camera. Init has to run before the cameras are used, since it fills in the references that
 * ResetMain and GetPosition follow without a check.
 */
#include "framework/flow/camera_controller.h"

#include "platform/render/screen.h"

namespace kibu {
namespace {

const ComponentType<CameraController> kCameraController{"CameraController"};

constexpr float kViewHeight = 2;  // units, at size 1

void FillIn(CameraInfo& info) {
    if (!info._camera) {
        info._camera = Camera::Main();
    }
    // The camera must be settled first, because a missing transform is taken from it.
    if (!info._transform) {
        info._transform = &info._camera->Object();
    }
}

}  // namespace

Vec2 CameraController::CameraSize() {
    // A zero size marks "not measured yet". Zooming the main camera later does not change the kept
    // value.
    if (*_cameraSize == Vec2{}) {
        const Ref<Camera> camera = Camera::Main();
        *_cameraSize = Vec2{camera->Aspect(), 1} * (kViewHeight * camera->size);
    }
    return *_cameraSize;
}

Rect CameraController::SafeAres() {
    if (*_safeAres == Rect{}) {
        // On a screen 1080 pixels high, an edge 54 pixels in lies at 54 * 2 / 1080 = 0.1 units.
        const float unitsPerPixel = kViewHeight / Screen::Size().y;
        const Rect pixels = Screen::SafeArea();
        *_safeAres = Rect::Between(pixels.Min() * unitsPerPixel, pixels.Max() * unitsPerPixel);
    }
    return *_safeAres;
}

Orientation CameraController::ScreenOrientation() {
    if (*_screenOrientation == Orientation::AutoRotation) {
        // A square view counts as Portrait.
        const Vec2 size = CameraSize();
        *_screenOrientation = size.x > size.y ? Orientation::LandscapeLeft : Orientation::Portrait;
    }
    return *_screenOrientation;
}

void CameraController::Init() {
    FillIn(_main);
    FillIn(_ui);
    instance = this;
}

void CameraController::ResetMain() {
    _main._camera->size = 1;
    _main._transform->SetXY({0, 0});
}

Vec3 CameraController::GetPosition(const CameraInfo& cameraInfo, float pivot_x, float pivot_y) {
    // For a view of (3.56, 2), pivot (1, 1) adds (1.78, 1) to the camera's position.
    return cameraInfo._transform->Position() + Vec3{CameraSize() * 0.5f * Vec2{pivot_x, pivot_y}, 0};
}

}  // namespace kibu
