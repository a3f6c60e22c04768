// Draws one sprite: as it is, nine-sliced or tiled; and the mask that other renderers can be cut to.
#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/sprite_shape.h"

namespace kibu {

class SpriteRenderer final : public Renderer {
public:
    SpritePtr sprite;
    DrawMode drawMode = DrawMode::simple;
    bool flipX = false;
    bool flipY = false;

    /// The public members by their names, and "size".
    void Describe(Fields& f) override;

    /// The drawn size in the object's own units: the sprite's, unless a sliced or tiled one was given
    /// another.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    Rect LocalBounds() const override;
    void Submit(DrawList& list) const override;
    void ListPages(std::vector<std::shared_ptr<const Page>>& pages) const override {
        AddPageOf(sprite.get(), pages);
    }

private:
    Affine Flip() const;

    std::optional<Vec2> _size;
};

/// Not drawn itself. Renderers that are `visibleInside` show where its sprite is opaque.
class SpriteMask final : public Component {
public:
    SpritePtr sprite;

    void Describe(Fields& f) override;
};

}  // namespace kibu
