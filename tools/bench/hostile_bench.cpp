// Starts the app in a window and on the real clock, once against the friendly stand-in server and once
// against each hostile one, and prints one JSON line for each: the longest stop between two frames shown, in
// milliseconds, over the whole run and from the moment the menu takes touches. The stops are counted from the
// first frame shown: the making of the window and of that first frame comes before any picture, and is the
// start's time to its first frame, not a stop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "playtest/driver.h"
#include "playtest/hostile.h"
#include "standins/server/standin_server.h"

namespace kibu {
namespace {

constexpr double kPatience = 60;  // seconds
constexpr double kStay = 6;       // seconds in the menu, while its pictures come

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsMenuTouchable() { return Driver::IsRevealed(LEVEL_TYPE::Menu) && !Driver::Touchables().empty(); }

void Measure(AppOptions options, const char* name, const std::string& picture) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kibu-hostile-bench";
    std::filesystem::remove_all(folder);
    options.dataFolder = folder;
    App app(options);
    if (!picture.empty()) {
        MakeHostile(*app.Server(), picture);
    }
    std::optional<double> first;
    std::optional<double> menu;
    double last = 0;
    double longest = 0;
    double longestInMenu = 0;
    PlayInWindow(app, false, [&] {
        const double now = Now();
        if (first) {
            longest = std::max(longest, now - last);
        }
        if (menu) {
            longestInMenu = std::max(longestInMenu, now - last);
        }
        first = first.value_or(now);
        last = now;
        if (!menu && IsMenuTouchable()) {
            menu = now;
        }
        if (menu && now - *menu >= kStay * 1000) {
            app.Close();
        } else if (now - *first > kPatience * 1000) {
            throw PlayError("the menu does not become touchable");
        }
    });
    std::filesystem::remove_all(folder);
    std::printf(R"({"server": "%s", "longest_stop_ms": %.1f, "longest_stop_in_menu_ms": %.1f})"
                "\n",
                name, longest, longestInMenu);
    std::fflush(stdout);
}

void MeasureAll(int count, char** arguments) {
    AppOptions options;
    if (!CommandLine(
             "Measures the longest stop of the frames against the friendly stand-in server and hostile ones.",
             options)
             .Parse(count, arguments)) {
        return;
    }
    Measure(options, "friendly", "");
    for (const HostilePicture& picture : HostilePictures()) {
        Measure(options, picture.name, picture.make());
    }
}

}  // namespace
}  // namespace kibu

int main(int count, char** arguments) try {
    kibu::MeasureAll(count, arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "hostile_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
