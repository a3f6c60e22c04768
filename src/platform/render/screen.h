// The logical screen. It starts with the engine's size and changes only when the device is turned; a window
// of another shape shows it letterboxed. An engine that keeps to landscape has it wider than high from the
// start, and a turn leaves it as it is.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/callback.h"

namespace kibu {

class Screen {
public:
    /// In pixels.
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static bool IsPortrait() { return Height() >= Width(); }
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();

    /// In pixels: the size the window opens at, and the size of a surface that nobody sees.
    static glm::ivec2 WindowSize();

    /// The device was turned, and its window is now that size. Unless the screen is kept landscape, it takes
    /// the window's size, and a change raises `Resized`.
    static void Resize(int width, int height);
    static Event<>& Resized();
};

}  // namespace kibu
