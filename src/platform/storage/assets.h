// The files that are packed with the app, by their path below the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

namespace kibu {

class Assets {
public:
    /// Where `file` (with its ending) lies on disk.
    static std::string PathOf(std::string_view file);
    static bool Exists(std::string_view file);
    static std::optional<std::string> Read(std::string_view file);

    /// Throws `ContentError`, naming the file, when it is missing or no JSON.
    static Json ReadJson(std::string_view file);
    /// Parses the text of the asset `file`. Texts that begin with "./" or "@./" get that file's folder.
    static Json ParseJson(std::string_view text, std::string_view file);
};

}  // namespace kibu
