/*
 * Translates a command into the path under which the server serves it.
 */
#include "sdk/core/protocol.h"

namespace kibu {

// The views point at string literals, so they stay valid for the whole run. Because of the default
// case, a command added to the enum without a case here compiles and yields an empty path.
std::string_view Commands::GetValue(E command) {
    switch (command) {
        case _HANDSHAKES: return "/hs";
        case _RAVIX_INIT: return "/init";
        case _RAVIX_SCENARIO_GET: return "/gs";
        case _SESSION_TIME: return "/session";
        case _EVENT_INSTALL: return "/install";
        case _EVENT_RATE_APP: return "/ETRateApp";
        case _EVENT_ON_LOADED: return "/ETAdLoaded";
        case _EVENT_LOAD_FAILED: return "/ETLoadFailed";
        case _EVENT_SHOWING: return "/ETShow";
        case _EVENT_SHOW_ERROR: return "/ETShowError";
        case _EVENT_CLICK: return "/ETClick";
        case _EVENT_REWARD: return "/ETReward";
        case _CRASH_REPORT: return "/report";
        case _EVENTS: return "/events";
        case _AUTH_LOGIN: return "/user/login";
        case _AUTH_LOGOUT: return "/user/logout";
        case _AUTH_DELETE: return "/user/delete";
        default: return "";
    }
}

}  // namespace kibu
