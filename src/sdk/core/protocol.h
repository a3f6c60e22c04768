// The vocabulary of the servers' protocol: its commands and the names of its form fields.
#pragma once

#include <string_view>

#include "platform/base/enum_names.h"

namespace kibu {

// A command has three forms: a number, a member name and a server path. A new one needs an
// enumerator, an entry in the table of EnumMembers and a case in GetValue, and nothing ties the
// three together at compile time.
struct Commands {
    // Being unscoped, the members are written Commands::_EVENTS and convert to int by themselves.
    // The fixed underlying type lets any int be cast to E, so a value without a member is
    // possible.
    enum E : int {
        _HANDSHAKES = 0,
        _RAVIX_INIT = 1,
        _RAVIX_SCENARIO_GET = 2,
        _RAVIX_RESERVE = 3,  // the static mirror of the configuration
        _SESSION_TIME = 4,
        _EVENT_INSTALL = 5,
        _EVENT_RATE_APP = 6,
        // The numbers jump from 6 to 12, so a loop from the first to the last value would meet
        // numbers that are no command.
        _EVENT_ON_LOADED = 12,
        _EVENT_LOAD_FAILED = 13,
        _EVENT_SHOWING = 14,
        _EVENT_SHOW_ERROR = 15,
        _EVENT_CLICK = 16,
        _EVENT_REWARD = 17,
        _CRASH_REPORT = 18,
        _EVENTS = 19,
        _AUTH_LOGIN = 20,
        _AUTH_LOGOUT = 21,
        _AUTH_DELETE = 22,
    };
    // Found by argument-dependent lookup, since E is nested in this struct. The argument's value
    // is unused; its type alone selects this table.
    friend std::span<const EnumEntry> EnumMembers(E) {
        // Static, because the returned span only points at the table, which has to outlive the
        // call. Each text repeats its enumerator's name exactly, so a renamed member needs its
        // text changed as well.
        static constexpr EnumEntry kNames[]{{"_HANDSHAKES", _HANDSHAKES},
                                            {"_RAVIX_INIT", _RAVIX_INIT},
                                            {"_RAVIX_SCENARIO_GET", _RAVIX_SCENARIO_GET},
                                            {"_RAVIX_RESERVE", _RAVIX_RESERVE},
                                            {"_SESSION_TIME", _SESSION_TIME},
                                            {"_EVENT_INSTALL", _EVENT_INSTALL},
                                            {"_EVENT_RATE_APP", _EVENT_RATE_APP},
                                            {"_EVENT_ON_LOADED", _EVENT_ON_LOADED},
                                            {"_EVENT_LOAD_FAILED", _EVENT_LOAD_FAILED},
                                            {"_EVENT_SHOWING", _EVENT_SHOWING},
                                            {"_EVENT_SHOW_ERROR", _EVENT_SHOW_ERROR},
                                            {"_EVENT_CLICK", _EVENT_CLICK},
                                            {"_EVENT_REWARD", _EVENT_REWARD},
                                            {"_CRASH_REPORT", _CRASH_REPORT},
                                            {"_EVENTS", _EVENTS},
                                            {"_AUTH_LOGIN", _AUTH_LOGIN},
                                            {"_AUTH_LOGOUT", _AUTH_LOGOUT},
                                            {"_AUTH_DELETE", _AUTH_DELETE}};
        return kNames;
    }

    /// The command's path; empty for the mirror and for a value that is no command.
    static std::string_view GetValue(E command);
};

// Each constant's value is the field name as sent, and often differs from the constant's own name:
// _STORE_TYPE is sent as "OSint". Renaming a constant is harmless to the protocol, while editing
// its text changes it.
struct Keys {
    static constexpr std::string_view _HASH = "Hash";
    // Sent as "Bundle", while the similarly named _BUNDLE_CODE below is sent as "BundleVer"; the
    // two are easy to mix up.
    static constexpr std::string_view _PACKAGE_NAME = "Bundle";
    static constexpr std::string_view _BUNDLE_CODE = "BundleVer";
    static constexpr std::string_view _CLIENT_ID = "GAID";
    static constexpr std::string_view _CLIENT_TYPE = "GaidType";
    static constexpr std::string_view _SCREEN_HEIGHT = "H";
    static constexpr std::string_view _SCREEN_WIDTH = "W";
    static constexpr std::string_view _SCREEN_ORIENTATION = "ScreenOrientation";
    static constexpr std::string_view _TEST = "Test";
    static constexpr std::string_view _SDK_VERSION_CODE = "SDKVerC";
    static constexpr std::string_view _DEVICE_LANGUAGE = "Lang";
    static constexpr std::string_view _MAKE = "Make";
    static constexpr std::string_view _MODEL = "Model";
    static constexpr std::string_view _STORE_TYPE = "OSint";
    static constexpr std::string_view _OPERATING_SYSTEM_VERSION = "OSV";
    static constexpr std::string_view _YOB = "YOB";
    static constexpr std::string_view _GENDER = "Gender";
    // Shares its name with a command but is a form field: Commands::_SESSION_TIME stands for the
    // path "/session", this for the field "TimerSec".
    static constexpr std::string_view _SESSION_TIME = "TimerSec";
    static constexpr std::string_view _QUEUE_RESET = "ResetQueue";
    static constexpr std::string_view _AD_NETWORK_ID = "AdNetworkId";
    static constexpr std::string_view _AD_TYPE_ID = "AdTypeId";
    static constexpr std::string_view _AD_TYPE_LIST = "AdTypeList";
    static constexpr std::string_view _ID_RULE = "RuleId";
    static constexpr std::string_view _KIBU_AD_ID = "KibuAdId";
    static constexpr std::string_view _ERROR_TYPE_INT = "ErrorType";
    static constexpr std::string_view _AD_PRICE_LEVEL = "AdPriceLevel";
    static constexpr std::string_view _IGNORE_REWARD = "RewardIgnore";
    // Also has a namesake among the commands, whose path is "/report".
    static constexpr std::string_view _CRASH_REPORT = "Report";
    static constexpr std::string_view _CRASH_DETAILS = "Details";
    static constexpr std::string_view _ADMOB_APP_ID = "AdmobAppID";
    static constexpr std::string_view _TAG = "Tag";
    static constexpr std::string_view _TIME = "T";
    static constexpr std::string_view _UID = "Uid";
    static constexpr std::string_view _DATA = "D";
    static constexpr std::string_view _EMAIL = "Email";
    static constexpr std::string_view _PASSWORD = "Password";
    // A different field from _UID above, although the texts "UserID" and "Uid" look alike.
    static constexpr std::string_view _FIREBASE_USER_ID = "UserID";
    static constexpr std::string_view _FIREBASE_TOKEN = "FirebaseToken";
    static constexpr std::string_view _ERROR = "Error";
};

}  // namespace kibu
