// Starts the app as `kibu` does, in a window and on the real clock, stays in the menu a while, and prints one
// JSON line. Moments are seconds on the system's monotonic clock, since only the caller knows when the
// process began.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "playtest/driver.h"

namespace kibu {
namespace {

constexpr double kPatience = 60;  // seconds
constexpr double kStay = 4;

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

bool IsMenuTouchable() { return Driver::IsRevealed(LEVEL_TYPE::Menu) && !Driver::Touchables().empty(); }

void Print(const Mark& first, const Mark& menu, const Mark& last) {
    const double stay = last.time - menu.time;
    std::printf(R"({"first_frame_at": %.4f, "menu_at": %.4f, "frames_per_second": %.1f, "cores": %.2f, )"
                R"("main_thread_cores": %.2f})"
                "\n",
                first.time, menu.time, static_cast<double>(last.frame - menu.frame) / stay,
                (last.cpu - menu.cpu) / stay, (last.mainThreadCpu - menu.mainThreadCpu) / stay);
}

void Measure(int count, char** arguments) {
    AppOptions options;
    if (!CommandLine("Measures the start of the game, and its pace in the menu.", options)
             .Parse(count, arguments)) {
        return;
    }
    App app(options);
    long frames = 0;
    std::optional<Mark> first;
    std::optional<Mark> menu;
    PlayInWindow(app, false, [&] {
        const Mark now{++frames};
        first = first.value_or(now);
        if (!menu && IsMenuTouchable()) {
            menu = now;
        }
        if (menu && now.time - menu->time >= kStay) {
            Print(*first, *menu, now);
            app.Close();
        } else if (now.time - first->time > kPatience) {
            throw PlayError("the menu does not become touchable");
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
