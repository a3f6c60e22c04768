#include "standins/server/connection_pool.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace kibu {
namespace {

void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

ConnectionPool::ConnectionPool(Serve serve)
    : _serve(std::move(serve)), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (_wake < 0) {
        throw std::runtime_error("The stand-in server cannot wait for its connections");
    }
    _watcher = std::thread([this] { Watch(); });
}

ConnectionPool::~ConnectionPool() {
    Stop();
    close(_wake);
}

void ConnectionPool::Take(int socket) {
    {
        const std::scoped_lock lock(_mutex);
        if (!_isStopping && HeldCount() < kMostHeld) {
            _waiting.push_back({socket, Clock::now() + kIdle});
            Wake();
            return;
        }
    }
    Close(socket);  // refused
}

void ConnectionPool::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    Wake();
    _hasReady.notify_all();
    if (_watcher.joinable()) {
        _watcher.join();
    }
    for (std::thread& worker : _workers) {
        worker.join();
    }
    _workers.clear();
    const std::scoped_lock lock(_mutex);
    for (const Waiting& waiting : _waiting) {
        Close(waiting.socket);
    }
    _waiting.clear();
    std::ranges::for_each(_ready, Close);
    _ready.clear();
}

void ConnectionPool::Watch() {
    std::vector<pollfd> polled;
    std::vector<short> events;
    std::unique_lock lock(_mutex);
    while (!_isStopping) {
        polled.assign(1, {.fd = _wake, .events = POLLIN, .revents = 0});
        Clock::time_point soonest = Clock::time_point::max();
        for (const Waiting& waiting : _waiting) {
            polled.push_back({.fd = waiting.socket, .events = POLLIN, .revents = 0});
            soonest = std::min(soonest, waiting.end);
        }
        int timeout = -1;  // milliseconds; -1 waits until woken
        if (!_waiting.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        lock.unlock();
        poll(polled.data(), polled.size(), timeout);
        std::uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t ignored = read(_wake, &wakes, sizeof(wakes));
        lock.lock();
        events.clear();
        std::ranges::transform(polled.begin() + 1, polled.end(), std::back_inserter(events),
                               [](const pollfd& entry) { return entry.revents; });
        SortOut(events, Clock::now());
    }
}

void ConnectionPool::SortOut(const std::vector<short>& events, Clock::time_point now) {
    // Those taken during the wait lie behind the ones that were watched.
    std::vector<Waiting> still;
    for (std::size_t i = 0; i < _waiting.size(); ++i) {
        const Waiting& waiting = _waiting[i];
        if (i < events.size() && events[i] != 0) {  // the request has begun, or the client has gone
            _ready.push_back(waiting.socket);
        } else if (waiting.end <= now) {
            Close(waiting.socket);
        } else {
            still.push_back(waiting);
        }
    }
    _waiting = std::move(still);
    for (std::size_t wanted = _ready.size() > _idle ? _ready.size() - _idle : 0;
         wanted > 0 && _workers.size() < kMostThreads; --wanted) {
        _workers.emplace_back([this] { Work(); });
    }
    _hasReady.notify_all();
}

void ConnectionPool::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _hasReady.wait(lock, [this] { return !_ready.empty() || _isStopping; });
        --_idle;
        if (_isStopping) {
            return;
        }
        const int socket = _ready.front();
        _ready.pop_front();
        ++_serving;
        lock.unlock();
        _serve(socket);
        lock.lock();
        --_serving;
    }
}

void ConnectionPool::Wake() const {
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t ignored = write(_wake, &once, sizeof(once));
}

}  // namespace kibu
