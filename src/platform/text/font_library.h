// The game's typeface and its fallbacks, each opened when a character first needs it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/text/font_face.h"

namespace kibu {

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The best face that has the character. Faces live as long as the library.
    const FontFace& FaceFor(char32_t character, bool bold);

private:
    std::filesystem::path _folder;
    std::map<std::string_view, std::unique_ptr<FontFace>> _open;
};

}  // namespace kibu
