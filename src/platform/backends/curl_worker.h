// Carries out HTTP requests, any number at once, on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http.h"

namespace kibu {

struct HttpRequest {
    std::string url;
    HttpFields headers;
    /// With a form it is a POST.
    std::optional<HttpFields> form;
    float timeout = 0;  // seconds
    /// A longer body fails the request.
    std::size_t largestBody = Http::kLargestBody;
};

class CurlWorker {
public:
    CurlWorker();
    /// Drops the requests in flight, unanswered.
    ~CurlWorker();

    /// `onDone` may run on any thread, also inside this call.
    void Send(const HttpRequest& request, std::function<void(HttpReply)> onDone);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace kibu
