/*
 * Drains SDL's event queue into the game's input, text entry, display and engine. Each `Pump`
 * first brings SDL's text input and screen saver in line with what the game wants, then sends the
 * queued events through `Handle`, which picks a handler by type. Mouse and fingers end in the same
 * press, move and release calls, told apart by their source id. `Wait` takes nothing from the
 * queue, so an event that ends it is left for the next `Pump`.
 */
#include "platform/backends/sdl_events.h"

#include <SDL.h>

#include <limits>

#include "platform/input/input.h"
#include "platform/input/text_entry.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

constexpr long kMouse = std::numeric_limits<long>::min();  // no finger has this id

/// The bars beside a letterboxed picture take no touches: hidden things wait there.
void PressOnScreen(long source, Vec2 position) {
    if (Rect::Between({}, Screen::Size()).Contains(position)) {
        Input::Press(source, position);
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also makes mouse events out of touches; taking those would count a finger twice.
    if (event.which != SDL_TOUCH_MOUSEID && event.button == SDL_BUTTON_LEFT) {
        // Only presses are held to the picture. A release passes from anywhere, so a drag that
        // ends over the bars still ends.
        const auto feed = event.state == SDL_PRESSED ? PressOnScreen : Input::Release;
        feed(kMouse, Display::WindowToScreen({event.x, event.y}));
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which != SDL_TOUCH_MOUSEID) {
        Input::Move(kMouse, Display::WindowToScreen({event.x, event.y}));
    }
}

void OnFinger(const SDL_TouchFingerEvent& event, void (*feed)(long, Vec2)) {
    if (event.touchId != SDL_MOUSE_TOUCHID) {
        // Finger positions are fractions of the window: (0.5, 0.25) in a window of 800 by 600 is
        // (400, 150).
        feed(static_cast<long>(event.fingerId),
             Display::WindowToScreen(Vec2{event.x, event.y} * Display::WindowSize()));
    }
}

void OnKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: TextEntry::Backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: TextEntry::Finish(TextEntry::Status::done); break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: TextEntry::Finish(TextEntry::Status::canceled); break;
        default: break;
    }
}

void OnWindow(const SDL_WindowEvent& event) {
    Engine& engine = Engine::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: engine.SetPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED: Display::ShowAllAgain(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held press may go to another window and never arrive here.
            Input::CancelAll();
            engine.SetFocused(false);
            break;
        default: break;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
        case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
        case SDL_FINGERDOWN: OnFinger(event.tfinger, PressOnScreen); break;
        case SDL_FINGERMOTION: OnFinger(event.tfinger, Input::Move); break;
        case SDL_FINGERUP: OnFinger(event.tfinger, Input::Release); break;
        case SDL_TEXTINPUT: TextEntry::Type(event.text.text); break;
        case SDL_KEYDOWN: OnKey(event.key.keysym.sym); break;
        case SDL_WINDOWEVENT: OnWindow(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: Engine::Current().SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Engine::Current().SetPaused(false); break;
        default: break;
    }
}

}  // namespace

SdlEvents::SdlEvents() {
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // a drag goes on beyond the window's edge
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_EnableScreenSaver();
}

bool SdlEvents::Pump() {
    FollowEngineWishes();
    bool isCloseAsked = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Remembered rather than returned at once, so the rest of the queue is still handled.
        isCloseAsked = isCloseAsked || event.type == SDL_QUIT;
        Handle(event);
    }
    return isCloseAsked || Display::IsLost();
}

void SdlEvents::Wait(float seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void SdlEvents::FollowEngineWishes() {
    const bool isTyping = TextEntry::IsAnyOpen();
    // Asks SDL for its actual state, so that it is called only when the two differ.
    if (isTyping != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (isTyping ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    const bool keepsAwake = Engine::Current().keepsScreenAwake;
    // Stores the new wish and compares the old one, so SDL is called only on a change.
    if (std::exchange(_keepsScreenAwake, keepsAwake) != keepsAwake) {
        (keepsAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
}

}  // namespace kibu
