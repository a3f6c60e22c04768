// The connections of the stand-in server, served by a few threads whatever their number.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kibu {

/// Holds accepted connections until their request begins, all of them on one thread, and then serves them on
/// a few threads that are made as they are needed. A connection that says nothing for `kIdle` is closed, and
/// one that comes while `kMostHeld` are held is closed at once: a flood of connections costs neither a
/// thread each nor the service of those that follow it.
class ConnectionPool {
public:
    /// Serves one connection and closes it. It may block, but it holds a thread while it does.
    using Serve = std::function<void(int socket)>;

    static constexpr auto kIdle = std::chrono::seconds(1);
    /// More than the requests that tests stall at once.
    static constexpr std::size_t kMostThreads = 32;
    static constexpr std::size_t kMostHeld = 256;

    explicit ConnectionPool(Serve serve);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    /// Takes over the socket of an accepted connection. From any thread.
    void Take(int socket);
    /// Closes what waits, lets the requests that are being served end, and closes what comes later.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Waiting {
        int socket;
        Clock::time_point end;
    };

    void Watch();
    void Work();
    /// Hands the connections whose request has begun to the workers, and closes those that waited too long.
    void SortOut(const std::vector<short>& events, Clock::time_point now);
    void Wake() const;
    std::size_t HeldCount() const { return _waiting.size() + _ready.size() + _serving; }

    Serve _serve;
    int _wake;  // an event that ends the watcher's wait

    std::mutex _mutex;  // guards all below
    std::condition_variable _hasReady;
    std::vector<Waiting> _waiting;
    std::deque<int> _ready;
    std::size_t _serving = 0;
    std::size_t _idle = 0;
    bool _isStopping = false;
    std::vector<std::thread> _workers;  // only the watcher adds to them

    std::thread _watcher;
};

}  // namespace kibu
