/*
 * Finds the font file to draw a character with by walking a fixed table in order: the first family
 * whose span covers the character and whose file has it wins. Files are opened during that walk
 * and kept in `_open`, so later calls find them there. The table's order is thus the priority
 * between fonts.
 */
#include "platform/text/font_library.h"

#include <array>

namespace kibu {
namespace {

struct Family {
    std::string_view regular;
    std::string_view bold;
    const char* script;
    /// The span of characters for which the file is worth opening.
    char32_t first = 0;
    char32_t last = U'\U0010FFFF';
    int index = 0;
};

constexpr int kKoreanFace = 1;
// `FaceFor` also falls back on the second entry by its index, so that one has to stay second.
constexpr std::array kFamilies{
    Family{"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf", "Latn"},
    Family{"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "Latn"},
    Family{"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "Thai", 0x0E00, 0x0E7F},
    Family{"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "Arab", 0x0600, 0xFEFC},
    Family{"DroidSansFallbackFull.ttf", "DroidSansFallbackFull.ttf", "Hani", 0x2000},
    Family{"NotoSansCJK-Regular.ttc", "NotoSansCJK-Regular.ttc", "Hang", 0x1100, U'\U0010FFFF', kKoreanFace},
};

}  // namespace

const FontFace& FontLibrary::FaceFor(char32_t character, bool bold) {
    const auto open = [&](const Family& family) -> const FontFace& {
        const std::string_view file = bold ? family.bold : family.regular;
        // Keyed by file name: where regular and bold name the same file, they share one face.
        std::unique_ptr<FontFace>& face = _open[file];
        if (!face) {
            face = std::make_unique<FontFace>(_folder / file, family.index, family.script);
        }
        return *face;
    };
    for (const Family& family : kFamilies) {
        if (character >= family.first && character <= family.last && open(family).Has(character)) {
            return open(family);
        }
    }
    return open(kFamilies[1]);  // Its sign for a missing character is a plain box.
}

}  // namespace kibu
