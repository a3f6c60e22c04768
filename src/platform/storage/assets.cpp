/*
 * Reads packed files by joining their names to the engine's assets folder, and parses them as
 * JSON. `ReadJson` goes through `Read` and `ParseJson`, and both failures come out as a
 * `ContentError` that begins with the file's name.
 */
#include "platform/storage/assets.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace kibu {

std::string Assets::PathOf(std::string_view file) {
    return Engine::Current().Options().assetsFolder + "/" + std::string(file);
}

bool Assets::Exists(std::string_view file) { return Files::Exists(PathOf(file)); }

std::optional<std::string> Assets::Read(std::string_view file) { return Files::Read(PathOf(file)); }

Json Assets::ReadJson(std::string_view file) {
    const std::optional<std::string> text = Read(file);
    if (!text) {
        throw ContentError(std::string(file) + ": no such file");
    }
    return ParseJson(*text, file);
}

Json Assets::ParseJson(std::string_view text, std::string_view file) {
    // "rigs/hero.json" gives "rigs/", slash included. Without a slash, `npos` + 1 wraps to 0 and
    // the folder is empty.
    const std::string_view folder = file.substr(0, file.rfind('/') + 1);
    try {
        return Json::Parse(text, [&](std::string& value) {
            // A leading "@" is kept: "@./hand" becomes "@rigs/hand".
            const std::size_t start = value.starts_with('@') ? 1 : 0;
            if (value.compare(start, 2, "./") == 0) {
                value.replace(start, 2, folder);
            }
        });
    } catch (const JsonError& error) {
        throw ContentError(std::string(file) + ": " + error.what());
    }
}

}  // namespace kibu
