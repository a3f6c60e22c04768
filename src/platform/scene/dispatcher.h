// The queue through which workers, and game code that wants to run later, reach the main thread.
#pragma once

#include <memory>

#include "platform/scene/callback.h"

namespace kibu {

class Dispatcher {
public:
    /// The running engine's queue. Take it on the main thread; the copy may then go to any thread and may
    /// outlive the engine.
    static Dispatcher Main();

    Dispatcher();

    /// Never runs the action inline. What another thread queues waits for the next frame's beginning, however
    /// soon in this frame it comes, so that a run does not hang on how fast a worker was.
    void Enqueue(Callback<> action) const;

    /// Lets what other threads have queued until now run in this frame. The engine calls it as frames begin.
    void BeginFrame() const;
    /// Runs what is queued, and what that queues on this thread. The engine calls it once a frame.
    void RunAll() const;

    /// Counts as work in flight for as long as any copy of the result lives. A worker holds it until it has
    /// queued its answer, so that a driver can let the answer arrive between two frames.
    std::shared_ptr<void> BeginWork() const;
    /// Blocks until no work is in flight; false when `seconds` of wall time were not enough.
    bool WaitForWork(double seconds) const;

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
};

}  // namespace kibu
