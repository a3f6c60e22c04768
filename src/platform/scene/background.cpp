#include "platform/scene/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/backends/sdl_threads.h"
#include "platform/base/log.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/engine_static.h"

namespace kibu {
namespace {

struct Job {
    std::function<void()> work;
    Callback<> then;
    Dispatcher dispatcher;
    std::shared_ptr<void> inFlight;  // for a driver that waits for the result
};

/// One thread, so that results come in the order of the work, and two pieces never race for one file.
class Thread {
public:
    Thread() : _thread([this] { Serve(); }) {}

    /// What has not begun is dropped; what runs is let finish, which is never long.
    ~Thread() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
            _jobs.clear();
        }
        _hasJob.notify_one();
        _thread.join();
    }

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void Add(Job job) {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _hasJob.notify_one();
    }

private:
    void Serve() {
        for (std::unique_lock lock(_mutex);;) {
            _hasJob.wait(lock, [this] { return _isEnding || !_jobs.empty(); });
            if (_isEnding) {
                ForgetThreadState();  // the decoders' error texts
                return;
            }
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            try {
                job.work();
            } catch (const std::exception& error) {
                Log::Fault(std::string("work in the background failed: ") + error.what());
            }
            job.dispatcher.Enqueue(std::move(job.then));  // also after a failure: the caller must go on
            job = {};
            lock.lock();
        }
    }

    std::mutex _mutex;  // guards the two below
    std::deque<Job> _jobs;
    bool _isEnding = false;
    std::condition_variable _hasJob;
    std::thread _thread;  // last, so that it starts when the rest is ready
};

}  // namespace

void Background::Post(std::function<void()> work, Callback<> then) {
    const Dispatcher dispatcher = Dispatcher::Main();
    Service<Thread>().Add({std::move(work), std::move(then), dispatcher, dispatcher.BeginWork()});
}

}  // namespace kibu
