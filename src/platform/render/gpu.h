// The few things the renderer asks of the graphics card. The OpenGL ES backend implements them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/image.h"

namespace kibu {

class Page;

struct Vertex {
    Vec2 position;  // pixels from the bottom left of the view
    Vec2 uv;
    Vec2 local;           // for effects: texture pixels from the middle of the drawn rectangle
    std::uint32_t color;  // premultiplied, red in the lowest byte

    bool operator==(const Vertex&) const = default;
};

/// What the effect shader does to a picture; lengths are in texture pixels.
struct Effect {
    Vec2 halfSize{};
    Vec4 radii{};  // top left, top right, bottom right, bottom left
    float outlineThickness = 0;
    Vec4 outlineColor{};  // premultiplied
    float saturation = 1;
    float hiddenArc = 0;  // share of a full turn

    bool operator==(const Effect&) const = default;
};

using GpuTextureId = std::uint32_t;

/// Everything that two shapes must share to be drawn in one call.
struct DrawState {
    enum class Shader : std::uint8_t {
        plain,
        /// For upright pictures without mipmaps or mask; it takes `tint` in place of the vertices' colours.
        quick,
        effect,
        mask
    };

    const Page* page = nullptr;
    Shader shader = Shader::plain;
    bool isMasked = false;  // seen only where the mask shader has drawn
    bool blend = true;
    bool repeat = false;
    bool mipmaps = true;
    /// 1: the page's half-size level alone is read, from a copy of it without mipmaps.
    std::uint8_t firstLevel = 0;
    Vec4 tint{};  // premultiplied

    bool operator==(const DrawState&) const = default;
};

/// The draw calls of a frame. Every four vertices are a quad, in order round its edge.
struct GpuFrame {
    struct Call {
        DrawState state;
        int firstQuad = 0;
        int quads = 0;
        Effect effect;
        bool clearsMasks = false;  // before it draws
        GpuTextureId texture = 0;  // of the state's page
    };

    std::vector<Vertex> vertices;
    std::vector<Call> calls;
    Color background;
    /// The first call hides the whole view, so the background is never seen.
    bool isCovered = false;
};

/// Whole pixels of the view: x, y, width, height from its lower left corner.
using PixelRect = glm::ivec4;

/// A copy of the view's picture as it was after some quads of a frame, drawn in place of them for as long as
/// they stay as they were.
struct StillLayer {
    enum class Step : std::uint8_t {
        none,
        /// The marked quads are drawn over the whole view, which is then copied, and then the others.
        build,
        /// The copy stands in for the marked quads.
        use
    };

    Step step = Step::none;
    /// One a quad of the frame: 1 for those in the layer. Every other quad that reaches one of these comes
    /// after it.
    std::vector<std::uint8_t> kept;
};

/// What a draw did.
struct GpuDrawn {
    /// Counted once for each area that they are drawn in.
    int quads = 0;
    /// Calls in a state that no draw or `Prepare` had used before, for which a software driver first makes a
    /// program.
    int newStates = 0;
    /// The layer that was to be built is not there: the card had no room for it. The frame is drawn without.
    bool isLayerMissing = false;
};

/// Needs a current OpenGL ES 3 context for all of its life.
class Gpu {
public:
    Gpu();
    ~Gpu();

    /// The longest side of a texture that the card takes; `Image::kLargestSide` until a `Gpu` has asked it.
    /// Any thread may read it.
    static int LargestSide();

    GpuTextureId CreateTexture(glm::ivec2 size, int levels);
    /// Fills whole rows of a level with premultiplied RGBA.
    void Upload(GpuTextureId texture, int level, int width, int firstRow, std::span<const std::uint8_t> rows);
    void DeleteTexture(GpuTextureId texture);

    /// Draws into the view, given as x, y, width, height; the rest of the surface is black. With `areas`,
    /// only they are drawn, and all else is left as it was. A layer is built only in a whole drawing, and it
    /// is used only while the view keeps its size.
    GpuDrawn Draw(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view,
                  std::span<const PixelRect> areas = {}, const StillLayer& layer = {});
    /// Has the driver make now what the first draw in `state` would otherwise make then, for a page of `size`
    /// and `levels`: a software driver compiles a program for each new combination of the shader, the state
    /// around it and the kind of texture read, which holds up the frame that first draws it. It draws
    /// nothing, with a small texture of the page's kind: its one quad covers no pixel. False, and nothing
    /// done, where a draw or an earlier call has used the combination already.
    bool Prepare(const DrawState& state, glm::ivec2 size, int levels, glm::ivec2 surface, glm::ivec4 view);
    /// Waits until the card has done all that was asked of it.
    void Finish();
    Image ReadPixels(glm::ivec4 view);

private:
    int DrawAreas(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view,
                  std::span<const PixelRect> areas, const StillLayer& layer);
    /// False when there is no room for the layer.
    bool BuildLayer(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view, const StillLayer& layer);

    struct Objects;
    std::unique_ptr<Objects> _objects;
};

}  // namespace kibu
