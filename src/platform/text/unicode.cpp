/*
 * Turns UTF-8 into code points and back, and maps small letters to capitals by a table of ranges.
 * Decoding takes one code point at a time off the front of the text, and upper-casing decodes,
 * maps and encodes again. Malformed input becomes U+FFFD in either direction instead of failing.
 */
#include "platform/text/unicode.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kibu {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The lowest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// The text must not be empty. At least the lead byte is consumed, so the loop in Decode ends on
// malformed input too.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, while a single one marks a
    // continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text and starts the next code point: C3 41 gives U+FFFD,
        // then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Overlong forms are refused: C0 80 would decode to 0, which is below 0x80, the least for two
    // bytes.
    return IsScalar(code) && code >= kFirstOfLength[length - 1] ? code : kReplacement;
}

/// Small letters from `first` to `last`, every `step`th, and the capital of the first.
struct CaseRange {
    char32_t first, last, capital;
    char32_t step = 1;
};

/// Latin with its Vietnamese and Romanian letters, Greek and Cyrillic. The C library's tables would
/// depend on the locale.
constexpr auto kCaseRanges = std::to_array<CaseRange>({
    {U'a', U'z', U'A'},    {U'à', U'ö', U'À'},    {U'ø', U'þ', U'Ø'},    {U'ÿ', U'ÿ', U'Ÿ'},
    {U'ā', U'į', U'Ā', 2}, {U'ı', U'ı', U'I'},    {U'ĳ', U'ķ', U'Ĳ', 2}, {U'ĺ', U'ň', U'Ĺ', 2},
    {U'ŋ', U'ŷ', U'Ŋ', 2}, {U'ź', U'ž', U'Ź', 2}, {U'ơ', U'ơ', U'Ơ'},    {U'ư', U'ư', U'Ư'},
    {U'ș', U'ț', U'Ș', 2}, {U'ạ', U'ỹ', U'Ạ', 2}, {U'ά', U'ά', U'Ά'},    {U'έ', U'ί', U'Έ'},
    {U'α', U'ρ', U'Α'},    {U'ς', U'ς', U'Σ'},    {U'σ', U'ϋ', U'Σ'},    {U'ό', U'ό', U'Ό'},
    {U'ύ', U'ώ', U'Ύ'},    {U'а', U'я', U'А'},    {U'ѐ', U'џ', U'Ѐ'},    {U'ҋ', U'ҿ', U'Ҋ', 2},
    {U'ӑ', U'ӿ', U'Ӑ', 2},
});

char32_t Capital(char32_t code) {
    for (const CaseRange& range : kCaseRanges) {
        // With step 2, small and capital letters alternate, and an odd distance means a capital,
        // which stays as it is.
        if (code >= range.first && code <= range.last && (code - range.first) % range.step == 0) {
            return range.capital + (code - range.first);
        }
    }
    return code;
}

}  // namespace

std::u32string Unicode::Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string Unicode::Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t given : codePoints) {
        const char32_t code = IsScalar(given) ? given : kReplacement;
        auto following = std::ranges::upper_bound(kFirstOfLength, code) - kFirstOfLength.begin() - 1;
        // The shift leaves the length's marker bits in the low byte. For U+00E9 one byte follows:
        // C0 | 3 gives C3, then the loop adds A9.
        text += static_cast<char>(following == 0 ? code : 0xFF80 >> following | code >> 6 * following);
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
        }
    }
    return text;
}

std::string Unicode::ToUpper(std::string_view text) {
    std::u32string codePoints = Decode(text);
    std::ranges::transform(codePoints, codePoints.begin(), Capital);
    return Encode(codePoints);
}

}  // namespace kibu
