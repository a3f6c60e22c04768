/*
 * Carries actions to one owning thread through two lists under one mutex. The owner's own actions
 * are ready at once; those of other threads are held apart until a frame begins and then join
 * behind them. Running takes the ready list out in batches and calls it without the lock, so an
 * action may queue more.
 */
#include "platform/scene/dispatcher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/base/log.h"
#include "platform/scene/engine_static.h"

namespace kibu {

struct Dispatcher::Queue {
    std::thread::id owner = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<Callback<>> actions;
    std::vector<Callback<>> arrived;  // from other threads, since the frame began
    std::condition_variable workEnded;
    int workInFlight = 0;

    std::vector<Callback<>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }
};

Dispatcher Dispatcher::Main() {
    struct MainQueue {
        Dispatcher dispatcher;
        // Actions that hold a copy of the dispatcher would otherwise keep it, and so themselves, alive.
        ~MainQueue() { dispatcher._queue->Take(); }
    };
    return Service<MainQueue>().dispatcher;
}

Dispatcher::Dispatcher() : _queue(std::make_shared<Queue>()) {}

void Dispatcher::Enqueue(Callback<> action) const {
    const bool isOwner = std::this_thread::get_id() == _queue->owner;
    const std::scoped_lock lock(_queue->mutex);
    (isOwner ? _queue->actions : _queue->arrived).push_back(std::move(action));
}

void Dispatcher::BeginFrame() const {
    const std::scoped_lock lock(_queue->mutex);
    std::ranges::move(_queue->arrived, std::back_inserter(_queue->actions));
    _queue->arrived.clear();
}

void Dispatcher::RunAll() const {
    // If A and B are queued and A queues C, the first batch is A, B and the second C; an empty
    // batch ends the loop.
    for (auto actions = _queue->Take(); !actions.empty(); actions = _queue->Take()) {
        for (const Callback<>& action : actions) {
            Guarded(action);
        }
    }
}

std::shared_ptr<void> Dispatcher::BeginWork() const {
    const std::scoped_lock lock(_queue->mutex);
    ++_queue->workInFlight;
    // The pointer owns nothing; its deleter holds the queue and lowers the count when the last
    // copy goes, even after the dispatcher itself is gone.
    return {_queue.get(), [queue = _queue](void*) {
                const std::scoped_lock endLock(queue->mutex);
                --queue->workInFlight;
                queue->workEnded.notify_all();
            }};
}

bool Dispatcher::WaitForWork(double seconds) const {
    std::unique_lock lock(_queue->mutex);
    // The condition is checked first, so with no work in flight this returns true without waiting.
    return _queue->workEnded.wait_for(lock, std::chrono::duration<double>(seconds),
                                      [this] { return _queue->workInFlight == 0; });
}

}  // namespace kibu
