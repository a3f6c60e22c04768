// Where the app's files lie on a desktop. Each function throws `std::runtime_error` with one clear line.
#pragma once

#include <string>

namespace kibu {

/// The baked assets, beside the executable.
std::string AssetsFolder();

/// `$XDG_DATA_HOME/kibu`, which is `~/.local/share/kibu` for most users.
std::string DefaultDataFolder();

/// A folder that this call makes is its user's alone, since the preferences hold a sign-in.
void MakeDataFolder(const std::string& path);

}  // namespace kibu
