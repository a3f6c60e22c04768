// Collects what the cameras draw in a frame, orders it, and joins it into as few draw calls as it can.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_shape.h"

namespace kibu {

/// "View" coordinates are real pixels from the lower left corner of the picture being drawn.
class DrawList {
public:
    /// Off, pictures are drawn with mipmaps that cannot show and over a background that cannot be seen, as
    /// they once were: for tests that the shortcuts change no pixel.
    bool skipsUnseenWork = true;

    struct Corner {
        Vec2 position;  // in the view
        Vec2 uv;
    };

    // For renderers

    /// One whole sprite, with the mask mode and material of `source`; `tint` is its final colour.
    void AddSprite(const Renderer& source, const Sprite& sprite, const Affine& toWorld, float z, Color tint);
    void AddShape(const Renderer& source, const SpriteShape& shape, const Affine& toWorld, float z,
                  Color tint);
    /// The corners go round the edge. The page must outlive the frame; the material is not used.
    void AddQuad(const Renderer& source, const Page& page, const std::array<Corner, 4>& corners, float z,
                 Color tint);

    const Affine& WorldToView() const { return _worldToView; }
    bool IsInView(const Rect& viewBounds) const;
    /// Goes up by one with each frame that is drawn.
    std::uint64_t FrameNumber() const { return _frameNumber; }

    // For the display

    void BeginFrame(Vec2 viewSize);
    void BeginCamera(const Affine& worldToViewport, std::optional<Color> clearColor);
    void AddMask(const Sprite& sprite, const Affine& toWorld);
    void EndCamera();
    GpuFrame& Frame() { return _frame; }

private:
    struct Item {
        float z = 0;
        DrawState state;
        int effect = -1;  // index into `_effects`
        bool hidesAllBehind = false;
        int firstQuad = 0;
        int quads = 0;
    };

    /// The items of one draw call, as a chain through `_nextInBatch`.
    struct Batch {
        std::size_t first;
        std::size_t last;
        Rect bounds;
    };

    /// A shape on its way into the list.
    struct Placed {
        const SpriteShape& shape;
        Affine toView;
        std::uint32_t color;
        const std::vector<ShapeCutter::Piece>& pieces;
    };

    int QuadCount() const { return static_cast<int>(_vertices.size() / 4); }
    void AddPieces(std::vector<Item>& to, Item item, const Placed& placed, const Rect* clip = nullptr);
    void AddWithEffect(Item item, const Placed& placed, const Effect& effect, bool isLarge);
    void StartOver(Color background);
    std::span<const Vertex> VerticesOf(const Item& item) const;
    Rect BoundsOf(const Item& item) const;
    bool LookAlike(const Item& a, const Item& b) const;
    std::vector<Batch> FormBatches(std::span<const Item> items);
    void AppendCalls(std::span<const Item> items);

    Vec2 _viewSize;
    Affine _worldToView;
    std::uint64_t _frameNumber = 0;
    ShapeCutter _cutter;

    // Of the present camera
    std::vector<Vertex> _vertices;
    std::vector<Item> _items;
    std::vector<Item> _masks;
    std::vector<Effect> _effects;
    std::vector<std::size_t> _nextInBatch;

    GpuFrame _frame;
};

}  // namespace kibu
