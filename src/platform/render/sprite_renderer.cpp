/*
 * Registers the sprite components and hands a sprite's shape to the draw list. Size and Flip feed
 * both LocalBounds and Submit, so the bounds match what is drawn.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"

namespace kibu {

static const ComponentType<SpriteRenderer> kSpriteRenderer{"SpriteRenderer"};
static const ComponentType<SpriteMask> kSpriteMask{"SpriteMask"};

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("sprite", sprite)("drawMode", drawMode)("flipX", flipX)("flipY", flipY)("size", _size);
}

Vec2 SpriteRenderer::Size() const {
    // In simple mode a size that was set is ignored but kept, and counts again once the mode
    // changes.
    if (_size && drawMode != DrawMode::simple) {
        return *_size;
    }
    return sprite ? sprite->Size() : Vec2{};
}

Affine SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }

Rect SpriteRenderer::LocalBounds() const { return sprite ? Flip().Bounds(sprite->BoundsAt(Size())) : Rect{}; }

void SpriteRenderer::Submit(DrawList& list) const {
    if (sprite) {
        // The flip is applied before the object's own transform, so it mirrors the sprite about
        // its pivot.
        list.AddShape(*this, {*sprite, drawMode, Size()}, Object().ToWorld() * Flip(), Object().Position().z,
                      color);
    }
}

void SpriteMask::Describe(Fields& f) { f("sprite", sprite); }

}  // namespace kibu
