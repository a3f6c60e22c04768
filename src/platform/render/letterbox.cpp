/*
 * Fits the screen into the window at one scale, centres it, and converts points both ways between
 * them. The constructor works out the view once; both conversions then scale by view over screen
 * or its inverse, and turn y over.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

namespace kibu {
namespace {

/// Nothing is drawn into nothing, nor divided by it.
glm::ivec2 AtLeastAPixel(glm::ivec2 size) { return {std::max(1, size.x), std::max(1, size.y)}; }

glm::ivec4 ViewOf(glm::ivec2 window, glm::ivec2 screen) {
    const Vec2 room = Vec2(window) / Vec2(screen);
    // The smaller ratio keeps both sides inside: a 400x300 screen in a 1000x500 window is drawn
    // 667x500, starting at x 166.
    const glm::ivec2 size = AtLeastAPixel(Vec2(screen) * std::min(room.x, room.y) + 0.5f);
    return {(window - size) / 2, size};
}

}  // namespace

glm::ivec2 Letterbox::ScreenFor(glm::ivec2 window, bool isKeptLandscape) {
    window = AtLeastAPixel(window);
    if (!isKeptLandscape || window.x * kNarrowestHigh >= window.y * kNarrowestWide) {
        return window;
    }
    // Adding half the divisor rounds to nearest: a 600x800 window gives 600x450.
    return AtLeastAPixel({window.x, (window.x * kNarrowestHigh + kNarrowestWide / 2) / kNarrowestWide});
}

Letterbox::Letterbox(glm::ivec2 window, glm::ivec2 screen)
    : _window(window), _screen(AtLeastAPixel(screen)), _view(ViewOf(window, AtLeastAPixel(screen))) {}

Vec2 Letterbox::ToScreen(Vec2 point) const {
    const Vec2 fromBottomLeft(point.x - _view.x, _window.y - point.y - _view.y);
    return fromBottomLeft * (_screen / Vec2(_view.z, _view.w));
}

Vec2 Letterbox::ToWindow(Vec2 point) const {
    const Vec2 inView = point * (Vec2(_view.z, _view.w) / _screen);
    return {inView.x + _view.x, _window.y - inView.y - _view.y};
}

bool Letterbox::Shows(Vec2 point) const { return Rect::Between({}, _screen).Contains(ToScreen(point)); }

}  // namespace kibu
