// The effect that a renderer draws with, and its values. Each renderer has its own.
#pragma once

#include "platform/scene/fields.h"

namespace kibu {

struct Material {
    /// Rounded rectangle. Radius and thickness are in texture pixels; a corner switch is 1 or 0.
    float _CornerRadius = 0;
    float _OutlineThickness = 0;
    Color _OutlineColor;
    float _RoundTopLeft = 1;
    float _RoundTopRight = 1;
    float _RoundBottomRight = 1;
    float _RoundBottomLeft = 1;

    /// Shifts a tiled pattern, in tiles.
    Vec2 _OffSet{0, 0};
    /// 1 draws in colour and 0 in grey.
    float _ColorMode = 1;
    /// The degrees, clockwise from the top, that are left out: 0 draws everything and 360 nothing.
    float _Arc2 = 0;

    void Describe(Fields& f);
    bool operator==(const Material&) const = default;
};

}  // namespace kibu
