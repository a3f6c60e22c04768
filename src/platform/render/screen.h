// The logical screen. It starts with the engine's size and changes only when the device is turned; a window
// of another shape shows it letterboxed.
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

    /// The device was turned. Raises `Resized`.
    static void Resize(int width, int height);
    static Event<>& Resized();
};

}  // namespace kibu
