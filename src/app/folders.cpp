/*
 * Finds the assets and the data folder from the running process and its environment, and makes the
 * data folder.
 */
#include "app/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kibu {

namespace fs = std::filesystem;

std::string AssetsFolder() {
    // The link leads to the executable itself, so the folder from which the game is started does
    // not matter.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!fs::is_directory(folder)) {
        throw std::runtime_error("the assets are missing: there is no folder " + folder.string());
    }
    return folder;
}

std::string DefaultDataFolder() {
    // A relative path is passed over, as the XDG standard asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && fs::path(data).is_absolute()) {
        return fs::path(data) / "kibu";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local/share/kibu";
    }
    throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
}

void MakeDataFolder(const std::string& path) {
    std::error_code error;
    // True only when the folder is new, so one that was already there keeps its permissions.
    if (fs::create_directories(path, error)) {
        fs::permissions(path, fs::perms::owner_all, error);
    }
    if (error) {
        throw std::runtime_error("cannot make the data folder " + path + ": " + error.message());
    }
}

}  // namespace kibu
