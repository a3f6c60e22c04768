#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/log.h"
#include "platform/render/window.h"

namespace kibu {
namespace {

/// The display is gone before the game has shown anything, and it ends at once. Xlib's own handler would end
/// it too, but through the program's exit, whose clean-up takes the graphics libraries down while other
/// threads, the load's among them, are still inside them: it crashed or waited for ever.
int OnBrokenConnection(::Display* display) {
    Log::Error(std::string("the connection to the display ") + DisplayString(display) +
               " has broken while the window opened, so the game ends");
    std::_Exit(1);
}

/// For the window, SDL opens the GL library under this name: the load finds the same library.
constexpr const char* kGlLibrary = "libGL.so.1";

/// SDL opens a window on X unless told to use another driver; it reads their names in either case.
bool OpensOnX() {
    if (SDL_getenv("DISPLAY") == nullptr) {
        return false;
    }
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    std::string drivers = named == nullptr ? "x11" : named;
    std::ranges::transform(drivers, drivers.begin(), [](unsigned char c) { return std::tolower(c); });
    return drivers.find("x11") != std::string::npos;
}

}  // namespace

/// The driver comes in with the first question about what the display can draw, asked on a connection of its
/// own. That connection stays open until the window's own holds the driver: were it closed at once, the
/// driver would be let go and loaded again.
struct DriverLoad::Impl {
    Impl() : earlierHandler(XSetIOErrorHandler(OnBrokenConnection)), thread([this] { Load(); }) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        thread.join();
        connection.reset();  // a break on the way is told as one while the window opened
        XSetIOErrorHandler(earlierHandler);
    }

    void Load() {
        connection.reset(XOpenDisplay(nullptr));
        if (!connection) {
            return;  // opening the window will say why
        }
        // The library stays loaded, as it does for the window.
        void* library = dlopen(kGlLibrary, RTLD_LAZY | RTLD_LOCAL);
        using AskExtensions = const char* (*)(::Display*, int);
        if (const auto ask = library == nullptr ? nullptr
                                                : reinterpret_cast<AskExtensions>(
                                                      dlsym(library, "glXQueryExtensionsString"))) {
            ask(connection.get(), DefaultScreen(connection.get()));
        }
    }

    std::unique_ptr<::Display, decltype(&XCloseDisplay)> connection{nullptr, XCloseDisplay};
    int (*earlierHandler)(::Display*);
    std::thread thread;  // last: it uses the others
};

DriverLoad::DriverLoad() {
    if (OpensOnX()) {
        // Before any other call into Xlib, so that two threads may use it; newer versions do it themselves.
        XInitThreads();
        _impl = std::make_unique<Impl>();
    }
}

DriverLoad::~DriverLoad() = default;

}  // namespace kibu
