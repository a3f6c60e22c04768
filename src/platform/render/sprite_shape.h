// Cuts a sprite, as it is, nine-sliced or tiled, into the rectangles that draw it.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/render/sprite.h"

namespace kibu {

enum class DrawMode { simple, sliced, tiled };

inline std::span<const EnumEntry> EnumMembers(DrawMode) {
    using enum DrawMode;
    static constexpr EnumEntry kNames[]{{"simple", simple}, {"sliced", sliced}, {"tiled", tiled}};
    return kNames;
}

struct SpriteShape {
    const Sprite& sprite;
    DrawMode mode;
    Vec2 size;  // units
};

class ShapeCutter {
public:
    /// A stretch of one axis: where it is drawn, in units, and what it shows, in texture pixels.
    struct Span {
        float from, to;
        float textureFrom, textureTo;
    };
    struct Piece {
        Span x, y;
    };

    /// True when the tiles are left to the card, which repeats the whole page.
    static bool Repeats(const SpriteShape& shape);
    /// The part of `piece` inside `area`, in units; false when there is none.
    static bool Clip(Piece& piece, const Rect& area);

    /// Valid until the next call. Patches spare the empty parts of a picture, but may crack when it is
    /// turned.
    const std::vector<Piece>& Cut(const SpriteShape& shape, Vec2 tileOffset, bool usePatches);

private:
    std::vector<Span> _columns;
    std::vector<Span> _rows;
    std::vector<Piece> _pieces;
};

}  // namespace kibu
