// What the operator of the app may set, in a JSON file:
//
//     {"servers": {"handshakes": "https://…", "ravix": "https://…"},
//      "tokens": {"account": "…", "other": "…"},
//      "stores": {"huawei": "https://…", "amazon": "https://…"},
//      "requestTimeout": 10}
//
// Each text is at most 8 KB.
#pragma once

#include <optional>
#include <string>

#include "standins/server/standin_server.h"

namespace kibu {

struct AppSettings {
    /// Without any address the app runs the stand-in server. One that is left out of several stays empty.
    std::optional<ServerAddresses> servers;
    ServerTokens tokens;
    /// The web addresses of the two stores whose pages the kit links to.
    std::string huaweiStore;
    std::string amazonStore;
    /// In seconds.
    float requestTimeout = 10;

    /// Throws `std::runtime_error` with one line, which never quotes a value.
    static AppSettings Load(const std::string& path);
};

}  // namespace kibu
