// An orthographic camera, which draws the objects of its layers.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 1;

    /// Half the height of the view, in units.
    float size = kDefaultSize;
    std::vector<Layer> layers{Layer::world};
    /// Cameras draw from the lowest order to the highest.
    int order = 0;
    std::optional<Color> clearColor;

    /// The enabled camera that draws the world layer, or none.
    static Ref<Camera> Main();

    Camera();
    void Describe(Fields& f) override;

    bool Draws(Layer layer) const;
    float Aspect() const;
    /// Screen points are pixels from the lower left corner. The result has the camera's z.
    Vec3 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// The viewport runs from (0, 0) at the lower left to (1, 1).
    Vec3 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Affine ViewportToWorldMap() const;
    Affine WorldToViewportMap() const { return ViewportToWorldMap().Inverse(); }
    /// That of a camera of `size` at `position`, turned by `degrees`.
    static Affine ViewportToWorldMap(Vec2 position, float degrees, float size);
};

}  // namespace kibu
