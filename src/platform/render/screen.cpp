#include "platform/render/screen.h"

#include "platform/scene/engine.h"

namespace kibu {
namespace {

struct ScreenState {
    int width = Engine::Current().Options().width;
    int height = Engine::Current().Options().height;
    Event<> resized;
};

}  // namespace

int Screen::Width() { return Service<ScreenState>().width; }

int Screen::Height() { return Service<ScreenState>().height; }

Rect Screen::SafeArea() { return Rect::Between({}, Size()); }

void Screen::Resize(int width, int height) {
    ScreenState& screen = Service<ScreenState>();
    screen.width = width;
    screen.height = height;
    screen.resized.Raise();
}

Event<>& Screen::Resized() { return Service<ScreenState>().resized; }

}  // namespace kibu
