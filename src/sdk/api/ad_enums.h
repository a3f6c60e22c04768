// The vocabulary of ad mediation. The numbers are those of the servers and the plugin.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace kibu {

/// The kinds of ad.
struct EAdUnitType {
    enum E : int {
        _SELECT = -2,  // all kinds at once
        _BANNER = 0,
        _INTERSTITIAL = 1,
        _REWARD = 2,
        _GAME_TOP = 3,   // the cross-promotion panel and pages
        _GAME_LIST = 4,  // the server may name it; no scenario serves it
        _ERROR = -99,
    };

    static E GetName(int index);
    static int GetIndex(E kind) { return GetName(kind); }
    /// Part of the keys under which the default queues are stored.
    static std::string_view GetString(E kind);
    /// As the member is spelled: "_BANNER".
    static std::string GetMemberName(E kind);
};

/// The ad networks. 0 to 2 are our own, drawn by the kit; most others are served by the plugin, whose class
/// names end in these members' names.
struct EAdNetworkType {
    enum E : int {
        _CROSS_PROMOTION = 0,
        _EXCHANGE = 1,
        _KIBU_ADVERTISING = 2,
        _ADMOB = 3,
        _FACEBOOK = 4,
        _NETWORK5 = 5,
        _HUADS = 6,
        _APPLOVIN = 7,
        _IRON_SOURCE = 8,
        _GAME_OFFERS = 9,
        _KIDOZ = 10,
        _ERROR = -99,
    };

    static E GetName(int index);
    static int GetIndex(E network) { return GetName(network); }
    static std::string_view GetString(E network);
    /// As the member is spelled: "_ADMOB".
    static std::string_view GetMemberName(E network);
};

/// Rules are built only for networks that are `_INITED_OK`.
struct EAdNetworkStatus {
    enum E : int { _DISABLED, _INITED_OK, _INITED_ERROR, _INITED_ERROR_SENDED };
};

/// The state of an ad unit, and the result that the game gets for a request to show one.
enum class EAdUnitStatus {
    _NULL = 0,
    _NOT_USED = 1,  // the kind is switched off on the root template
    _LOADING = 2,
    _FAILED = 3,
    _WAIT_PERIOD = 4,  // too soon after the last interstitial
    _READY = 6,
    _SHOWED = 7,
    _CLOSED = 8,
    _IS_PAUSE = 9,  // a ready banner behind a full-screen view
    _KIDS_MODE = 10,
};

inline std::span<const EnumEntry> EnumMembers(EAdUnitStatus) {
    using enum EAdUnitStatus;
    static constexpr EnumEntry kNames[]{
        {"_NULL", _NULL},          {"_NOT_USED", _NOT_USED},       {"_LOADING", _LOADING},
        {"_FAILED", _FAILED},      {"_WAIT_PERIOD", _WAIT_PERIOD}, {"_READY", _READY},
        {"_SHOWED", _SHOWED},      {"_CLOSED", _CLOSED},           {"_IS_PAUSE", _IS_PAUSE},
        {"_KIDS_MODE", _KIDS_MODE}};
    return kNames;
}

enum class EAdUnitPrice { _LOW = 0, _MEDIUM = 1, _HIGH = 2, _AUTO = 3, _ERROR = -99 };

/// The codes with which the plugin reports a failed load. House ads add codes of their own.
struct EAdUnitLoadFailed {
    static constexpr int _ERROR_CODE_INTERNAL_ERROR = 0;
    static constexpr int _ERROR_CODE_INVALID_REQUEST = 1;
    static constexpr int _ERROR_CODE_NETWORK_ERROR = 2;
    static constexpr int _ERROR_CODE_NO_FILL = 3;
    static constexpr int _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4;
    static constexpr int _ERROR_SERVER = 5;
    static constexpr int _ERROR_NOT_INITIALIZED = 6;
    static constexpr int _ERROR_INITIALIZE_FAILED = 7;
    static constexpr int _ERROR_INVALID_ARGUMENT = 8;
    static constexpr int _ERROR_VIDEO_PLAYER_ERROR = 9;
    static constexpr int _ERROR_INIT_SANITY_CHECK_FAIL = 10;
    static constexpr int _ERROR_AD_BLOCKER_DETECTED = 11;
    static constexpr int _ERROR_DEVICE_ID_ERROR = 12;
    static constexpr int _ERROR_SHOW_ERROR = 13;
    static constexpr int _ERROR_IS_LOCK_LOCAL = 233;
    static constexpr int _ERROR = -99;
};

/// Where the banner sits.
enum class EGravity { TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

inline std::span<const EnumEntry> EnumMembers(EGravity) {
    using enum EGravity;
    static constexpr EnumEntry kNames[]{{"TOP", TOP},
                                        {"BOTTOM", BOTTOM},
                                        {"TOP_LEFT", TOP_LEFT},
                                        {"TOP_RIGHT", TOP_RIGHT},
                                        {"BOTTOM_LEFT", BOTTOM_LEFT},
                                        {"BOTTOM_RIGHT", BOTTOM_RIGHT}};
    return kNames;
}

}  // namespace kibu
