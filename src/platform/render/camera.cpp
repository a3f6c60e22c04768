/*
 * Converts points between screen pixels, the viewport and the world, and finds the main camera.
 * All conversions rest on the one map from viewport to world, or on its inverse.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/render/screen.h"

namespace kibu {
namespace {

const ComponentType<Camera> kCamera{"Camera"};

// A reference to a destroyed camera reads as null until the next constructor sweeps it out.
struct LiveCameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

Ref<Camera> Camera::Main() {
    // The first match in order of construction wins; `order` has no say here.
    for (const Ref<Camera>& camera : Service<LiveCameras>().all) {
        if (camera && camera->IsActiveAndEnabled() && camera->Draws(Layer::world)) {
            return camera;
        }
    }
    return nullptr;
}

Camera::Camera() {
    // Listed from birth, so that an object created before it in the same scene can find it.
    std::vector<Ref<Camera>>& all = Service<LiveCameras>().all;
    std::erase(all, nullptr);
    all.emplace_back(this);
}

void Camera::Describe(Fields& f) {
    f("size", size)("layers", layers)("order", order)("clearColor", clearColor);
}

bool Camera::Draws(Layer layer) const { return std::ranges::find(layers, layer) != layers.end(); }

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Affine Camera::ViewportToWorldMap() const {
    return ViewportToWorldMap(Object().Position(), Object().Angle(), size);
}

Affine Camera::ViewportToWorldMap(Vec2 position, float degrees, float size) {
    // Moves the middle of the viewport to the origin before scaling. With a size of 5 and a view
    // twice as wide as high, (1, 1) becomes (0.5, 0.5), then (10, 5).
    const Affine centred{.origin = {-0.5f, -0.5f}};
    return Affine::From(position, degrees, Vec2(Screen::Size().x / Screen::Size().y, 1) * (2 * size)) *
           centred;
}

Vec3 Camera::ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / Screen::Size()); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToViewport(point) * Screen::Size(); }

Vec3 Camera::ViewportToWorld(Vec2 point) const {
    return {ViewportToWorldMap().Point(point), Object().Position().z};
}

// The map is inverted at each call, so the size must not be 0.
Vec2 Camera::WorldToViewport(Vec2 point) const { return WorldToViewportMap().Point(point); }

}  // namespace kibu
