// Runs the whole app without a window, in fixed steps on a simulated clock, and plays it by real touches.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "framework/flow/level_type.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "playtest/place.h"
#include "playtest/view.h"

namespace kibu {

/// In milliseconds of wall time.
struct FrameCost {
    double update = 0;
    /// The update and the finished drawing.
    double whole = 0;
    /// What the main thread spent on them: unlike `whole`, it does not grow while other programs keep the
    /// machine busy, nor while the card's own threads draw.
    double mainThread = 0;
    int drawCalls = 0;
    /// Calls left out, as their pictures from outside wait for their turn to go to the card.
    int callsWaiting = 0;
};

/// Times are in seconds. Whatever lets time pass throws `PlayError` as soon as a fault is logged.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.0f / kFramesPerSecond;
    static constexpr float kPatience = 30;

    Driver();
    ~Driver();

    // These are read at each launch.
    /// Without a data folder, a fresh one serves all launches of this driver.
    AppOptions options;
    bool isOffline = false;
    /// Draws the frames in which a level is loaded, for `LoadMilliseconds`.
    bool measuresLoading = false;

    /// Off, frames go on while a request is unanswered: for playing against a server that stalls.
    bool waitsForRequests = true;
    /// `WaitUntil` and the `WaitFor` calls get past an interstitial with `CloseAd`; its time does not count.
    bool closesAds = true;
    /// Called after every frame, to watch for what must never happen.
    std::function<void()> afterFrame;
    /// While set, every frame is drawn and its cost is handed to it.
    std::function<void(const FrameCost&)> onFrameMeasured;

    // The life of the app

    /// Makes the app but runs no frame, so that a test can prepare the server or the preferences.
    void Launch(LEVEL_TYPE firstLevel = LEVEL_TYPE::Menu);
    /// Launches unless that is done, and plays from the start scene until the level is revealed.
    void Start(LEVEL_TYPE firstLevel = LEVEL_TYPE::Menu);
    /// Closes the app as its user would. The clock and the data folder stay for the next launch.
    void Stop();
    void Restart(LEVEL_TYPE firstLevel = LEVEL_TYPE::Menu);
    bool HasQuit() const;

    // Time

    /// One frame, once the requests in flight have been answered.
    void Step();
    void Wait(float seconds);
    /// False when the condition did not come true in that time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    // These two throw when the time runs out.
    /// Until it is the current level, and revealed.
    void WaitForLevel(LEVEL_TYPE level, float seconds = kPatience);
    void WaitForTouchable(std::string_view name, float seconds = kPatience);

    static bool IsAdShowing();
    /// If an interstitial is on screen, sits out its countdown and taps its close button.
    void CloseAd();

    // One finger, the keyboard and the device

    void Tap(const Place& place);
    void Drag(const Place& from, const Place& to, float seconds = 0.5f);
    void Down(const Place& place);
    void Move(const Place& to, float seconds);
    void Up();
    bool IsFingerDown() const { return _finger.has_value(); }
    /// A line break presses Enter. Throws unless something is asking for text.
    void Type(std::string_view text);
    /// The device is turned, and its window takes that size. The app stays as it is, letterboxed anew.
    void Resize(int width, int height);
    /// The app runs on for that long without the focus.
    void LoseFocus(float seconds);
    /// The app is away for that long.
    void Background(float seconds);

    // What the app shows and does

    /// `EXIT` while there is none.
    static LEVEL_TYPE Level();
    static bool IsRevealed(LEVEL_TYPE level);
    static std::vector<Touchable> Touchables() { return ListTouchables(); }
    static bool IsTouchable(std::string_view name);
    static std::vector<std::string> Texts() { return ListTexts(); }
    /// The clips started since `Forget`, by their asset names: "Sounds/Effects/bath/duck_0".
    const std::vector<std::string>& Sounds() const { return _sounds; }
    /// How many of those have `part` in their name.
    int Heard(std::string_view part) const;
    /// The paths of the requests sent since `Forget`.
    const std::vector<std::string>& Requests() const { return _requests; }
    void Forget();
    /// Writes a PNG.
    static void Shot(const std::string& file);
    /// The frame that made the current level and the next one, both drawn.
    double LoadMilliseconds() const { return _loadMilliseconds; }

    /// The object of that name or "Parent/Child", an active one first. Throws when there is none.
    static Ref<SceneObject> Find(std::string_view name);
    /// The first `T` of the scene, or on or below the named object; absent when there is none.
    template <class T>
    static Ref<T> Find() {
        return Scene::Current().FindFirst<T>();
    }
    template <class T>
    static Ref<T> Find(std::string_view name) {
        const std::vector<Ref<T>> all = Find(name)->GetAllInTree<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return Scene::Current().FindAll<T>();
    }

    /// The stand-in server of this launch.
    StandinServer& Server();
    LogCapture& Logged() { return _log; }

private:
    App& RunningApp() const;
    void Measure(double update, bool isNewLevel);
    /// What the frame before a new level spent on its load, in milliseconds.
    double LoadBeforeLevel() const;
    void ThrowOnFault();

    LogCapture _log;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::string _freshFolder;
    std::optional<Vec2> _finger;
    std::vector<std::string> _sounds;
    std::vector<std::string> _requests;
    int _loadFramesLeft = 0;
    double _loadMilliseconds = 0;
    double _lastUpdate = 0;  // milliseconds
    // When the last level began to load, and when this frame and the one before it began
    std::chrono::steady_clock::time_point _loadBegan;
    std::chrono::steady_clock::time_point _stepBegan;
    std::chrono::steady_clock::time_point _lastStepBegan;
    double _stepBeganOnThread = 0;  // milliseconds of the main thread's CPU time
    std::unique_ptr<App> _app;
};

}  // namespace kibu
