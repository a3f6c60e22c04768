// Text operations that work on the code points of UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kibu {

class Unicode {
public:
    /// Bytes that are not UTF-8 become the replacement character.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);

    static std::size_t Length(std::string_view text) { return Decode(text).size(); }
    static std::string ToUpper(std::string_view text);
    /// One `mask` for each code point.
    static std::string Mask(std::string_view text, char mask = '*') {
        return std::string(Length(text), mask);
    }
};

}  // namespace kibu
