// Turns a text, plain or with tags, into characters that each know their style.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace kibu {

struct TextStyle {
    float size = 1;  // font pixels
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // when not the text's own

    bool operator==(const TextStyle&) const = default;
};

struct StyledCharacter {
    char32_t code;
    TextStyle style;
};

using StyledText = std::vector<StyledCharacter>;

StyledText PlainText(std::string_view text, const TextStyle& style);

/// Knows <b>, <i>, <br>, <size=40>, <size=120%> and <color=#RRGGBB[AA]>; anything else is shown as it is.
StyledText RichText(std::string_view text, const TextStyle& style);

}  // namespace kibu
