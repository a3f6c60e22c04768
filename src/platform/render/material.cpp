/*
 * Passes each value to `Fields` under its member's name; a member added to the struct has to be
 * added here too.
 */
#include "platform/render/material.h"

namespace kibu {

void Material::Describe(Fields& f) {
    f("_CornerRadius", _CornerRadius)("_OutlineThickness", _OutlineThickness)("_OutlineColor", _OutlineColor);
    f("_RoundTopLeft", _RoundTopLeft)("_RoundTopRight", _RoundTopRight);
    f("_RoundBottomRight", _RoundBottomRight)("_RoundBottomLeft", _RoundBottomLeft);
    f("_OffSet", _OffSet)("_ColorMode", _ColorMode)("_Arc2", _Arc2);
}

}  // namespace kibu
