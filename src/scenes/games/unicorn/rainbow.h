// The ring that the unicorn runs on: arcs of rainbow, and the gaps between them.
#pragma once

#include "scenes/games/unicorn/wheel.h"

namespace kibu {

class LineRenderer;

class Game6_PadialParalax_ItemRainbow final : public Game6_PadialParalax_Item {
public:
    void Describe(Fields& f) override;

private:
    void Draw_Virtual() override;
    void Init_Virtual() override;

    Ref<LineRenderer> _lineRenderer;
    float _angleSteep = 1;  // degrees between the line's points
    // The puffs of cloud that cover the cut ends of the line.
    Ref<SceneObject> _startCap;
    Ref<SceneObject> _endCap;
};

class Game6_PadialParalax_LayerRainbow final : public Game6_PadialParalax_Layer {
public:
    /// The gaps from left to right, each as (upper angle, lower angle).
    const std::vector<Vec2>& Holes() const { return _holes; }
    /// The same gaps as (left x, right x) in the world.
    const std::vector<Vec2>& HolesPos() const { return _holesPos; }
    /// The world x of that angle on the ring.
    float GetPos(float a) const { return _transform->Position().x + Direction(a).x * _radius; }

private:
    void Update_Virtual() override;

    std::vector<Vec2> _holes;
    std::vector<Vec2> _holesPos;
};

}  // namespace kibu
