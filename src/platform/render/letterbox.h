// How the logical screen sits in a window of any shape: the largest rectangle of the screen's shape in the
// middle of the window, with bars beside it or above and below it that show nothing and take no touches.
#pragma once

#include "platform/base/math.h"

namespace kibu {

class Letterbox {
public:
    /// The narrowest screen that landscape layouts are made for: 4:3.
    static constexpr int kNarrowestWide = 4;
    static constexpr int kNarrowestHigh = 3;

    /// The screen that a window of that size shows: the window's own shape, unless the screen is kept
    /// landscape and the window is narrower than 4:3 (portrait, square, 5:4). Then it is as wide as the
    /// window, at 4:3.
    static glm::ivec2 ScreenFor(glm::ivec2 window, bool isKeptLandscape);

    /// Both in the same units: pixels, or the units that touches come in.
    Letterbox(glm::ivec2 window, glm::ivec2 screen);

    /// Where the screen is drawn: x, y from the window's bottom left, width, height.
    glm::ivec4 View() const { return _view; }
    /// From a point of the window (from its top left) to the screen's pixels (from its bottom left).
    Vec2 ToScreen(Vec2 point) const;
    /// From the screen's pixels (from its bottom left) to the window (from its top left).
    Vec2 ToWindow(Vec2 point) const;
    /// False in a bar.
    bool Shows(Vec2 point) const;

private:
    Vec2 _window;
    Vec2 _screen;
    glm::ivec4 _view;
};

}  // namespace kibu
