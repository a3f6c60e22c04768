// The system's window and its OpenGL ES context. The SDL backend implements it.
#pragma once

#include <memory>

#include "platform/render/display.h"

namespace kibu {

/// Loads the graphics driver of the system's display on a thread of its own, the slowest part of opening a
/// window, so that a window opened while it lives finds the driver loaded, or its load under way. Without
/// such a display it does nothing. While it lives, a broken connection to the display ends the program at
/// once, saying so. Its end waits for the load.
class DriverLoad {
public:
    DriverLoad();
    ~DriverLoad();
    DriverLoad(const DriverLoad&) = delete;
    DriverLoad& operator=(const DriverLoad&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// The system's video joined to its display: the part of opening a window that needs no graphics driver, and
/// that can so be done while the driver loads. It must be made on the thread that opens the window. Throws,
/// with one clear line, when there is no display to open a window on.
class VideoUse {
public:
    explicit VideoUse(bool isOffscreen);
    ~VideoUse();
    VideoUse(const VideoUse&) = delete;
    VideoUse& operator=(const VideoUse&) = delete;

    /// Ending the video would take down the windows left on a display that can no longer answer.
    void Abandon() { _isAbandoned = true; }

private:
    bool _isAbandoned = false;
};

/// What was done ahead of a window's opening; what is missing, the window does itself.
struct WindowOpening {
    /// First, so that it ends last: while it lives, a connection to the display that breaks as the video
    /// ends still ends the program at once, as it says, rather than in Xlib's own exit.
    std::unique_ptr<DriverLoad> driverLoad;
    std::unique_ptr<VideoUse> video;
};

class Window {
public:
    /// Makes its context the current one. Throws when there is no display. It ends the opening's driver load
    /// once its own connection to the display holds the driver.
    Window(const DisplayOptions& options, glm::ivec2 size, WindowOpening opening = {});
    ~Window();

    /// In the units that touches are reported in.
    glm::ivec2 Size() const;
    glm::ivec2 SizeInPixels() const;
    bool IsMinimised() const;
    /// Its display has gone away, as when the display's server ends, and shows nothing more.
    bool IsLost() const;
    /// Whether the back buffer still holds the last picture after a present, so that parts can be drawn over
    /// it.
    bool KeepsPicture() const { return _keepsPicture; }
    void Present();

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    bool _keepsPicture = false;
};

}  // namespace kibu
