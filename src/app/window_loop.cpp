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
constexpr float kPausedWait = 0.5f;  // seconds between two looks at a minimised window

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

void PlayInWindow(App& app, bool isFullscreen, const std::function<void()>& onFrameShown) {
    Display::Open({.title = kTitle, .isOffscreen = false, .isFullscreen = isFullscreen});
    Provide(OpenSdlAudioInBackground());
    Provide<IAddressOpener>(std::make_shared<SdlAddressOpener>());
    Device::Current().language = ReadSystemLanguage();

    Engine& engine = Engine::Current();
    SdlEvents events;
    Pacer pacer;
    while (true) {
        if (events.Pump()) {
            app.Close();
        }
        engine.Step();
        if (engine.HasQuit()) {
            break;
        }
        if (engine.IsPaused()) {
            SdlEvents::Wait(kPausedWait);
        } else {
            Display::Show();
            if (onFrameShown) {
                onFrameShown();
            }
            pacer.AwaitNextFrame(engine.targetFrameRate);
        }
    }
    Dispatcher::Main().WaitForWork(App::kLastRequestsWait);
}

}  // namespace kibu
