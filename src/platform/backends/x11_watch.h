// Notices that the connection to the window's X display has broken. Left to itself, Xlib ends the program
// there and then, in the middle of a frame, and on the way out the window's teardown waits for the dead
// server's answer for ever.
#pragma once

#include <atomic>

struct SDL_Window;
struct _XDisplay;

namespace kibu {

/// While it lives, a broken connection to the window's X display is logged once and marks the display lost;
/// the program carries on, and can quit as it does when the window is closed. A window of another driver is
/// never lost.
class X11Watch {
public:
    explicit X11Watch(SDL_Window* window);
    ~X11Watch();
    X11Watch(const X11Watch&) = delete;
    X11Watch& operator=(const X11Watch&) = delete;

    /// Nothing more can be asked of the display: not even to take the window down.
    bool IsLost() const { return _isLost; }

private:
    static void OnBroken(_XDisplay* display, void* watch);

    _XDisplay* _display = nullptr;  // null for another driver
    int (*_earlierHandler)(_XDisplay*) = nullptr;
    std::atomic<bool> _isLost = false;
};

}  // namespace kibu
