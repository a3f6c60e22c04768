// Starts the app as `kibu` does, in a window and on the real clock, and prints JSON lines. Moments are
// seconds on the system's monotonic clock, since only the caller knows when the process began.
//
// Without `--rest` it stays in the menu a while and prints one line on the start. With `--rest PLACE` it goes
// to PLACE (a level's name, or `settings`: past the gate to the privacy policy, a kit page that stands
// still), prints one line once it is there and still, and stays for `--stay` seconds, so that the caller can
// read what the process spends there.
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "framework/flow/game_main_class.h"
#include "framework/flow/level_manager.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/text/text_mesh.h"
#include "playtest/driver.h"
#include "playtest/view.h"

namespace kibu {
namespace {

constexpr double kPatience = 60;  // seconds
constexpr double kStay = 4;
constexpr double kSettle = 2;       // for what a place shows when it opens
constexpr double kPastTheGate = 3;  // the right answer's pop, the gate's slide out and the settings' fade in
constexpr const char* kSettings = "settings";

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds(clockid_t whose) {
    timespec time{};
    clock_gettime(whose, &time);
    return std::chrono::duration<double>(std::chrono::seconds(time.tv_sec) +
                                         std::chrono::nanoseconds(time.tv_nsec))
        .count();
}

struct Mark {
    long frame = 0;
    double time = Now();
    double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    double mainThreadCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
};

bool IsTouchable(LEVEL_TYPE level) { return Driver::IsRevealed(level) && !Driver::Touchables().empty(); }

/// Opens the settings as a parent would: the bar's button, then the right answer to the gate's sum, each
/// tapped once it has come to rest.
class WayToTheSettings {
public:
    /// Once a frame. True once the last tap is over.
    bool Step() {
        constexpr long kRestFrames = 80;  // a slide in, and a little more
        if (_step == kSteps) {
            return true;
        }
        if (_pressedAt) {
            Input::Release(kFinger, *std::exchange(_pressedAt, std::nullopt));
            ++_step;
            _framesShown = 0;
            return false;
        }
        const std::optional<Vec2> target = kTaps[_step] == kAnswer ? RightAnswer() : Find(kTaps[_step]);
        _framesShown = target ? _framesShown + 1 : 0;
        if (target && _framesShown >= kRestFrames) {
            _pressedAt = ToScreen(*target);
            Input::Press(kFinger, *_pressedAt);
        }
        return false;
    }

private:
    static constexpr long kFinger = 0;
    /// The bar's button, the gate's right answer, and the privacy policy: a page that stands still.
    static constexpr std::string_view kAnswer = "the right answer";
    static constexpr std::array<std::string_view, 4> kTaps{"ButSetting", kAnswer, "TabLegal", "ButPolicy"};
    static constexpr int kSteps = kTaps.size();

    static std::optional<Vec2> Find(std::string_view name) {
        for (const Touchable& touchable : Driver::Touchables()) {
            if (touchable.Name() == name) {
                return touchable.point;
            }
        }
        return std::nullopt;
    }
    static int Number(const std::string& name) {
        for (const Ref<SceneObject>& object : FindObjects("ViewParentControl/" + name)) {
            for (const Ref<TextMesh>& text : object->GetAllInTree<TextMesh>()) {
                if (!text->text.empty() && std::isdigit(static_cast<unsigned char>(text->text.front()))) {
                    return std::stoi(text->text);
                }
            }
        }
        return -1;
    }
    static std::optional<Vec2> RightAnswer() {
        for (const Touchable& touchable : Driver::Touchables()) {
            if (touchable.Name().starts_with("ButAnswer") &&
                Number(touchable.Name()) == Number("First") + Number("Second")) {
                return touchable.point;
            }
        }
        return std::nullopt;
    }

    int _step = 0;
    long _framesShown = 0;
    std::optional<Vec2> _pressedAt;
};

/// The frames of the first level's reveal, from the one that begins it to the one that ends it.
class Reveal {
public:
    /// Once a frame has been shown.
    void See(double frameTime) {
        const bool isRevealing = GameMainClass::instance && GameMainClass::instance->IsSceneChange();
        if (_last && (isRevealing || _wasRevealing) && !_isOver) {
            _longest = std::max(_longest, frameTime - *_last);
            _isOver = !isRevealing;
        }
        _wasRevealing = isRevealing;
        _last = frameTime;
    }
    double Longest() const { return _longest; }

private:
    std::optional<double> _last;
    double _longest = 0;
    bool _wasRevealing = false;
    bool _isOver = false;
};

void PrintStart(const Mark& first, const Mark& menu, const Mark& last, const Reveal& reveal) {
    const double stay = last.time - menu.time;
    std::printf(R"({"first_frame_at": %.4f, "menu_at": %.4f, "frames_per_second": %.1f, "cores": %.2f, )"
                R"("main_thread_cores": %.2f, "reveal_frame_max_ms": %.1f})"
                "\n",
                first.time, menu.time, static_cast<double>(last.frame - menu.frame) / stay,
                (last.cpu - menu.cpu) / stay, (last.mainThreadCpu - menu.mainThreadCpu) / stay,
                reveal.Longest() * 1000);
}

void Measure(int count, char** arguments) {
    AppOptions options;
    std::string rest;
    std::string stay = "10";
    CommandLine commandLine("Measures the start of the game, and its pace in the menu or at rest elsewhere.",
                            options);
    commandLine.Add("--rest", rest, "Where to rest: settings, or a level such as GameSelect");
    commandLine.Add("--stay", stay, "Seconds to stay there");
    std::string shot;
    commandLine.Add("--shot", shot, "A PNG of the place once it is reached, to see that it is the right one");
    if (!commandLine.Parse(count, arguments)) {
        return;
    }
    const bool isResting = !rest.empty();
    const bool isInSettings = rest == kSettings;
    LEVEL_TYPE level = LEVEL_TYPE::Menu;
    if (isResting && !isInSettings) {
        const std::optional<LEVEL_TYPE> named = EnumFromName<LEVEL_TYPE>(rest);
        if (!named) {
            throw PlayError("there is no level " + rest);
        }
        level = *named;
    }
    const double stayed = std::stod(stay);

    App app(options);
    // Loading the game scene's template before the start would make the start look quicker.
    if (level != LEVEL_TYPE::Menu) {
        if (const auto manager = Templates::Load<LevelManager>(App::kGameScene)) {
            manager->_levelAwake = level;
        }
    }
    long frames = 0;
    Reveal reveal;
    std::optional<Mark> first;
    std::optional<Mark> arrived;
    std::optional<double> restedAt;
    WayToTheSettings toTheSettings;
    PlayInWindow(app, false, [&] {
        const Mark now{++frames};
        first = first.value_or(now);
        reveal.See(now.time);
        if (!arrived && IsTouchable(level)) {
            arrived = now;
        }
        if (!isResting && arrived && now.time - arrived->time >= kStay) {
            PrintStart(*first, *arrived, now, reveal);
            app.Close();
        } else if (isInSettings && arrived && !restedAt && !toTheSettings.Step()) {
            arrived = now;  // the settings open once a parent has answered
        } else if (isResting && arrived && !restedAt &&
                   now.time - arrived->time >= kSettle + (isInSettings ? kPastTheGate : 0)) {
            restedAt = now.time;
            if (!shot.empty()) {
                Driver::Shot(shot);
            }
            std::printf(R"({"rest_at": %.4f})"
                        "\n",
                        now.time);
            std::fflush(stdout);
        } else if (restedAt && now.time - *restedAt >= stayed) {
            app.Close();
        } else if (!arrived && now.time - first->time > kPatience) {
            throw PlayError("the level " + std::string(EnumName(level)) + " does not become touchable");
        }
    });
}

}  // namespace
}  // namespace kibu

int main(int count, char** arguments) try {
    kibu::Measure(count, arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "start_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
