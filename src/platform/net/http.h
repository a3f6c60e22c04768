// Asynchronous HTTP. A request calls back exactly once, on the main thread, never inside the starting call.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/callback.h"

namespace kibu {

/// Names and values, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    /// An answer came in time, and its status is no error.
    bool isOk = false;
    /// 0 when no answer came.
    int status = 0;
    /// As it arrived: never decompressed.
    std::string body;
    /// Why it failed. It never holds the address, which may carry a token.
    std::string error;
};

class Http {
public:
    /// Room for a video.
    static constexpr std::size_t kLargestBody = std::size_t{128} << 20;

    /// A body longer than `largestBody` fails the request.
    static void Get(std::string url, HttpFields headers, Callback<HttpReply> onReply,
                    std::size_t largestBody = kLargestBody);
    /// A multipart form. One without fields, which that format cannot hold, goes as an empty URL-encoded one.
    static void Post(std::string url, HttpFields form, Callback<HttpReply> onReply, HttpFields headers = {});

    /// In seconds of wall time; 10 at first.
    static void SetTimeout(float seconds);
    /// While offline, every request fails without leaving the program.
    static void SetOffline(bool isOffline);
    static bool IsOffline();
    /// Raised with the path (no host, no query) of each request as it starts.
    static Event<const std::string&>& AnyStarted();
};

}  // namespace kibu
