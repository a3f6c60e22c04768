/*
 * Runs the game in steps of one frame each, with one engine alive at a time. A step takes input,
 * then queued actions, first frames, updates, routines, the phases from tweens to audio and the
 * late updates. Only after these are doomed objects destroyed and a requested scene switched to,
 * so the old scene stays whole through the frame's updates. Pause, focus and quitting reach the
 * active components first, then the listeners.
 */
#include "platform/scene/engine.h"

#include "platform/base/log.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"

namespace kibu {
namespace {

Engine* currentEngine = nullptr;
std::vector<std::function<void()>> endActions;

}  // namespace

void AtEngineEnd(std::function<void()> action) { endActions.push_back(std::move(action)); }

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (currentEngine != nullptr) {
        throw std::logic_error("an engine is running already");
    }
    // Set before the time starts, which reads the clock through the current engine.
    currentEngine = this;
    Time::Start();
    Random::Seed(_options.seed);
}

Engine::~Engine() {
    Scene& scene = Scene::Current();
    // Repeated until no root is left, since objects may make new ones as they are destroyed.
    while (!scene.Roots().empty()) {
        scene.DestroyRootsLater(true);
        scene.DestroyDoomed();
    }
    StopEveryRoutine();
    while (!endActions.empty()) {
        // Taken off the list before it runs, so it may add further ones; the last added runs
        // first, while the engine can still be reached.
        const std::function<void()> action = std::move(endActions.back());
        endActions.pop_back();
        action();
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (currentEngine == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *currentEngine;
}

void Engine::Step() {
    // A paused engine runs no frame, at whose end quitting would otherwise be finished.
    if (_isQuitAsked && _isPaused) {
        FinishQuitting();
    }
    if (_isPaused || _hasQuit) {
        return;
    }
    Scene& scene = Scene::Current();
    Time::BeginFrame();
    Dispatcher::Main().BeginFrame();
    RunPhase(FramePhase::input);
    Dispatcher::Main().RunAll();
    scene.RunFirstFrames();
    scene.RunUpdates(&Component::OnUpdate);
    StepRoutines();
    for (FramePhase phase :
         {FramePhase::tweens, FramePhase::animation, FramePhase::physics, FramePhase::audio}) {
        RunPhase(phase);
    }
    scene.RunUpdates(&Component::OnLateUpdate);

    scene.DestroyDoomed();
    // The request is cleared before the switch, so one made while the new scene is set up stays
    // for the next frame.
    if (const std::optional<int> index = std::exchange(_nextScene, std::nullopt)) {
        SwitchScene(*index);
    }
    // What this frame has made sets itself up before it is first drawn.
    scene.RunFirstFrames();
    RunPhase(FramePhase::end);
    if (_isQuitAsked) {
        FinishQuitting();
    }
}

void Engine::RunPhase(FramePhase phase) {
    Guarded([&] { On(phase).Raise(); });
}

void Engine::AnnounceScene(int index) {
    if (index >= 0 && index < std::ssize(_options.scenes)) {
        sceneComing.Raise(_options.scenes[index]);
    }
}

void Engine::SwitchScene(int index) {
    if (index < 0 || index >= std::ssize(_options.scenes)) {
        Log::Fault("there is no scene " + std::to_string(index));
        return;
    }
    Scene::Current().DestroyRootsLater(false);
    Scene::Current().DestroyDoomed();
    _sceneIndex = index;
    if (const Ref<SceneObject> scene = Templates::Load(_options.scenes[index])) {
        Instantiate(scene);
    }
}

void Engine::FinishQuitting() {
    if (!std::exchange(_hasQuit, true)) {
        Scene::Current().TellActive([](Component& component) { component.OnQuit(); });
        quitting.Raise();
    }
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Scene::Current().TellActive([&](Component& component) { component.OnPause(isPaused); });
        pauseChanged.Raise(isPaused);
        // Without this the first frame after a pause would count the time away, up to the longest
        // frame.
        Time::SkipTimeAway();
    }
}

void Engine::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        Scene::Current().TellActive([&](Component& component) { component.OnFocus(hasFocus); });
        focusChanged.Raise(hasFocus);
    }
}

}  // namespace kibu
