/*
 * Keeps the window's size and the logical screen's size in one service that all the static methods
 * read. Resize records the window in any case, but lets the screen follow only when the engine
 * does not keep to landscape.
 */
#include "platform/render/screen.h"

#include "platform/render/letterbox.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

bool KeepsLandscape() { return Engine::Current().Options().keepsLandscape; }

struct ScreenState {
    // Must stay declared before size, whose initial value is computed from it.
    glm::ivec2 window{Engine::Current().Options().width, Engine::Current().Options().height};
    glm::ivec2 size = Letterbox::ScreenFor(window, KeepsLandscape());
    Event<> resized;
};

}  // namespace

int Screen::Width() { return Service<ScreenState>().size.x; }

int Screen::Height() { return Service<ScreenState>().size.y; }

Rect Screen::SafeArea() { return Rect::Between({}, Size()); }

glm::ivec2 Screen::WindowSize() { return Service<ScreenState>().window; }

void Screen::Resize(int width, int height) {
    ScreenState& screen = Service<ScreenState>();
    screen.window = {width, height};
    // The layouts of a landscape app are measured once, at its start.
    if (!KeepsLandscape() && screen.size != screen.window) {
        screen.size = screen.window;
        // Raised after both sizes are stored, so listeners can read the new ones.
        screen.resized.Raise();
    }
}

Event<>& Screen::Resized() { return Service<ScreenState>().resized; }

}  // namespace kibu
