// The HTTP side of the stand-in server: a loopback port whose requests go to one function.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "standins/server/request.h"

namespace kibu {

struct ServerReply {
    static constexpr int kOk = 200;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    int status = kOk;
    std::string body{};
    std::string type = "application/octet-stream";
};

class HttpListener {
public:
    /// Runs on one of a few threads, so it may block without holding up other requests, unless many do.
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// Takes a free port; throws `std::runtime_error` when there is none.
    HttpListener();
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// "http://127.0.0.1:" and the port.
    const std::string& Address() const { return _address; }
    void Start(const Handler& handler);
    /// Closes the port and waits for the handlers that are running.
    void Stop();

private:
    class Server;
    std::unique_ptr<Server> _server;
    std::string _address;
    std::thread _thread;
    std::once_flag _stopped;
};

}  // namespace kibu
