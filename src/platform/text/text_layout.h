// Breaks styled text into lines and runs and places them. All lengths are font pixels.
#pragma once

#include <vector>

#include "platform/text/font_face.h"
#include "platform/text/markup.h"

namespace kibu {

class FontLibrary;

struct TextRun {
    Shaping shaping;
    const FontFace* face = nullptr;
    TextStyle style;
    Vec2 pen{};  // the left end of the baseline, from the block's top left; y points up
    float width = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vec2 size{};
};

struct LayoutRules {
    float fontSize = 1;   // gives an empty line its height
    float wrapWidth = 0;  // 0: lines end only at line breaks
    float alignment = 0;  // 0 left, 0.5 centre, 1 right

    bool operator==(const LayoutRules&) const = default;
};

TextLayout LayOut(const StyledText& text, const LayoutRules& rules, FontLibrary& fonts);

}  // namespace kibu
