// The whole program short of its window: the engine, the kit, the game and the stand-ins, wired together.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/kit.h"
#include "app/settings.h"
#include "platform/scene/engine.h"

namespace kibu {

struct AppOptions {
    /// The window, in pixels. It is the screen too, unless it is narrower than 4:3.
    int width = 1280;
    int height = 720;
    /// The phones that the game is made for hold it sideways, and all its layouts are landscape: a narrower
    /// window shows a 4:3 screen between bars. Off, the screen takes the window's shape, as on a phone that
    /// turns: for tests of the kit's portrait layouts only.
    bool keepsLandscape = true;
    AppSettings settings;
    /// Made when it is missing.
    std::string dataFolder;
    std::uint32_t seed = 1;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    /// The stand-ins keep what they are sent, tokens and all: for tests only.
    bool recordsRequests = false;
};

/// The first frame loads the start scene. Whoever makes the app runs its frames.
class App {
public:
    static constexpr const char* kStartScene = "Kibu/start";
    static constexpr const char* kGameScene = "app/game";
    /// Seconds of wall time that the last session report gets once the app has quit.
    static constexpr double kLastRequestsWait = 1;

    /// Throws `std::runtime_error` with one clear line.
    explicit App(const AppOptions& options);

    /// Null when the settings name real servers.
    StandinServer* Server() const { return _server.get(); }
    const DeviceStandins& Standins() const { return _device; }

    /// The user closes the window. The app has quit after the next frame.
    void Close();

private:
    void Wire(const AppOptions& options);

    std::unique_ptr<StandinServer> _server;  // before the engine, so that it outlives the last request
    Engine _engine;
    DeviceStandins _device;
};

}  // namespace kibu
