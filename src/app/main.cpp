// The game.
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/folders.h"
#include "app/window_loop.h"

int main(int count, char** arguments) try {
    kibu::AppOptions options{.seed = std::random_device()()};
    bool isFullscreen = false;
    kibu::CommandLine commandLine("A baby to look after and ten small games, for young children.", options);
    commandLine.Add("--fullscreen", isFullscreen, "Fill the screen");
    if (!commandLine.Parse(count, arguments)) {
        return EXIT_SUCCESS;
    }
    if (options.dataFolder.empty()) {
        options.dataFolder = kibu::DefaultDataFolder();
    }
    kibu::App app(options);
    kibu::PlayInWindow(app, isFullscreen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kibu: " << error.what() << '\n';
    return EXIT_FAILURE;
}
