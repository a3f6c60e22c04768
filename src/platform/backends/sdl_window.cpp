#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/backends/x11_watch.h"
#include "platform/render/window.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks for good. Were it unloaded before the leak check, its pointers to
// them would be gone, and its frames would have no names.
extern "C" int dlclose(void*) { return 0; }
// The leak check guesses the size of the driver's thread-local storage, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace kibu {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Without a display SDL quietly picks a driver that shows nothing.
bool FellBackToUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Presents two odd colours in the corner pixel and reads each back after its present. Where the driver
/// swaps buffers rather than copying, the read finds what was there before.
bool KeepsBackBuffer(SDL_Window* window) {
    constexpr std::array<std::array<GLubyte, 4>, 2> kProbes{{{51, 102, 153, 255}, {153, 51, 102, 255}}};
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    bool keeps = true;
    for (const auto& probe : kProbes) {
        glClearColor(probe[0] / 255.0f, probe[1] / 255.0f, probe[2] / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        std::array<GLubyte, 4> found{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, found.data());
        keeps = keeps && found == probe;
    }
    glDisable(GL_SCISSOR_TEST);
    return keeps;
}

}  // namespace

VideoUse::VideoUse(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events of a run without a window, so Ctrl-C must not become one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (std::string_view(SDL_GetPlatform()) == "Linux" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        // Wayland cannot work without that folder, and complains on the terminal when it is tried.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
    if (FellBackToUnseenDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

VideoUse::~VideoUse() {
    if (!_isAbandoned) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

struct Window::Handles {
    explicit Handles(std::unique_ptr<VideoUse> video) : video(std::move(video)) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        // Taking the window down would wait for the display's answer for ever. The program is ending anyway.
        if (watch && watch->IsLost()) {
            context.release();
            window.release();
            video->Abandon();
        }
    }

    std::unique_ptr<VideoUse> video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<X11Watch> watch;
};

Window::Window(const DisplayOptions& options, glm::ivec2 size, WindowOpening opening)
    : _handles(std::make_unique<Handles>(opening.video ? std::move(opening.video)
                                                       : std::make_unique<VideoUse>(options.isOffscreen))) {
    AskForContext();
    // Without a window manager, as on a kiosk, nobody else would stretch the window over the screen.
    if (SDL_DisplayMode desktop; options.isFullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _handles->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!_handles->window) {
        Fail("Cannot open a window");
    }
    if (!opening.driverLoad) {
        _handles->watch.emplace(_handles->window.get());
    }
    _handles->context.reset(SDL_GL_CreateContext(_handles->window.get()));
    if (!_handles->context) {
        Fail("The display has no OpenGL ES 3");
    }
    SDL_GL_SetSwapInterval(0);
    _keepsPicture = KeepsBackBuffer(_handles->window.get());
    SDL_GL_SetSwapInterval(options.isOffscreen ? 0 : 1);
    // The window's own connection holds the driver now. While the load lived, a broken connection ended the
    // game at once, since the graphics libraries cannot carry on with it halfway through their set-up; from
    // here on the game takes it in and quits.
    if (opening.driverLoad) {
        opening.driverLoad.reset();
        _handles->watch.emplace(_handles->window.get());
    }
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_handles->window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_handles->window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_handles->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsLost() const { return _handles->watch && _handles->watch->IsLost(); }

void Window::Present() {
    if (!IsLost()) {
        SDL_GL_SwapWindow(_handles->window.get());
    }
}

}  // namespace kibu
