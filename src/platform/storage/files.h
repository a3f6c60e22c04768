// Whole files, read and written in one go.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kibu {

class Files {
public:
    /// None when there is no such file or it cannot be read.
    static std::optional<std::string> Read(const std::string& path);

    /// Writes beside the file and renames, so that a kill leaves the old content or the new one. Makes the
    /// folder when it is missing. A failure is logged and gives false.
    static bool Write(const std::string& path, std::string_view bytes);

    /// Moves a damaged file out of the way of the next write, and logs it. `what` is in the plural: "the
    /// accounts".
    static void SetAside(const std::string& path, const std::string& what);

    static bool Exists(const std::string& path);

    /// `name` inside the app's data folder.
    static std::string InDataFolder(std::string_view name);
};

}  // namespace kibu
