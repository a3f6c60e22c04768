/*
 * Checks numbers against the two ad enums and gives their members as texts. The table lookups rely
 * on GetName, which turns a number that is no member into _ERROR, so that value never becomes an
 * index.
 */
#include "sdk/api/ad_enums.h"

#include <array>

namespace kibu {

EAdUnitType::E EAdUnitType::GetName(int index) {
    // _SELECT is -2, apart from the run 0 to 4, so it needs its own test: -1 and 5 both give
    // _ERROR.
    const bool isKind = index == _SELECT || (index >= _BANNER && index <= _GAME_LIST);
    return isKind ? static_cast<E>(index) : _ERROR;
}

std::string_view EAdUnitType::GetString(E kind) {
    constexpr std::array kTexts{"Banner", "Interstitial", "Reward", "gametop", "gamelist"};
    // Must precede the table: GetName accepts _SELECT, and at(-2) would throw.
    if (kind == _SELECT) {
        return "SELECT";
    }
    return GetName(kind) == _ERROR ? "Error" : kTexts.at(kind);
}

std::string EAdUnitType::GetMemberName(E kind) {
    switch (kind) {
        case _SELECT: return "_SELECT";
        case _BANNER: return "_BANNER";
        case _INTERSTITIAL: return "_INTERSTITIAL";
        case _REWARD: return "_REWARD";
        case _GAME_TOP: return "_GAME_TOP";
        case _GAME_LIST: return "_GAME_LIST";
        default: return "_ERROR";
    }
}

EAdNetworkType::E EAdNetworkType::GetName(int index) {
    return index >= _CROSS_PROMOTION && index <= _KIDOZ ? static_cast<E>(index) : _ERROR;
}

std::string_view EAdNetworkType::GetString(E network) {
    // Ordered by the members' numbers, so 3 gives "admob"; a new last member also needs GetName's
    // upper bound raised.
    constexpr std::array kTexts{
        "kibucrosspromotion", "kibuexchange", "kibuadvertising", "admob", "facebook", "network5", "huads",
        "applovin",           "ironsource",   "gameoffers",      "kidoz"};
    return GetName(network) == _ERROR ? "error" : kTexts.at(network);
}

std::string_view EAdNetworkType::GetMemberName(E network) {
    // The plugin's class names end in these, and crash reports carry them.
    constexpr std::array kMembers{
        "_CROSS_PROMOTION", "_EXCHANGE", "_KIBU_ADVERTISING", "_ADMOB",       "_FACEBOOK", "_NETWORK5",
        "_HUADS",           "_APPLOVIN", "_IRON_SOURCE",      "_GAME_OFFERS", "_KIDOZ"};
    return GetName(network) == _ERROR ? "_ERROR" : kMembers.at(network);
}

}  // namespace kibu
