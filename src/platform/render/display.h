// Where frames are shown: a window, or a surface that nobody sees.
#pragma once

#include <string>

#include "platform/render/image.h"
#include "platform/render/letterbox.h"

namespace kibu {

class SceneObject;

struct DisplayOptions {
    std::string title;
    bool isOffscreen = true;
    bool isFullscreen = false;
};

struct FrameStats {
    int drawCalls = 0;
};

/// It ends with the engine.
class Display {
public:
    /// Throws `std::runtime_error`, with one clear line, when there is no display. Drawing without this call
    /// opens an offscreen one.
    static void Open(const DisplayOptions& options);

    /// Has the sprites below `root`, hidden ones too, loaded with the next frame and kept for as long as
    /// `root` lives, so that none holds up a frame when it first shows. It replaces the earlier call.
    static void Preload(SceneObject& root);

    /// Draws the scene through all enabled cameras.
    static FrameStats Draw();
    /// Shows what was drawn; in a window it waits for the screen's refresh.
    static void Present();
    /// Waits until what was drawn is really done, for measuring.
    static void Finish();
    /// Draws the scene and reads back the whole surface, bars and all.
    static Image Capture();

    /// Where the screen sits in the window, in the units that touches are reported in.
    static Letterbox Fit();
    /// From the window's coordinates (from its top left) to the logical screen's pixels.
    static Vec2 WindowToScreen(Vec2 point);
    /// In the units that touches are reported in; without a window, the surface's size in pixels.
    static Vec2 WindowSize();
};

}  // namespace kibu
