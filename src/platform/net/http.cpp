#include "platform/net/http.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/backends/curl_worker.h"
#include "platform/base/log.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

constexpr float kDefaultTimeout = 10;  // seconds
// What one frame hands out at most, beyond the first reply; the rest waits for the next frame.
constexpr std::size_t kMostRepliesPerFrame = 8;
constexpr std::size_t kMostBytesPerFrame = 1 << 20;

std::string PathOf(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

class Client : public Tracked {
public:
    Client() { Engine::Current().On(FramePhase::input).Add({this, &Client::HandOutReplies}); }

    void Send(const HttpRequest& request, Callback<HttpReply> onReply) {
        const std::uint64_t id = _nextId++;
        _callbacks.emplace(id, std::move(onReply));
        if (isOffline) {
            Keep(id, {.error = "No connection"});
        } else {
            Worker().Send(request, [this, id, work = Dispatcher::Main().BeginWork()](HttpReply reply) {
                Keep(id, std::move(reply));
            });
        }
        anyStarted.Raise(PathOf(request.url));
    }

    float timeout = kDefaultTimeout;
    bool isOffline = false;
    Event<const std::string&> anyStarted;

private:
    CurlWorker& Worker() { return _worker ? *_worker : _worker.emplace(); }

    void Keep(std::uint64_t id, HttpReply reply) {
        const std::scoped_lock lock(_mutex);
        _replies.emplace(id, std::move(reply));
    }

    /// The oldest requests' replies, as many as one frame takes.
    std::vector<std::pair<std::uint64_t, HttpReply>> TakeReplies() {
        const std::scoped_lock lock(_mutex);
        std::vector<std::pair<std::uint64_t, HttpReply>> taken;
        std::size_t bytes = 0;
        while (!_replies.empty() && taken.size() < kMostRepliesPerFrame &&
               (taken.empty() || bytes + _replies.begin()->second.body.size() <= kMostBytesPerFrame)) {
            auto reply = _replies.extract(_replies.begin());
            bytes += reply.mapped().body.size();
            taken.emplace_back(reply.key(), std::move(reply.mapped()));
        }
        return taken;
    }

    /// Once a frame and in the order of the requests, so that a run can be repeated and a caller that tries
    /// again at once cannot hold the frame up. A frame takes only so many replies, so that many at once, or
    /// large ones, spread over several.
    void HandOutReplies() {
        for (auto& [id, reply] : TakeReplies()) {
            const Callback<HttpReply> onReply = std::move(_callbacks.extract(id).mapped());
            Guarded([&onReply, &answer = reply] { onReply(std::move(answer)); });
        }
    }

    std::uint64_t _nextId = 0;
    std::map<std::uint64_t, Callback<HttpReply>> _callbacks;  // they never leave the main thread
    std::mutex _mutex;                                        // guards `_replies`
    std::map<std::uint64_t, HttpReply> _replies;
    std::optional<CurlWorker> _worker;  // last, so that it is stopped first
};

}  // namespace

void Http::Get(std::string url, HttpFields headers, Callback<HttpReply> onReply, std::size_t largestBody) {
    Client& client = Service<Client>();
    client.Send({std::move(url), std::move(headers), std::nullopt, client.timeout, largestBody},
                std::move(onReply));
}

void Http::Post(std::string url, HttpFields form, Callback<HttpReply> onReply, HttpFields headers) {
    Client& client = Service<Client>();
    client.Send({std::move(url), std::move(headers), std::move(form), client.timeout}, std::move(onReply));
}

void Http::SetTimeout(float seconds) { Service<Client>().timeout = seconds; }
void Http::SetOffline(bool isOffline) { Service<Client>().isOffline = isOffline; }
bool Http::IsOffline() { return Service<Client>().isOffline; }
Event<const std::string&>& Http::AnyStarted() { return Service<Client>().anyStarted; }

}  // namespace kibu
