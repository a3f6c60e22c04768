#include "standins/server/standin_server.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>

#include "standins/server/endpoints.h"
#include "standins/server/http_listener.h"

namespace kibu {
namespace {

constexpr std::string_view kRubbish = "\x1f\xff<html>{\"E\": [\xfe\x01 not what was asked for";

auto IsFor(std::string_view path) {
    return [path](const ServerRequest& request) {
        return request.path.starts_with(path) || request.path.ends_with(path);
    };
}

}  // namespace

/// Stands between the port and the endpoints: keeps the record, and answers instead of them where told to.
class StandinServer::Impl {
public:
    /// Answers in place of the endpoints; an empty one stalls.
    using Override = HttpListener::Handler;

    explicit Impl(const Options& options)
        : _endpoints(options, _listener.Address()), _record(options.recordRequests) {
        _listener.Start([this](const ServerRequest& request) { return Handle(request); });
    }

    const std::string& Address() const { return _listener.Address(); }
    const ServerEndpoints& Endpoints() const { return _endpoints; }

    void Stop() {
        Change([&] { _stopping = true; });
        _listener.Stop();
    }

    std::vector<ServerRequest> Requests(std::string_view path) const {
        const std::scoped_lock lock(_mutex);
        std::vector<ServerRequest> found;
        std::ranges::copy_if(_requests, std::back_inserter(found), IsFor(path));
        return found;
    }

    bool WaitForRequests(std::string_view path, std::size_t count, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, timeout, [&] {
            return std::cmp_greater_equal(std::ranges::count_if(_requests, IsFor(path)), count);
        });
    }

    void ClearRequests() {
        Change([&] { _requests.clear(); });
    }

    void SetOverride(std::string_view path, Override answer) {
        Change([&] { _overrides[std::string(path)] = std::move(answer); });
    }

    void Restore(std::string_view path) {
        Change([&] {
            std::erase_if(_overrides, [&](const auto& entry) { return path.empty() || entry.first == path; });
        });
    }

private:
    void Change(const std::function<void()>& change) {
        const std::scoped_lock lock(_mutex);
        change();
        _changed.notify_all();
    }

    const Override* OverrideFor(const ServerRequest& request) const {
        const Override* best = nullptr;
        std::size_t bestLength = 0;
        for (const auto& [path, answer] : _overrides) {
            if (path.size() >= bestLength && IsFor(path)(request)) {
                best = &answer;
                bestLength = path.size();
            }
        }
        return best;
    }

    ServerReply Handle(const ServerRequest& request) {
        std::unique_lock lock(_mutex);
        if (_record) {
            _requests.push_back(request);
            _changed.notify_all();
        }
        const Override* answer = nullptr;
        _changed.wait(lock, [&] {
            answer = OverrideFor(request);
            return _stopping || answer == nullptr || *answer;
        });
        if (answer != nullptr) {
            return *answer ? (*answer)(request) : ServerReply{ServerReply::kUnavailable};
        }
        lock.unlock();
        return _endpoints.Answer(request);
    }

    HttpListener _listener;
    ServerEndpoints _endpoints;
    bool _record;

    mutable std::mutex _mutex;  // guards all below
    mutable std::condition_variable _changed;
    std::vector<ServerRequest> _requests;
    std::map<std::string, Override> _overrides;  // by path
    bool _stopping = false;
};

StandinServer::StandinServer(const Options& options) : _impl(std::make_unique<Impl>(options)) {}

StandinServer::~StandinServer() { Stop(); }

const std::string& StandinServer::Address() const { return _impl->Address(); }

const ServerAddresses& StandinServer::Addresses() const { return _impl->Endpoints().Addresses(); }

const ServerTokens& StandinServer::Tokens() const { return _impl->Endpoints().Tokens(); }

void StandinServer::Stop() { _impl->Stop(); }

std::vector<ServerRequest> StandinServer::Requests(std::string_view path) const {
    return _impl->Requests(path);
}

bool StandinServer::WaitForRequests(std::string_view path, std::size_t count,
                                    std::chrono::milliseconds timeout) const {
    return _impl->WaitForRequests(path, count, timeout);
}

void StandinServer::ClearRequests() { _impl->ClearRequests(); }

void StandinServer::Fail(std::string_view path, int status) {
    _impl->SetOverride(path, [status](const ServerRequest&) { return ServerReply{status}; });
}

void StandinServer::Stall(std::string_view path) { _impl->SetOverride(path, nullptr); }

void StandinServer::AnswerRubbish(std::string_view path) { ScriptBytes(path, std::string(kRubbish)); }

void StandinServer::Script(std::string_view path, std::string body) {
    _impl->SetOverride(path, [body = std::move(body)](const ServerRequest& request) {
        return ServerEndpoints::Pack(request, body);
    });
}

void StandinServer::ScriptBytes(std::string_view path, std::string bytes) {
    _impl->SetOverride(path, [bytes = std::move(bytes)](const ServerRequest&) {
        return ServerReply{ServerReply::kOk, bytes};
    });
}

void StandinServer::Restore(std::string_view path) { _impl->Restore(path); }

std::string StandinServer::Configuration() const { return _impl->Endpoints().Catalogue().Configuration(); }

}  // namespace kibu
