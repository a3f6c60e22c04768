// Remembers the frame that is on the screen, and tells where the next one would differ from it, so that
// only those parts need drawing again; and which of its pictures have stood still long enough to be drawn
// once into a layer that stands in for them.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/render/gpu.h"

namespace kibu {

/// How the next frame is to be drawn.
struct FramePlan {
    /// Nothing when the picture stays as it is; otherwise the whole view, or at most `kMostAreas` areas of
    /// it, which may overlap.
    std::vector<PixelRect> areas;
    StillLayer layer;

    /// One a quad of the frame, for the next plan: how many frames in a row it has been drawn the same.
    std::vector<std::uint16_t> steady;
    /// One a quad: in the layer there is, which still stands in for its quads. Empty when it does not.
    std::vector<std::uint8_t> stillKept;
    /// As the picture compares with the last: the same, or different in some areas but not the whole view.
    bool isSame = false;
    bool isDrawnInParts = false;
};

class ShownFrame {
public:
    /// At most this many areas are drawn apart; more are joined into one.
    static constexpr std::size_t kMostAreas = 8;
    /// How many frames in a row a quad is drawn the same before it may go into the layer.
    static constexpr std::uint16_t kSteadyFrames = 24;

    /// Takes over `frame`, and leaves it with an earlier one's buffers to fill again. Its pages are kept
    /// alive, so that no other page can take the address of one of them and seem the same. `done` is what
    /// was done with the plan's layer: a layer that was not built is not there.
    void Keep(GpuFrame& frame, glm::ivec2 viewSize, FramePlan plan, StillLayer::Step done);
    /// The next plans draw the whole view, and there is no layer until one is built again.
    void Forget();
    /// No layer is built again, as when the card has no room for one.
    void TurnLayerOff();

    /// Where `frame` would change the picture: nothing when it is the same, the whole view when the view
    /// itself changed or most of it would, otherwise some areas. With a layer that still holds, or one
    /// worth building where `mayBuild`, it says so.
    FramePlan Plan(const GpuFrame& frame, glm::ivec2 viewSize, bool mayBuild = true) const;

private:
    GpuFrame _frame;
    std::vector<std::shared_ptr<const Page>> _pages;
    glm::ivec2 _viewSize{};
    bool _isKept = false;

    std::vector<std::uint16_t> _steady;  // one a quad of `_frame`
    /// One a quad of `_frame`; empty without a layer.
    std::vector<std::uint8_t> _kept;
    Color _layerBackground;
    bool _isLayerCovered = false;
    int _framesSinceBuild = std::numeric_limits<int>::max() / 2;
    int _framesInParts = 0;  // in a row, not counting those that are the same as the last
    bool _isLayerOff = false;
};

}  // namespace kibu
