// Whole files, read and written in one go.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kibu {

class Files {
public:
    /// Where a file is written before it takes its name: beside it, hidden, and named so that it is told
    /// apart from other programs' files in a shared folder, whatever the length of the file's own name.
    static std::string UnfinishedOf(const std::string& path);

    /// None when there is no such file or it cannot be read.
    static std::optional<std::string> Read(const std::string& path);

    /// Writes beside the file and renames, so that a kill leaves the old content or the new one. Makes the
    /// folder when it is missing. A failure is logged and gives false.
    static bool Write(const std::string& path, std::string_view bytes);

    /// Removes what writes that were cut short by a kill left directly in `folder`: the files named as
    /// `UnfinishedOf` names them. Call it before anything writes there.
    static void RemoveUnfinished(const std::string& folder);

    /// Moves a damaged file out of the way of the next write, and logs it. `what` is in the plural: "the
    /// accounts".
    static void SetAside(const std::string& path, const std::string& what);

    static bool Exists(const std::string& path);
    /// In bytes; none when there is no such file.
    static std::optional<std::uintmax_t> SizeOf(const std::string& path);

    /// `name` inside the app's data folder.
    static std::string InDataFolder(std::string_view name);
    /// The engine's: on the main thread.
    static std::string DataFolder();
};

}  // namespace kibu
