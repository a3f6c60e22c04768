// playtest: plays the whole app by a script, without a window.
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "playtest/script.h"

namespace kibu {
namespace {

// An unknown name becomes a `PlayError`, which `main` prints before it returns failure. `Playtest`
// calls this only after the script has been read, so with both a bad step and a bad level, the
// step is the one reported.
LEVEL_TYPE LevelNamed(const std::string& name) {
    const std::optional<LEVEL_TYPE> level = EnumFromName<LEVEL_TYPE>(name);
    if (!level) {
        throw PlayError("there is no level " + name);
    }
    return *level;
}

void Playtest(int count, char** arguments) {
    Driver driver;
    std::string level = "Menu";
    std::string steps;
    bool isVerbose = false;
    bool listsLevels = false;
    CommandLine commandLine("Plays the game by a script, without a window.", driver.options);
    commandLine.Add("--level", level, "The first level; Menu unless given");
    commandLine.Add("--seed", driver.options.seed, "The same seed and script give the same run");
    commandLine.Add("--offline", driver.isOffline, "Every request fails");
    commandLine.Add("--verbose", isVerbose, "Print the whole log, not only warnings and errors");
    commandLine.Add("--levels", listsLevels, "Print the names of the levels, one a line, and play nothing");
    commandLine.Add("-e", steps, Script::kHelp);
    // When `Parse` returns false nothing is played, yet `Playtest` returns normally and the exit
    // status is success.
    if (!commandLine.Parse(count, arguments)) {
        return;
    }
    if (listsLevels) {
        for (const LevelInfo& listed : kLevels) {
            std::cout << listed.name << '\n';
        }
        return;
    }
    Log::SetPrintLevel(isVerbose ? LogLevel::info : LogLevel::warning);

    driver.options.recordsRequests = false;  // no step reads them, and they would count as memory

    // All steps are read before the driver starts, so a misspelt step near the end costs no play.
    // `HasBench` is known only after this, and `measuresLoading` has to be set before `Start`,
    // because `ReportBench` needs the loading of the level measured.
    const Script script(steps);
    driver.measuresLoading = script.HasBench();
    driver.Start(LevelNamed(level));
    script.Run(driver, std::cout);
    driver.Stop();
}

}  // namespace
}  // namespace kibu

int main(int count, char** arguments) try {
    kibu::Playtest(count, arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
