#include "platform/text/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/backends/sdl_surface.h"
#include "platform/text/unicode.h"

namespace kibu {
namespace {

/// Large enough for whole-pixel widths to be exact at any size that is drawn.
constexpr int kMeasuringSize = 1024;
/// Sizes are whole points, so a fractional one is a small size at a high resolution.
constexpr int kRasterPoints = 4;
constexpr float kDotsPerInchPerPixel = 72.0f / kRasterPoints;
constexpr int kClearBorder = 1;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// SDL_ttf counts its users.
struct LibraryUse {
    LibraryUse() { TTF_Init(); }
    LibraryUse(const LibraryUse&) = delete;
    LibraryUse& operator=(const LibraryUse&) = delete;
    ~LibraryUse() { TTF_Quit(); }
};

FontHandle Open(const std::filesystem::path& file, int index, const char* script) {
    FontHandle font(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index), TTF_CloseFont);
    if (!font) {
        throw std::runtime_error("Cannot open the font " + file.string() + ": " + TTF_GetError());
    }
    // Letters keep their true widths, so text is as wide as measured at every size.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontScriptName(font.get(), script);
    return font;
}

void SetDirection(TTF_Font* font, const Shaping& run) {
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

/// SDL_ttf moves the pen in from the corner when a letter overhangs, without saying how far.
glm::ivec2 PenInSurface(TTF_Font* font, const Shaping& run) {
    glm::ivec2 pen(0, TTF_FontAscent(font));
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, run.text[i], &left, nullptr, nullptr, &top, nullptr);
        pen.y = std::max(pen.y, top);
        if (i == 0 && !run.rightToLeft) {
            pen.x = std::max(0, -left);
        }
    }
    return pen;
}

}  // namespace

struct FontFace::Handles {
    LibraryUse library;
    FontHandle measuring{nullptr, TTF_CloseFont};
    FontHandle drawing{nullptr, TTF_CloseFont};
};

FontFace::FontFace(const std::filesystem::path& file, int index, const char* script)
    : _handles(std::make_unique<Handles>()) {
    _handles->measuring = Open(file, index, script);
    _handles->drawing = Open(file, index, script);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(_handles->measuring.get(), character) != 0;
}

float FontFace::Width(const Shaping& run) const {
    SetDirection(_handles->measuring.get(), run);
    int width = 0;
    TTF_SizeUTF8(_handles->measuring.get(), Unicode::Encode(run.text).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Ink FontFace::Rasterise(const Shaping& run, float pixelSize, int outline) const {
    TTF_Font* font = _handles->drawing.get();
    const auto resolution = static_cast<unsigned>(std::lround(pixelSize * kDotsPerInchPerPixel));
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSizeDPI(font, kRasterPoints, resolution, resolution);
    TTF_SetFontStyle(font, run.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    SetDirection(font, run);
    Ink ink{.pen = PenInSurface(font, run) + outline + kClearBorder};
    TTF_SetFontOutline(font, outline);

    // A shaded surface's palette indices are the coverage.
    const Surface surface(
        TTF_RenderUTF8_Shaded(font, Unicode::Encode(run.text).c_str(), {}, {0, 0, 0, SDL_ALPHA_OPAQUE}));
    if (!surface) {
        return {};
    }
    ink.size = glm::ivec2(surface->w, surface->h) + 2 * kClearBorder;
    ink.coverage.resize(static_cast<std::size_t>(ink.size.x) * ink.size.y);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (std::ptrdiff_t y = 0; y < surface->h; ++y, row += surface->pitch) {
        std::copy_n(row, surface->w, ink.coverage.begin() + (y + kClearBorder) * ink.size.x + kClearBorder);
    }
    return ink;
}

}  // namespace kibu
