// Remembers the frame that is on the screen, and tells where the next one would differ from it, so that
// only those parts need drawing again.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/gpu.h"

namespace kibu {

class ShownFrame {
public:
    /// At most this many areas are drawn apart; more are joined into one.
    static constexpr std::size_t kMostAreas = 8;

    /// Takes over `frame`, and leaves it with an earlier one's buffers to fill again. Its pages are kept
    /// alive, so that no other page can take the address of one of them and seem the same.
    void Keep(GpuFrame& frame, glm::ivec2 viewSize);
    /// The next `Changes` are the whole view.
    void Forget();

    /// Where `frame` would change the picture: nothing when it is the same, the whole view when the view
    /// itself changed or most of it would, otherwise at most `kMostAreas` areas of the view, which may
    /// overlap.
    std::vector<PixelRect> Changes(const GpuFrame& frame, glm::ivec2 viewSize) const;

private:
    GpuFrame _frame;
    std::vector<std::shared_ptr<const Page>> _pages;
    glm::ivec2 _viewSize{};
    bool _isKept = false;
};

}  // namespace kibu
