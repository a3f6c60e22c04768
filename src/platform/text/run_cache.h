// Pictures of the runs of text that are on screen, each made at the size that it is drawn at.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/page.h"
#include "platform/text/text_layout.h"

namespace kibu {

class RunCache {
public:
    struct Picture {
        std::shared_ptr<const Page> page;  // white; null for a run without ink
        Vec2 pen;                          // from the page's top left
        float pixelSize = 0;               // the font size that it was made at
        std::uint64_t lastFrame = 0;
    };

    /// `pixelSize` is the font size on screen; `outline` is in font pixels.
    const Picture& Get(const TextRun& run, float pixelSize, float outline, std::uint64_t frame);

private:
    std::map<std::tuple<const FontFace*, Shaping, float, int>, Picture> _pictures;
    std::uint64_t _frame = 0;
};

}  // namespace kibu
