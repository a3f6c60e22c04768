/*
 * Draws the line as one quad per segment, textured with a small picture of the ribbon's
 * cross-section. `Submit` removes repeated points, rebuilds that picture if the bands have
 * changed, and places each quad's corners with `Mitre`. Neighbouring quads share the corners at
 * their common point, so the ribbon has no gaps where it bends.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/render/page.h"

namespace kibu {
namespace {

const ComponentType<LineRenderer> kLineRenderer{"LineRenderer"};

constexpr int kTexelsPerBand = 16;
/// Clear texels on both sides, through which the filter smooths the ribbon's edges.
constexpr int kClearTexels = 2;
/// A sharp corner reaches no further than this many half widths.
constexpr float kLongestMitre = 2;

/// The ribbon's cross-section, as a picture one texel wide.
std::shared_ptr<const Page> CrossSection(const std::vector<Color>& bands) {
    // One texel wide, so appending pixels adds whole rows and only the height has to follow.
    Image image{.width = 1};
    const auto append = [&](Color color, int texels) {
        const Image part = Image::Filled(1, texels, color);
        image.pixels.insert(image.pixels.end(), part.pixels.begin(), part.pixels.end());
        image.height += texels;
    };
    append(kWhite.WithAlpha(0), kClearTexels);
    for (const Color band : bands.empty() ? std::vector{kWhite} : bands) {
        append(band, kTexelsPerBand);
    }
    append(kWhite.WithAlpha(0), kClearTexels);
    return std::make_shared<Page>(std::move(image), 1);
}

// The points must differ, or this divides by zero.
Vec2 LeftOf(Vec2 from, Vec2 to) { return Vec2(from.y - to.y, to.x - from.x) / Distance(from, to); }

/// From a point of the line to its left edge, at a half width of 1.
Vec2 Mitre(const std::vector<Vec2>& path, std::size_t i) {
    // Needs two points or more. At either end both segments are the same one, so the edge there is
    // square to the line.
    const std::size_t before = std::max<std::size_t>(i, 1) - 1;
    const std::size_t after = std::min(i, path.size() - 2);
    const Vec2 mean = (LeftOf(path[before], path[before + 1]) + LeftOf(path[after], path[after + 1])) / 2.0f;
    // The mean of two unit normals shrinks as the turn sharpens. At a right angle it is 0.71 long
    // and the result 1.41, just where the edges meet. The lower limit of 0.5 keeps the result
    // within 2, and a line that doubles back gives zero instead of a division by zero.
    const float length = std::max(Length(mean), 1 / kLongestMitre);
    return mean / (length * length);
}

}  // namespace

void LineRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("points", points)("width", width)("bands", bands);
}

Rect LineRenderer::LocalBounds() const {
    if (points.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.x; });
    const auto [bottom, top] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
    return Rect::Between(Vec2(left.x, bottom.y) - width / 2, Vec2(right.x, top.y) + width / 2);
}

void LineRenderer::Submit(DrawList& list) const {
    std::vector<Vec2> path = points;
    // Equal neighbours would have no direction for `LeftOf`; a point that returns later in the
    // path stays.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) {
        return;
    }
    if (!_crossSection || _drawnBands != bands) {
        _drawnBands = bands;
        _crossSection = CrossSection(bands);
    }
    const auto texels = static_cast<float>(_crossSection->Size().y);
    // Widened so that the bands alone fill `width`: one band makes 20 texels, 16 of them coloured,
    // so the reach is 1.25 half widths.
    const float reach = width / 2 * texels / (texels - 2 * kClearTexels);
    const Affine toView = list.WorldToView() * Object().ToWorld();
    const auto edge = [&](std::size_t i, float side) {
        // Side 1 is the left edge and reads the picture's top, where the first band lies; side -1
        // reads the bottom.
        return DrawList::Corner{toView.Point(path[i] + Mitre(path, i) * reach * side), {0, (1 - side) / 2}};
    };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        list.AddQuad(*this, *_crossSection, {edge(i, 1), edge(i, -1), edge(i + 1, -1), edge(i + 1, 1)},
                     Object().Position().z, color);
    }
}

}  // namespace kibu
