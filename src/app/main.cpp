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
    // A display that went away is no choice of the user's: whoever started the game is told so.
    return kibu::PlayInWindow(app, isFullscreen) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "kibu: " << error.what() << '\n';
    return EXIT_FAILURE;
}
