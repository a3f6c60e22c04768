// The system's window and its OpenGL ES context. The SDL backend implements it.
#pragma once

#include <memory>

#include "platform/render/display.h"

namespace kibu {

class Window {
public:
    /// Makes its context the current one. Throws when there is no display.
    Window(const DisplayOptions& options, glm::ivec2 size);
    ~Window();

    /// Begins loading the graphics driver of the system's display on a thread of its own, and returns at
    /// once. A window opened later finds the driver loaded, and ends what is left of the load. Without such a
    /// display it does nothing; opening a window then says why.
    static void LoadDriverAhead();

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
