/*
 * Turns a pair of ISO codes into a language, first through the special cases and then by position
 * in a table.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <array>

namespace kibu {

SystemLanguage Device::LanguageOf(std::string_view language, std::string_view country) {
    // In the order of the enum.
    constexpr std::array<std::string_view, 40> kCodes{
        "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
        "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
        "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    // Without a country, "zh" falls through to the table and gives plain Chinese.
    if (language == "zh" && !country.empty()) {
        const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (language == "nb" || language == "nn") {
        return SystemLanguage::Norwegian;
    }
    if (language == "sr" || language == "bs") {
        return SystemLanguage::SerboCroatian;
    }
    // Hindi stands behind the two Chinese variants in the enum, so its number lies beyond the
    // table's 40 positions.
    if (language == "hi") {
        return SystemLanguage::Hindi;
    }
    const auto found = std::ranges::find(kCodes, language);
    // The position is the enum's number: "fr" is found at 14, which is French. A shifted entry
    // would change every language after it.
    return found == kCodes.end() ? SystemLanguage::Unknown
                                 : static_cast<SystemLanguage>(found - kCodes.begin());
}

}  // namespace kibu
