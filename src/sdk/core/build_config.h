// The kit's build constants, and the addresses and tokens that the app sets before it starts.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/engine_static.h"

namespace kibu {

struct KitSettings {
    // Base addresses of the maker's servers.
    std::string _URL_HANDSHAKES;
    std::string _URL_RAVIX;
    std::string _URL_SESSION;
    std::string _URL_EVENT;
    std::string _URL_CRASH_REPORT;
    std::string _URL_EVENTS;  // its "NN" becomes "01" or "02"
    std::string _URL_AUTH;
    std::string mirror;
    /// Pictures and videos, until a configuration names their domains.
    std::string imageServer;
    /// When given, it replaces the site on the root template.
    std::string site;

    // The stores' web addresses.
    std::string googlePlayStore;
    std::string huaweiStore;
    std::string appleStore;
    std::string amazonStore;
    std::string aptoideStore;

    // Access tokens. Never log them.
    std::string accountToken;  // of account 4
    std::string otherToken;    // of any other account
};

struct BuildConfig {
    static constexpr std::string_view _SDK_VERSION_FULL = "7.0.3.1";
    static constexpr int _KIBU_ADS_ACCOUNT_ID = 4;

    // In seconds.
    static constexpr int _MIN_REQUEST_PERIOD_ADUTIN = 37;       // a network's rest after a failed load
    static constexpr int _TIMER_NEXT_LOAD_SCENARIO_RAVIX = 55;  // between two scenario requests
    static constexpr int _TIMER_NEXT_LOAD_SCENARIO_LOCAL = 34;  // between two reloads of the default queues

    static KitSettings& Settings() { return Service<KitSettings>(); }
};

}  // namespace kibu
