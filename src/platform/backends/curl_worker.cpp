/*
 * Runs HTTP requests on one background thread with a curl multi handle. Send checks the request on
 * the caller's thread, then wraps it in a Transfer and queues it under a mutex. The thread moves
 * queued transfers into the running set, lets curl work on them, and finishes those that are done,
 * so their callbacks run on that thread. A request that fails the checks gets its callback before
 * Send returns. Destroying the worker drops unfinished transfers without calling them back.
 */
#include "platform/backends/curl_worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kibu {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kIdlePollMs = 60'000;
constexpr const char* kProtocols = "http,https";

template <auto Free>
struct Freer {
    // unique_ptr does not call its deleter for a null pointer, so Free gets real handles only.
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// None for an address that is malformed or has no scheme.
std::optional<std::string> HostOf(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    // curl reads a C string and would silently ignore whatever follows an embedded zero byte.
    if (url.find('\0') != std::string::npos ||
        curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // The string is copied into the result before the temporary owner frees curl's buffer.
    return Owned<char, curl_free>(host).get();
}

bool IsLoopback(std::string_view host) {
    // curl returns an IPv6 host with its brackets, hence the last form.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool HasLineBreak(const HttpFields& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        // A line break inside a name or value would split it into extra header lines.
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

class Transfer {
public:
    // curl copies the address, and the other fields are copied into lists owned here, so the
    // request need not outlive this call.
    Transfer(const HttpRequest& request, std::string_view host, std::function<void(HttpReply)> onDone)
        : _onDone(std::move(onDone)), _largestBody(request.largestBody) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // The timeout is in seconds: 2.5 becomes 2500 ms, and 0.0001, which rounds to 0, becomes 1
        // ms.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeout * 1000)));  // 0 would mean never
        // Keeps curl from using signals for timeouts, which does not suit a process with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a slow name server
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(host)) {
            Set(CURLOPT_PROXY, "");
        }
        SetHeaders(request.headers);
        if (request.form) {
            SetForm(*request.form);
        }
    }

    CURL* Handle() const { return _easy.get(); }

    // An HTTP error still counts as a completed transfer: a 404 gives isOk false and an error
    // text, but keeps its status and body. When curl itself fails, only the error text is filled
    // in.
    void Finish(CURLcode result) {
        HttpReply reply;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
            reply.status = static_cast<int>(status);
            reply.isOk = status < kFirstErrorStatus;
            reply.body = std::move(_body);
            reply.error = reply.isOk ? "" : "HTTP status " + std::to_string(status);
        } else {
            reply.error = curl_easy_strerror(result);  // unlike the detailed message, it names no address
        }
        _onDone(std::move(reply));
    }

private:
    // The value passes through C varargs unconverted, so numeric options must be given as long, as
    // in 1L.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    void SetHeaders(const HttpFields& headers) {
        _headers.reset(curl_slist_append(nullptr, "Expect:"));  // saves a large form a round trip
        for (const auto& [name, value] : headers) {
            // curl takes "Name:" as a request to drop that header, and "Name;" as one to send it
            // without a value. Appending to a list that is not empty leaves its head unchanged, so
            // the result can be ignored.
            curl_slist_append(_headers.get(), (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetForm(const HttpFields& form) {
        if (form.empty()) {
            Set(CURLOPT_POSTFIELDS, "");
            return;
        }
        _form.reset(curl_mime_init(Handle()));
        for (const auto& [name, value] : form) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, name.c_str());
            // The explicit length lets a value contain zero bytes.
            curl_mime_data(part, value.data(), value.size());
        }
        Set(CURLOPT_MIMEPOST, _form.get());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        Transfer& transfer = *static_cast<Transfer*>(target);
        // Returning less than was offered makes curl abort the transfer with a write error. With a
        // limit of 10 and 8 bytes held, 2 more are accepted and 3 more are not.
        if (transfer._body.size() + count > transfer._largestBody) {
            return 0;
        }
        transfer._body.append(bytes, count);
        return count;
    }

    std::function<void(HttpReply)> _onDone;
    std::size_t _largestBody;
    std::string _body;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<curl_mime, curl_mime_free> _form;
    // Members are destroyed in reverse order, so the handle goes before the header list and form
    // it uses.
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};  // last: it points at the others
};

CURLM* MakeMulti() {
    // A local static is initialised once even with several workers, and before the first multi
    // handle is made.
    [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

class CurlWorker::Impl {
public:
    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(transfer));
        // Comes after the push, so the woken thread finds the transfer. curl remembers a wakeup
        // sent outside a poll, and the next poll then returns at once.
        curl_multi_wakeup(_multi.get());
    }

private:
    void Run(const std::stop_token& stop) {
        // Without this, a stop request could go unnoticed until the poll times out, up to a minute
        // later.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested()) {
            StartWaiting();
            int stillRunning = 0;
            curl_multi_perform(_multi.get(), &stillRunning);
            FinishDone();
            if (!stop.stop_requested()) {
                curl_multi_poll(_multi.get(), nullptr, 0, kIdlePollMs, nullptr);
            }
        }
        // The handles must leave the multi handle before their transfers are destroyed with the
        // map.
        for (const auto& [handle, transfer] : _running) {
            curl_multi_remove_handle(_multi.get(), handle);
        }
    }

    void StartWaiting() {
        const std::scoped_lock lock(_mutex);
        for (std::unique_ptr<Transfer>& transfer : std::exchange(_waiting, {})) {
            CURL* handle = transfer->Handle();
            if (curl_multi_add_handle(_multi.get(), handle) == CURLM_OK) {
                // The map owns the transfer from here on, keyed by the handle that curl will name
                // when it is done.
                _running.emplace(handle, std::move(transfer));
            } else {
                transfer->Finish(CURLE_FAILED_INIT);
            }
        }
    }

    void FinishDone() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // Read first, because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            // Taking the entry out of the map moves ownership here, so the transfer is destroyed
            // at the end of this pass, after its callback.
            const auto done = _running.extract(message->easy_handle);
            curl_multi_remove_handle(_multi.get(), done.key());
            done.mapped()->Finish(result);
        }
    }

    Owned<CURLM, curl_multi_cleanup> _multi{MakeMulti()};
    std::mutex _mutex;  // guards `_waiting`
    std::vector<std::unique_ptr<Transfer>> _waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    // Declared last so that the thread starts when the other members exist, and is stopped and
    // joined before they are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

CurlWorker::CurlWorker() : _impl(std::make_unique<Impl>()) {}
CurlWorker::~CurlWorker() = default;

void CurlWorker::Send(const HttpRequest& request, std::function<void(HttpReply)> onDone) {
    const std::optional<std::string> host = HostOf(request.url);
    if (!host) {
        onDone({.error = "Malformed address"});
    } else if (HasLineBreak(request.headers)) {
        onDone({.error = "Malformed header"});
    } else {
        _impl->Add(std::make_unique<Transfer>(request, *host, std::move(onDone)));
    }
}

}  // namespace kibu
