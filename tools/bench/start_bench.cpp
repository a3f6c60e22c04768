// Starts the app as `kibu` does, in a window and on the real clock, and prints JSON lines. Moments are
// seconds on the system's monotonic clock, since only the caller knows when the process began.
//
// Without `--rest` it stays in the menu a while and prints one line on the start. With `--rest PLACE` it goes
// to PLACE (`settings`, or a level's name), prints one line once it is there and still, and stays for
// `--stay` seconds, so that the caller can read what the process spends there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "framework/flow/game_main_class.h"
#include "framework/flow/level_manager.h"
#include "platform/scene/templates.h"
#include "playtest/driver.h"
#include "sdk/api/settings.h"

namespace kibu {
namespace {

constexpr double kPatience = 60;  // seconds
constexpr double kStay = 4;
constexpr double kSettle = 2;  // for what a place shows when it opens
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
    PlayInWindow(app, false, [&] {
        const Mark now{++frames};
        first = first.value_or(now);
        reveal.See(now.time);
        if (!arrived && IsTouchable(level)) {
            arrived = now;
            if (isInSettings) {
                ISettings::_this->Show(false, {}, {}, {}, {});
            }
        }
        if (!isResting && arrived && now.time - arrived->time >= kStay) {
            PrintStart(*first, *arrived, now, reveal);
            app.Close();
        } else if (isResting && arrived && !restedAt && now.time - arrived->time >= kSettle) {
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
