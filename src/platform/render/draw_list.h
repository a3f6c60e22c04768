// Collects what one camera draws in a frame.
#pragma once

#include "platform/render/renderer.h"

namespace kibu {

class DrawList {
public:
    /// One whole sprite, with the mask mode and material of `source`; `tint` is its final colour.
    void AddSprite(const Renderer& source, const Sprite& sprite, const Affine& toWorld, float z, Color tint);
};

}  // namespace kibu
