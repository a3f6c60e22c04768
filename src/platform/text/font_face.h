// One font file: shapes, measures and rasterises runs of text. The SDL backend implements it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace kibu {

/// Characters that are shaped together: one face, one direction.
struct Shaping {
    std::u32string text;
    bool rightToLeft = false;
    bool italic = false;

    auto operator<=>(const Shaping&) const = default;
};

/// How much ink each pixel holds, top row first. The outermost pixels are clear.
struct Ink {
    glm::ivec2 size{};
    glm::ivec2 pen{};  // the left end of the baseline, from the top left
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    /// `script` is an ISO 15924 tag. Throws when the file is not a font.
    FontFace(const std::filesystem::path& file, int index, const char* script);
    ~FontFace();

    bool Has(char32_t character) const;
    /// The width at a font size of 1.
    float Width(const Shaping& run) const;
    /// With an `outline` above 0, the ink is a stroke reaching that many pixels beyond the letters.
    Ink Rasterise(const Shaping& run, float pixelSize, int outline) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace kibu
