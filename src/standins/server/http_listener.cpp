#include "standins/server/http_listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "standins/server/connection_pool.h"

namespace kibu {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kEveryPath = ".*";
constexpr std::size_t kMaxBodyBytes = 4'000'000;

/// The library would give each connection a task of its own; the pool does better with them.
class Inline final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// A connection's socket as the library reads and writes it. Every wait is bounded, and so is the reading
/// of the whole request, so that a client that drips its bytes cannot hold a thread for long.
class SocketStream final : public httplib::Stream {
public:
    explicit SocketStream(int socket) : _socket(socket), _end(Clock::now() + kLongestRequest) {}

    bool is_readable() const override { return _next < _filled || Wait(POLLIN, ReadPatience()); }
    bool is_writable() const override { return Wait(POLLOUT, kPatience); }

    ssize_t read(char* into, std::size_t size) override {
        if (_next == _filled) {
            if (!is_readable()) {
                return -1;
            }
            const ssize_t got = recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (got <= 0) {
                return got;
            }
            _next = 0;
            _filled = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, _filled - _next);
        std::copy_n(_buffer.begin() + static_cast<std::ptrdiff_t>(_next), count, into);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, std::size_t size) override {
        return is_writable() ? send(_socket, from, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPatience = std::chrono::seconds(5);  // for each read and write
    static constexpr auto kLongestRequest = std::chrono::seconds(10);
    static constexpr std::size_t kBufferBytes = 4096;

    std::chrono::milliseconds ReadPatience() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_end - Clock::now());
        return std::clamp<std::chrono::milliseconds>(left, std::chrono::milliseconds(0), kPatience);
    }

    bool Wait(short event, std::chrono::milliseconds patience) const {
        pollfd polled{.fd = _socket, .events = event, .revents = 0};
        return poll(&polled, 1, static_cast<int>(patience.count())) > 0 && (polled.revents & event) != 0;
    }

    void Name(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        std::array<char, INET_ADDRSTRLEN> text{};
        if (get(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) != nullptr) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int _socket;
    Clock::time_point _end;
    std::array<char, kBufferBytes> _buffer{};
    std::size_t _next = 0;
    std::size_t _filled = 0;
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

/// Moved, since a body may be many megabytes and many connections may be answered at once.
void Write(ServerReply reply, httplib::Response& to) {
    to.status = reply.status;
    to.set_content(std::move(reply.body), reply.type);
}

}  // namespace

class HttpListener::Server : public httplib::Server {
public:
    Server() : _pool([this](int socket) { Serve(socket); }) {}

    /// The library's backlog of five makes a burst of downloads wait a second for TCP to try again.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
    void StopServing() { _pool.Stop(); }

private:
    bool process_and_close_socket(socket_t socket) override {
        _pool.Take(socket);
        return true;
    }

    /// One request a connection, answered with "Connection: close".
    void Serve(int socket) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        SocketStream stream(socket);
        bool isClosed = false;
        process_request(stream, true, isClosed, [](httplib::Request&) {});
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    ConnectionPool _pool;
};

HttpListener::HttpListener() : _server(std::make_unique<Server>()) {
    _server->new_task_queue = [] { return new Inline; };  // the library takes ownership
    _server->set_socket_options([](socket_t) {});         // the default lets others share the port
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
        _server->StopServing();
    });
}

}  // namespace kibu
