// The servers' short replies. Members are named as on the wire. `Read` throws `JsonError`; `Parse` reads a
// body, applies it and never throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"
#include "sdk/core/net_info.h"

namespace kibu {

/// The object that a reply consists of. Throws `JsonError` for anything else.
Json ReadReply(const std::string& json);

/// In bytes: many times the titles, ids and addresses that the servers send. A longer text would be laid out
/// on the screen, or copied into requests, again and again.
constexpr std::size_t kLongestText = 2048;
/// In bytes: as the settings file takes. The login token is sent with every request of the session.
constexpr std::size_t kLongestToken = 8 * 1024;

/// The text at `key` of `object`: "" when there is none, or when it is longer than `longest`, which is logged
/// without the text. Throws `JsonError` for a value that is no text.
std::string ReadText(const Json& object, std::string_view key, std::size_t longest = kLongestText);

/// Each item of a list as `read` gives it; an absent list is empty.
template <class Read>
auto ReadList(const Json& list, Read read) {
    std::vector<decltype(read(list))> items;
    for (const Json& item : list.Items()) {
        items.push_back(read(item));
    }
    return items;
}

struct THandsHakes {
    std::string Hash;

    /// Empty on any failure.
    static std::string Parse(const std::string& json);
    std::string Apply() const { return Hash; }
};

struct TEvents {
    int Result = 0;  // how many events the server took

    static TEvents Read(const Json& json);
    /// 0 and a crash report on any failure.
    static int Parse(const std::string& json);
    int Apply() const { return Result; }
};

/// The limits of rewarded ads.
struct TRavix_Reward {
    bool I = false;  // ignore this reply
    int D = 0;       // allowed per day; below 0 for no limit
    int S = 0;       // shown in the last 24 hours
    int N = 0;       // Unix seconds from which the next may be shown

    static TRavix_Reward Read(const Json& json);
    static void Parse(const std::string& json);
    void Apply() const;
};

/// The rate-the-app question.
struct TRate {
    static constexpr int kUnset = -1;
    static inline EngineStatic<int> _RATE_APP_TIME_SHOW_NEXT{kUnset};
    static inline EngineStatic<int> _QID{kUnset};

    int N = kUnset;  // the time from which the dialog may show again
    int Q = kUnset;  // the question's id

    static TRate Read(const Json& json);
    /// Shaped as a `DL_OnReceive`.
    static void Parse(const std::string& json, const NetExtra& extra);
    static bool IsRateShow() { return true; }
    static int _qID() { return *_QID; }
    void Apply() const;
};

/// The account server's reply to a login, logout, deletion or session report.
struct TAuth {
    static constexpr int kAccepted = 1;
    static constexpr int kUnreadable = -1;
    static constexpr int kRefused = -2;

    std::string error;  // not empty when the server refuses
    std::string token;
    std::string message;
    int gaid_count = 0;  // devices connected to the account

    static TAuth Read(const Json& json);
    /// One of the three results above.
    static int Parse(const std::string& json);
    /// A refused session offers the user a reset of the kit.
    static void ParseSession(const std::string& json);
    int Apply();
    void ApplySession() const;
    void SetCountDevices() const;
};

}  // namespace kibu
