#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/backends/sdl_audio.h"
#include "platform/backends/sdl_device.h"
#include "platform/backends/sdl_events.h"
#include "platform/render/display.h"
#include "platform/scene/dispatcher.h"

namespace kibu {
namespace {

constexpr const char* kTitle = "Kibu";
constexpr float kPausedWait = 0.5f;        // seconds between two looks at a minimised window
constexpr float kFirstAnswerWait = 0.05f;  // seconds; a server on this machine answers in a few milliseconds

/// Holds the frame rate down where the screen's refresh does not.
class Pacer {
public:
    void AwaitNextFrame(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
        // A late frame is not made up for.
        _due = std::max(_due + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    std::chrono::steady_clock::time_point _due;
};

}  // namespace

bool PlayInWindow(App& app, bool isFullscreen, const std::function<void()>& onFrameShown) {
    Device::Current().language = ReadSystemLanguage();
    Engine& engine = Engine::Current();
    // The graphics driver loads while the start's first steps run.
    Display::BeginOpening();
    // The first frame sends the start's first request and may begin other work in the background. All that
    // work, the answer among it, is waited for, though no longer than the bound, and taken in before the
    // window opens, since opening it holds up the threads that would bring it, for as long as it takes.
    engine.Step();
    Dispatcher::Main().WaitForWork(kFirstAnswerWait);
    engine.Step();
    // The window would wait for the driver here: meanwhile the video joins the display, and the game takes
    // one more frame, in which the kit that the answer has created builds its screens, so that its next
    // steps come with the window's first frames and not after them.
    Display::JoinDisplay();
    engine.Step();
    Display::Open({.title = kTitle, .isOffscreen = false, .isFullscreen = isFullscreen});
    Provide(OpenSdlAudioInBackground());
    Provide<IAddressOpener>(std::make_shared<SdlAddressOpener>());

    SdlEvents events;
    Pacer pacer;
    while (!engine.HasQuit()) {
        if (engine.IsPaused()) {
            SdlEvents::Wait(kPausedWait);
        } else {
            Display::Show();
            if (onFrameShown) {
                onFrameShown();
            }
            pacer.AwaitNextFrame(engine.targetFrameRate);
        }
        if (events.Pump()) {
            app.Close();
        }
        engine.Step();
    }
    Dispatcher::Main().WaitForWork(App::kLastRequestsWait);
    return !Display::IsLost();
}

}  // namespace kibu
