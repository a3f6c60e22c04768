// The least a game's window does: it clears itself at 60 frames a second and shows it, and nothing else. The
// window benchmark holds the game beside it. It prints one JSON line when its first frame is shown, and ends
// after `seconds` (the only argument; 10 by default).
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 60;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
    return EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    const double seconds = count > 1 ? std::stod(arguments[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail("no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                         SDL_WINDOW_OPENGL),
        SDL_DestroyWindow);
    if (!window) {
        return Fail("no window");
    }
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(SDL_GL_CreateContext(window.get()),
                                                                         SDL_GL_DeleteContext);
    if (!context) {
        return Fail("no OpenGL ES context");
    }
    SDL_GL_SetSwapInterval(1);

    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    auto due = std::chrono::steady_clock::now();
    const double start = Now();
    bool isShown = false;
    for (bool isOpen = true; isOpen && Now() - start < seconds;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            isOpen = event.type != SDL_QUIT;
        }
        glClearColor(0.4f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window.get());
        if (!std::exchange(isShown, true)) {
            std::printf(R"({"first_frame_at": %.4f})"
                        "\n",
                        Now());
            std::fflush(stdout);
        }
        due = std::max(due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
