/*
 * Cuts the two axes of a sprite separately into spans and then crosses them: every row with every
 * column, narrowed to the parts of the texture that hold pixels. A span ties a stretch in units to
 * a stretch in texture pixels, and Narrow shortens both together, so the picture is cut and not
 * squeezed.
 */
#include "platform/render/sprite_shape.h"

#include <algorithm>
#include <span>

namespace kibu {
namespace {

using Span = ShapeCutter::Span;

// Beyond this count the middle is stretched once instead of tiled, which bounds the number of
// pieces.
constexpr float kMostTilesPerAxis = 256;

/// Narrows the range from..to to low..high, and the other range in proportion.
bool Narrow(float& from, float& to, float& otherFrom, float& otherTo, float low, float high) {
    // Ranges that only touch count as apart, so no empty span gets through and the divisions below
    // have a length above zero.
    if (to <= low || from >= high) {
        return false;
    }
    if (from < low) {
        otherFrom = LerpUnclamped(otherFrom, otherTo, (low - from) / (to - from));
        from = low;
    }
    if (to > high) {
        // Works from the start as already narrowed. With 0..10 showing 0..100 and limits 5..8, the
        // first step gives 5..10 showing 50..100, and this one 5..8 showing 50..80.
        otherTo = LerpUnclamped(otherFrom, otherTo, (high - from) / (to - from));
        to = high;
    }
    return true;
}

bool NarrowPlace(Span& span, float low, float high) {
    return Narrow(span.from, span.to, span.textureFrom, span.textureTo, low, high);
}

bool NarrowTexture(Span& span, float low, float high) {
    return Narrow(span.textureFrom, span.textureTo, span.from, span.to, low, high);
}

void AddTiles(std::vector<Span>& spans, Span middle, float pixelsPerUnit, float offset, bool repeats) {
    const float texels = middle.textureTo - middle.textureFrom;
    const float tile = texels / pixelsPerUnit;
    const float tiles = (middle.to - middle.from) / tile;
    // The fraction is between 0 and 1 for negative offsets too: -0.25 gives 0.75.
    const float shift = offset - std::floor(offset);
    if (repeats) {
        // One span that runs past the texture's edge: 64 texels, a shift of 0.25 and 3 tiles give
        // 16..208.
        spans.push_back({middle.from, middle.to, shift * texels, (shift + tiles) * texels});
        return;
    }
    // Without texels a tile has no length, and the loop below would never reach the end.
    if (texels <= 0 || tiles > kMostTilesPerAxis) {
        spans.push_back(middle);
        return;
    }
    // Computed from the index, not summed up, so a tile ends at exactly the value where the next
    // one starts. For a middle of 0..2.5, tiles of 1 and a shift of 0.25, the starts are -0.25,
    // 0.75 and 1.75, and the outer two tiles are cut.
    const auto start = [&](int index) { return middle.from + (static_cast<float>(index) - shift) * tile; };
    for (int index = 0; start(index) < middle.to; ++index) {
        Span span{start(index), start(index + 1), middle.textureFrom, middle.textureTo};
        if (NarrowPlace(span, middle.from, middle.to)) {
            spans.push_back(span);
        }
    }
}

void CutAxis(std::vector<Span>& spans, const SpriteShape& shape, int axis, float offset) {
    const Rect bounds = shape.sprite.BoundsAt(shape.size);
    const Rect rect = shape.sprite.TextureRect();
    const Span whole{bounds.Min()[axis], bounds.Max()[axis], rect.Min()[axis], rect.Max()[axis]};
    spans.clear();
    if (shape.mode == DrawMode::simple) {
        spans.push_back(whole);
        return;
    }
    const float near = shape.sprite.Border()[axis];
    // The border is ordered left, bottom, right, top, so the far side of an axis is two places on.
    const float far = shape.sprite.Border()[axis + 2];
    // Borders that do not fit shrink together.
    const float pixelsPerUnit = std::max(shape.sprite.PixelsPerUnit(), (near + far) / shape.size[axis]);
    const Span middle{whole.from + near / pixelsPerUnit, whole.to - far / pixelsPerUnit,
                      whole.textureFrom + near, whole.textureTo - far};
    if (near > 0) {
        spans.push_back({whole.from, middle.from, whole.textureFrom, middle.textureFrom});
    }
    if (middle.to > middle.from && shape.mode == DrawMode::tiled) {
        AddTiles(spans, middle, pixelsPerUnit, offset, ShapeCutter::Repeats(shape));
    } else if (middle.to > middle.from) {
        spans.push_back(middle);
    }
    if (far > 0) {
        spans.push_back({middle.to, whole.to, middle.textureTo, whole.textureTo});
    }
}

}  // namespace

bool ShapeCutter::Repeats(const SpriteShape& shape) {
    const Texture& texture = *shape.sprite.GetTexture();
    // The card can wrap only a whole page, so a border, a trimmed texture or a partial cut rules
    // this out.
    return shape.mode == DrawMode::tiled && texture.FillsPage() && shape.sprite.Border() == Vec4{} &&
           shape.sprite.TextureRect().Size() == texture.GetSource().size;
}

bool ShapeCutter::Clip(Piece& piece, const Rect& area) {
    // When only y misses the area, x has already been narrowed, so a piece must not be used after
    // false.
    return NarrowPlace(piece.x, area.x, area.Max().x) && NarrowPlace(piece.y, area.y, area.Max().y);
}

const std::vector<ShapeCutter::Piece>& ShapeCutter::Cut(const SpriteShape& shape, Vec2 tileOffset,
                                                        bool usePatches) {
    CutAxis(_columns, shape, 0, tileOffset.x);
    CutAxis(_rows, shape, 1, tileOffset.y);
    if (Repeats(shape) && !_columns.empty() && !_rows.empty()) {
        // Returned before the narrowing below, which would cut the span back to a single copy of
        // the texture.
        return _pieces = {{_columns.front(), _rows.front()}};
    }
    const Texture::Source& source = shape.sprite.GetTexture()->GetSource();
    const bool isPatched = usePatches && shape.mode == DrawMode::simple && !source.patches.empty();
    _pieces.clear();
    for (const Rect& part : isPatched ? std::span(source.patches) : std::span(&source.drawn, 1)) {
        for (const Span& row : _rows) {
            for (const Span& column : _columns) {
                Piece piece{column, row};
                if (NarrowTexture(piece.x, part.x, part.Max().x) &&
                    NarrowTexture(piece.y, part.y, part.Max().y)) {
                    _pieces.push_back(piece);
                }
            }
        }
    }
    return _pieces;
}

}  // namespace kibu
