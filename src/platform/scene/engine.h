// The running engine: its options, its frame, scenes by index, pause, focus and quitting.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/clock.h"
#include "platform/scene/engine_static.h"

namespace kibu {

struct EngineOptions {
    std::string assetsFolder;
    /// Where preferences and cached files are kept.
    std::string dataFolder;
    /// The template of each scene, by index.
    std::vector<std::string> scenes;
    /// The window, in pixels, and the screen's size too, unless the screen is kept landscape.
    int width = 1280;
    int height = 720;
    /// For layouts made for landscape only: a window narrower than 4:3 shows the screen at 4:3 between bars,
    /// and a turned window leaves the screen as it is.
    bool keepsLandscape = false;
    std::uint32_t seed = 1;
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
};

/// Where the engine's own systems take their turn. A frame runs: `input`, the dispatcher, first-frame
/// calls, updates, routines, `tweens`, `animation`, `physics`, `audio`, late updates, destruction, `end`.
enum class FramePhase { input, tweens, animation, physics, audio, end };

/// One exists at a time. Drawing is not part of a step: see `Display`.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    const EngineOptions& Options() const { return _options; }

    /// Runs one frame, as long as the clock says. Does nothing while paused or after quitting.
    void Step();
    Event<>& On(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// At the end of the frame, destroys all but the kept objects and creates that scene.
    void LoadScene(int index) { _nextScene = index; }
    /// Tells `sceneComing` that `LoadScene(index)` follows soon, after a fade or the like, so that whoever
    /// listens may read that scene's parts ahead, a little a frame.
    void AnnounceScene(int index);
    /// -1 before the first scene.
    int SceneIndex() const { return _sceneIndex; }
    /// The name of the scene's template; empty before the first scene.
    std::string SceneName() const { return _sceneIndex < 0 ? "" : _options.scenes.at(_sceneIndex); }

    /// The app goes to the background, or returns.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    void SetFocused(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }

    /// Takes effect at the end of the frame.
    void Quit() { _isQuitAsked = true; }
    bool HasQuit() const { return _hasQuit; }

    /// Wishes that whoever runs the loop honours.
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;

    /// For the engine's systems; raised after the components have been told.
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    /// The template of the scene that is announced.
    Event<std::string> sceneComing;

private:
    void RunPhase(FramePhase phase);
    void SwitchScene(int index);
    void FinishQuitting();

    EngineOptions _options;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::end) + 1> _phases;
    std::optional<int> _nextScene;
    int _sceneIndex = -1;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _isQuitAsked = false;
    bool _hasQuit = false;
};

}  // namespace kibu
