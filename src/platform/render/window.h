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

class Window {
public:
    /// Makes its context the current one. Throws when there is no display. It ends `driverLoad` once its own
    /// connection to the display holds the driver.
    Window(const DisplayOptions& options, glm::ivec2 size, std::unique_ptr<DriverLoad> driverLoad = nullptr);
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
