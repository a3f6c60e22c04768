#include "standins/server/http_listener.h"

#include <httplib.h>

#include <future>
#include <list>
#include <stdexcept>

namespace kibu {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kEveryPath = ".*";
constexpr std::size_t kMaxBodyBytes = 4'000'000;
constexpr time_t kIdleSeconds = 1;  // the longest that a mute client can delay stopping

/// A fixed pool would let a few stalled requests stall all others.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        _tasks.remove_if(
            [](const auto& t) { return t.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        _tasks.push_back(std::async(std::launch::async, std::move(task)));
    }
    void shutdown() override { _tasks.clear(); }

private:
    std::list<std::future<void>> _tasks;  // each waits for its thread when dropped
};

ServerRequest ReadHead(const httplib::Request& from) {
    ServerRequest request;
    request.method = from.method;
    request.path = from.path;
    if (const auto mark = from.target.find('?'); mark != std::string::npos) {
        request.query = from.target.substr(mark + 1);
    }
    request.headers.assign(from.headers.begin(), from.headers.end());
    return request;
}

/// The library's own form is sorted by name, so the parts are collected as they stream in.
bool ReadForm(const httplib::Request& from, const httplib::ContentReader& read,
              ServerRequest::Pairs& fields) {
    if (!from.is_multipart_form_data()) {
        return read([](const char*, std::size_t) { return true; });
    }
    return read(
        [&](const httplib::MultipartFormData& part) {
            fields.emplace_back(part.name, "");
            return true;
        },
        [&](const char* data, std::size_t size) {
            fields.back().second.append(data, size);
            return true;
        });
}

void Write(const ServerReply& reply, httplib::Response& to) {
    to.status = reply.status;
    to.set_content(reply.body, reply.type);
}

}  // namespace

class HttpListener::Server : public httplib::Server {
public:
    /// The library's backlog of five makes a burst of downloads wait a second for TCP to try again.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

HttpListener::HttpListener() : _server(std::make_unique<Server>()) {
    _server->new_task_queue = [] { return new ThreadPerConnection; };  // the library takes ownership
    _server->set_socket_options([](socket_t) {});  // the default lets others share the port
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(kIdleSeconds);
    _server->set_payload_max_length(kMaxBodyBytes);
    const int port = _server->bind_to_any_port(kLoopback);
    if (port < 0) {
        throw std::runtime_error("The stand-in server found no free loopback port");
    }
    _server->WidenBacklog();
    _address = std::string("http://") + kLoopback + ':' + std::to_string(port);
}

HttpListener::~HttpListener() { Stop(); }

void HttpListener::Start(const Handler& handler) {
    _server->Get(kEveryPath, [handler](const httplib::Request& from, httplib::Response& to) {
        Write(handler(ReadHead(from)), to);
    });
    _server->Post(kEveryPath, [handler](const httplib::Request& from, httplib::Response& to,
                                        const httplib::ContentReader& read) {
        ServerRequest request = ReadHead(from);
        if (ReadForm(from, read, request.fields)) {  // a failed read has set an error status
            Write(handler(request), to);
        }
    });
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the loop runs would be lost.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

void HttpListener::Stop() {
    std::call_once(_stopped, [this] {
        _server->stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    });
}

}  // namespace kibu
