/*
 * Plays an App by advancing a manual clock and stepping the engine, one frame at a time. Step is
 * the centre: it lets background work end, runs the frame, has it measured and throws if a fault
 * was logged. The waits repeat it while they watch a condition, and the finger and keyboard calls
 * feed their input first, so that the next frame sees it. Launch has to make the app before frames
 * can run, and Stop ends it but leaves the driver ready for another launch.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "framework/flow/level_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/input/text_entry.h"
#include "platform/net/http.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/templates.h"
#include "sdk/api/house_ads.h"
#include "sdk/ui/view.h"

namespace kibu {
namespace {

constexpr long kFingerSource = 0;
constexpr float kTapTime = 0.05f;      // seconds between a tap's press and its release
constexpr float kWorkMargin = 5;       // seconds that work may take beyond a request's time-out
constexpr float kStartPatience = 120;  // seconds; a start without servers sits out its retries
constexpr int kLoadFrames = 2;
constexpr float kAdGlance = 0.5f;  // seconds between two looks at an ad's close button
constexpr const char* kAdCloseButton = "ButAdClose";

// Rounds to the nearest frame: 0.05 seconds make 3 frames, while 0.005 make none, so a wait that
// short runs nothing.
long FramesIn(float seconds) { return std::lround(seconds * Driver::kFramesPerSecond); }

/// The CPU time of the calling thread.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string MakeFreshFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "kibu-play-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's in this very string, which is why the string
    // is returned afterwards.
    if (mkdtemp(folder.data()) == nullptr) {
        throw PlayError("cannot make the folder " + folder);
    }
    return folder;
}

/// The template stays loaded, so the game scene is made from this changed one.
void SetFirstLevel(LEVEL_TYPE level) {
    if (const auto manager = Templates::Load<LevelManager>(App::kGameScene)) {
        manager->_levelAwake = level;
    }
}

std::string NameOf(LEVEL_TYPE level) { return std::string(EnumName(level)); }

}  // namespace

Driver::Driver() {
    // The app reads the clock that Step advances. As the options outlast an app, time goes on from
    // one launch to the next.
    options.clock = _clock;
    options.recordsRequests = true;
}

Driver::~Driver() {
    // The app goes before its data folder does. Stop is not used here, because it can throw and an
    // exception must not leave a destructor.
    _app.reset();
    if (!_freshFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_freshFolder, ignored);
    }
}

void Driver::Launch(LEVEL_TYPE firstLevel) {
    Stop();
    if (options.dataFolder.empty()) {
        // Kept in the options, the folder is found again by the next launch. `_freshFolder` marks
        // it as the driver's own: a folder that the caller named leaves it empty and is not
        // deleted.
        options.dataFolder = _freshFolder = MakeFreshFolder();
    }
    _app = std::make_unique<App>(options);
    Http::SetOffline(isOffline);
    Http::AnyStarted().Add([this](const std::string& path) { _requests.push_back(path); });
    LevelManager::AnyLoadBegun().Add([this](LEVEL_TYPE) { _loadBegan = std::chrono::steady_clock::now(); });
    AudioSource::AnyStarted().Add([this](const std::string& clip) { _sounds.push_back(clip); });
    SetFirstLevel(firstLevel);
    if (measuresLoading) {
        Display::Draw();  // opening the display is no part of loading a level
    }
}

void Driver::Start(LEVEL_TYPE firstLevel) {
    if (_app) {
        // For an app launched already, this changes only the template, so it has an effect only
        // while the game scene has yet to be made from it.
        SetFirstLevel(firstLevel);
    } else {
        Launch(firstLevel);
    }
    WaitForLevel(firstLevel, kStartPatience);
}

void Driver::Stop() {
    // With no app there is nothing to end, so Launch and Restart can call this unconditionally.
    if (!_app) {
        return;
    }
    if (!HasQuit()) {
        _app->Close();
        // Closing takes one more frame to be acted on. An app that has quit by itself gets neither
        // the call nor the frame.
        Step();
    }
    Dispatcher::Main().WaitForWork(App::kLastRequestsWait);
    _app.reset();
    _finger.reset();
    // Checked last, so that a fault logged during the shutdown is thrown when the app and the
    // finger are already reset.
    ThrowOnFault();
}

void Driver::Restart(LEVEL_TYPE firstLevel) {
    Stop();
    Start(firstLevel);
}

bool Driver::HasQuit() const { return !_app || Engine::Current().HasQuit(); }

App& Driver::RunningApp() const {
    if (!_app) {
        throw PlayError("the app has not been launched");
    }
    return *_app;
}

StandinServer& Driver::Server() {
    if (RunningApp().Server() == nullptr) {
        throw PlayError("there is no stand-in server: the settings name real ones");
    }
    return *_app->Server();
}

void Driver::Step() {
    RunningApp();
    // When `waitsForRequests` is off, the wait is not even begun. Otherwise it must outlast a
    // request's own time-out, or a request that is merely slow would be taken for stuck work.
    if (waitsForRequests && !Dispatcher::Main().WaitForWork(options.settings.requestTimeout + kWorkMargin)) {
        throw PlayError("work in the background does not end");
    }
    // Objects are compared, not level types, so a level replaced by a new one of the same type
    // counts as new too.
    const Ref<GameMainClass> levelBefore = GameMainClass::instance;
    _clock->Advance(1.0 / kFramesPerSecond);
    _stepBegan = std::chrono::steady_clock::now();
    _stepBeganOnThread = ThreadMilliseconds();
    const double update = MillisecondsOf([] { Engine::Current().Step(); });
    Measure(update, GameMainClass::instance && GameMainClass::instance != levelBefore);
    // Moved on only after Measure, which still needs the beginning of the previous step to work
    // out a load's early part.
    _lastStepBegan = _stepBegan;
    ThrowOnFault();
    if (afterFrame) {
        afterFrame();
    }
}

void Driver::Measure(double update, bool isNewLevel) {
    if (measuresLoading && isNewLevel) {
        _loadFramesLeft = kLoadFrames;
        // Has to come before `_lastUpdate` is overwritten below, as it reads the previous frame's
        // value. The sum starts here: 3 ms from the frame before, then two drawn frames of 10 and
        // 8 ms, give 21.
        _loadMilliseconds = LoadBeforeLevel();
    }
    _lastUpdate = update;
    // Drawing costs time, so a frame that nobody measures is not drawn at all.
    if (!onFrameMeasured && _loadFramesLeft == 0) {
        return;
    }
    FrameCost cost{.update = update, .whole = update};
    cost.whole += MillisecondsOf([&] {
        const FrameStats stats = Display::Draw();
        cost.drawCalls = stats.drawCalls;
        cost.callsWaiting = stats.callsWaiting;
        Display::Finish();
    });
    // The count began before the update, so this covers update and drawing together, like `whole`.
    cost.mainThread = ThreadMilliseconds() - _stepBeganOnThread;
    if (_loadFramesLeft > 0) {
        --_loadFramesLeft;
        _loadMilliseconds += cost.whole;
    }
    if (onFrameMeasured) {
        onFrameMeasured(cost);
    }
}

double Driver::LoadBeforeLevel() const {
    // A level whose pages are not on the card yet is made a frame after its load began. Of that frame,
    // only what came after the beginning counts: before it, the frame may have done other work, such as
    // putting up the whole game scene.
    if (_loadBegan >= _stepBegan) {
        // The load began within this step, whose full cost is added anyway.
        return 0;
    }
    if (_loadBegan < _lastStepBegan) {
        // The load was under way before the previous step began, so all of that step's update
        // counts.
        return _lastUpdate;
    }
    // The load began during the previous step. If that step began at 100 ms and its update took
    // 12, a load begun at 105 gets 112 - 105 = 7 ms.
    const auto lastUpdateEnded = _lastStepBegan + std::chrono::duration<double, std::milli>(_lastUpdate);
    return std::chrono::duration<double, std::milli>(lastUpdateEnded - _loadBegan).count();
}

void Driver::ThrowOnFault() {
    if (const std::vector<std::string> faults = _log.TakeFaults(); !faults.empty()) {
        throw PlayError("fault: " + faults.front());
    }
}

void Driver::Wait(float seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) {
        Step();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last: 3 frames allow 4
    // checks, and a condition that holds already costs no time.
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        // CloseAd taps, and Down throws while a finger is down, so an ad is left alone during a
        // hold. Closing one uses up a single frame of the allowance, however long it takes.
        if (closesAds && IsAdShowing() && !_finger) {
            CloseAd();
        } else {
            Step();
        }
    }
    return true;
}

bool Driver::IsAdShowing() {
    const Ref<AView> view = IViewInterstitial::_this.As<AView>();
    return view && view->IsShown();
}

void Driver::CloseAd() {
    const double end = Time::RealSinceStart() + kPatience;
    while (IsAdShowing()) {
        if (Time::RealSinceStart() > end) {
            throw PlayError("the ad cannot be closed");
        }
        if (IsTouchable(kAdCloseButton)) {
            Tap(kAdCloseButton);
        }
        // Looks for the button again after 30 frames, or stops at once when the ad has gone.
        for (long frames = FramesIn(kAdGlance); frames > 0 && IsAdShowing(); --frames) {
            Step();
        }
    }
}

void Driver::WaitForLevel(LEVEL_TYPE level, float seconds) {
    if (!WaitUntil([&] { return IsRevealed(level); }, seconds)) {
        throw PlayError(
            "the level " + NameOf(level) + " was not revealed; " +
            (GameMainClass::instance ? "the current one is " + NameOf(Level()) : "there is none"));
    }
}

void Driver::WaitForTouchable(std::string_view name, float seconds) {
    if (!WaitUntil([&] { return IsTouchable(name); }, seconds)) {
        throw PlayError(std::string(name) + " did not become touchable");
    }
}

// Takes five frames: one in Down, three of holding and one in Up.
void Driver::Tap(const Place& place) {
    Down(place);
    Wait(kTapTime);
    Up();
}

void Driver::Drag(const Place& from, const Place& to, float seconds) {
    Down(from);
    Move(to, seconds);
    Up();
}

void Driver::Down(const Place& place) {
    if (_finger) {
        throw PlayError("the finger is down already");
    }
    _finger = place.Point();
    // A point in the bar sends no press, yet the finger counts as down, so that Move and Up can
    // follow as usual.
    if (!IsInBar(*_finger)) {
        Input::Press(kFingerSource, ToScreen(*_finger));
    }
    Step();
}

void Driver::Move(const Place& to, float seconds) {
    if (!_finger) {
        throw PlayError("the finger is not down");
    }
    const Vec2 start = *_finger;
    const Vec2 end = to.Point();
    // At least one frame, so that a move of zero seconds still arrives at its end.
    const long frames = std::max(1L, FramesIn(seconds));
    for (long frame = 1; frame <= frames; ++frame) {
        // Exactly still when both ends are the same: rounding must not turn a hold into a move.
        _finger = start + (end - start) * (static_cast<float>(frame) / static_cast<float>(frames));
        Input::Move(kFingerSource, ToScreen(*_finger));
        Step();
    }
}

void Driver::Up() {
    if (!_finger) {
        throw PlayError("the finger is not down");
    }
    // The finger is cleared before the frame runs, so a fault thrown by Step does not leave it
    // down.
    Input::Release(kFingerSource, ToScreen(*std::exchange(_finger, std::nullopt)));
    Step();
}

void Driver::Type(std::string_view text) {
    if (!TextEntry::IsAnyOpen()) {
        throw PlayError("nothing is asking for text");
    }
    // Only text before the first line break is typed: "ab\ncd" enters "ab" and finishes. Without a
    // break, `enter` is `npos` and the whole text is taken.
    const std::size_t enter = text.find('\n');
    TextEntry::Type(text.substr(0, enter));
    Step();
    if (enter != std::string_view::npos) {
        TextEntry::Finish(TextEntry::Status::done);
        Step();
    }
}

void Driver::Resize(int width, int height) {
    Screen::Resize(width, height);
    // Where the screen follows the window, as in the kit's tests of a phone that turns:
    Step();  // the kit notices, and tells the plugin
    Step();  // the plugin's answer lays the screens out
}

void Driver::LoseFocus(float seconds) {
    Input::CancelAll();
    Engine::Current().SetFocused(false);
    Wait(seconds);
    Engine::Current().SetFocused(true);
    Step();
}

void Driver::Background(float seconds) {
    Engine& engine = Engine::Current();
    engine.SetFocused(false);
    engine.SetPaused(true);
    // The clock jumps while no frame runs, so the app meets the whole absence at once in the frame
    // after its return. LoseFocus, by contrast, keeps stepping.
    _clock->Advance(seconds);
    engine.SetPaused(false);
    engine.SetFocused(true);
    Step();
}

LEVEL_TYPE Driver::Level() {
    return GameMainClass::instance ? GameMainClass::instance->_levelCur : LEVEL_TYPE::EXIT;
}

bool Driver::IsRevealed(LEVEL_TYPE level) {
    return GameMainClass::instance && Level() == level && !GameMainClass::instance->IsSceneChange();
}

bool Driver::IsTouchable(std::string_view name) {
    // Several objects may share the name, and one touchable among them is enough. Comparing
    // objects also lets a "Parent/Child" name work.
    const std::vector<Ref<SceneObject>> named = FindObjects(name);
    return std::ranges::any_of(Touchables(), [&](const Touchable& touchable) {
        return std::ranges::count(named, touchable.object) > 0;
    });
}

int Driver::Heard(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        _sounds, [&](const std::string& clip) { return clip.find(part) != std::string::npos; }));
}

void Driver::Forget() {
    _sounds.clear();
    _requests.clear();
}

void Driver::Shot(const std::string& file) {
    // The flush belongs to the tested expression, so that a failed write shows in the stream's
    // state before it is checked.
    if (!(std::ofstream(file, std::ios::binary) << Display::Capture().EncodePng() << std::flush)) {
        throw PlayError("cannot write " + file);
    }
}

Ref<SceneObject> Driver::Find(std::string_view name) {
    const std::vector<Ref<SceneObject>> found = FindObjects(name);
    if (found.empty()) {
        throw PlayError("there is no object " + std::string(name));
    }
    return found.front();
}

}  // namespace kibu
