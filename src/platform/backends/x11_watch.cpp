#include "platform/backends/x11_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#include "platform/base/log.h"

namespace kibu {
namespace {

/// Xlib's own handler prints a line and ends the program. Returning hands the matter to the display's exit
/// handler, which decides.
int LeaveToExitHandler(::Display*) { return 0; }

void IgnoreBrokenAgain(::Display*, void*) {}

}  // namespace

X11Watch::X11Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        _display = info.info.x11.display;
        _earlierHandler = XSetIOErrorHandler(LeaveToExitHandler);
        XSetIOErrorExitHandler(_display, OnBroken, this);
    }
}

X11Watch::~X11Watch() {
    if (_display == nullptr) {
        return;
    }
    if (_isLost) {
        // The connection stays open for good, and whatever still touches it must not reach a watch that is
        // gone.
        XSetIOErrorExitHandler(_display, IgnoreBrokenAgain, nullptr);
    } else {
        XSetIOErrorExitHandler(_display, nullptr, nullptr);  // Xlib's own again
        XSetIOErrorHandler(_earlierHandler);
    }
}

void X11Watch::OnBroken(::Display* display, void* watch) {
    if (!static_cast<X11Watch*>(watch)->_isLost.exchange(true)) {
        Log::Error(std::string("the connection to the display ") + DisplayString(display) +
                   " has broken, so the game ends");
    }
}

}  // namespace kibu
