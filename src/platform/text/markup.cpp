/*
 * Turns a string into characters with a style each. `RichText` eats its input from the front:
 * either a tag that `OpenTags` accepts, which adds no character unless it is a line break, or a
 * stretch of plain text that gets the style in force. The open tags are views into the input, and
 * the style is worked out from them anew whenever it is needed.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/text/unicode.h"

namespace kibu {
namespace {

// A tab becomes one space and other control characters are dropped; the line feed stays, because
// the layout splits paragraphs at it.
void Append(StyledText& to, std::string_view text, const TextStyle& style) {
    for (const char32_t code : Unicode::Decode(text)) {
        if (code == U'\t') {
            to.push_back({U' ', style});
        } else if (code >= U' ' || code == U'\n') {
            to.push_back({code, style});
        }
    }
}

// Nothing unless all of `digits` is a number that fits 32 bits: an empty text, a sign or a
// trailing letter as in "12a" is refused.
std::optional<std::uint32_t> WholeNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> HexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    const auto value = WholeNumber(text.substr(1), 16);
    if (!value) {
        return std::nullopt;
    }
    // Six digits get an opaque alpha appended: "#FF8000" becomes 0xFF8000FF, hence red 1, green
    // 128 / 255, blue 0 and alpha 1.
    const std::uint32_t rgba = text.size() == 7 ? (*value << 8 | 0xFF) : *value;
    const Vec4 channels = Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
    return Color{channels.r, channels.g, channels.b, channels.a};
}

/// False when the tag is not one that changes the style.
bool Apply(std::string_view tag, TextStyle& style) {
    constexpr std::string_view kSize = "size=";
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "i") {
        (tag == "b" ? style.bold : style.italic) = true;
        return true;
    }
    if (tag.starts_with(kColor)) {
        // The style is written before the outcome is known, here and for the size, so a caller
        // must discard it when the result is false.
        style.color = HexColor(tag.substr(kColor.size()));
        return style.color.has_value();
    }
    if (tag.starts_with(kSize)) {
        const bool percent = tag.ends_with('%');
        const auto value =
            WholeNumber(tag.substr(kSize.size(), tag.size() - kSize.size() - (percent ? 1 : 0)), 10);
        // A percentage scales the size around the tag: "size=120%" inside 40 gives 48. A malformed
        // number counts as 0 and so is refused.
        style.size = static_cast<float>(value.value_or(0)) * (percent ? style.size / 100 : 1);
        return style.size > 0;
    }
    return false;
}

/// The tags that are open, outermost first.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : _base(base) {}

    bool Take(std::string_view tag) {
        if (tag.starts_with('/')) {
            // Closes the innermost tag of that name, even beneath others: after "<b><i></b>" the
            // italic is still open.
            const auto open = std::find_if(_tags.rbegin(), _tags.rend(), [&](std::string_view each) {
                return each.substr(0, each.find('=')) == tag.substr(1);
            });
            if (open == _tags.rend()) {
                return false;
            }
            // A reverse iterator's `base()` is one element further on, hence the step before
            // converting.
            _tags.erase(std::next(open).base());
            return true;
        }
        TextStyle trial = Style();
        if (!Apply(tag, trial)) {
            return false;
        }
        _tags.push_back(tag);
        return true;
    }

    TextStyle Style() const {
        TextStyle style = _base;
        for (const std::string_view tag : _tags) {
            Apply(tag, style);
        }
        return style;
    }

private:
    TextStyle _base;
    std::vector<std::string_view> _tags;
};

}  // namespace

StyledText PlainText(std::string_view text, const TextStyle& style) {
    StyledText result;
    Append(result, text, style);
    return result;
}

StyledText RichText(std::string_view text, const TextStyle& style) {
    StyledText result;
    OpenTags tags(style);
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
        if (tag == "br" || tags.Take(tag)) {
            Append(result, tag == "br" ? "\n" : "", tags.Style());
            text.remove_prefix(close + 1);
        } else {
            // The search starts at 1 to get past a '<' that began no known tag; from 0 the piece
            // would be empty and the loop would never end. In "< b <b>c" the piece is "< b ", and
            // "<b>" is then read as a tag.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Append(result, plain, tags.Style());
            text.remove_prefix(plain.size());
        }
    }
    return result;
}

}  // namespace kibu
