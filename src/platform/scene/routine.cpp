/*
 * Drives coroutines from a list of runs, each owning its outermost coroutine and remembering the
 * innermost one that waits. Starting a routine runs it up to its first wait; from then on
 * `StepRoutines` counts the wait down and resumes it when due. An awaited routine joins the run of
 * its caller and hands control back when it ends. Outside handles are weak, so they expire once
 * the run leaves the list.
 */
#include "platform/scene/routine.h"

#include <vector>

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/engine_static.h"

namespace kibu {

/// One started routine, with the routines it is awaiting.
struct RoutineRun {
    Routine root;
    Life owner;
    std::coroutine_handle<> innermost;
    double secondsLeft = 0;
    bool isRealTime = false;
    std::int64_t waitFrame = 0;
    bool isStepping = false;
    bool isOver = false;

    RoutineRun(Routine routine, Life ownerLife) : root(std::move(routine)), owner(ownerLife) {
        root._handle.promise().run = this;
        innermost = root._handle;
    }

    // An unset owner means a free task; an owner that was set and has died ends the run.
    bool IsRunning() const { return !isOver && (!owner.IsSet() || owner.IsAlive()); }

    void Resume() {
        isStepping = true;
        innermost.resume();
        isStepping = false;
        if (root._handle.done()) {
            // Rethrows what escaped the root routine, here inside `Guarded` because no awaiting
            // routine is left to receive it.
            Guarded([this] { root.await_resume(); });
            isOver = true;
        }
        if (isOver) {
            Stop();
        }
    }

    // A coroutine must not be destroyed while it executes, so a stop from within only sets the
    // flag, and `Resume` calls this again once control is back. Destroying the root also destroys
    // the awaited routines held in its frame.
    void Stop() {
        isOver = true;
        if (!isStepping) {
            root = Routine();
        }
    }

    void Step() {
        // Frame times are rounded, so that sixty of them may fall just short of a second.
        constexpr double kRounding = 1e-5;
        if (!IsRunning()) {
            Stop();
        } else if (waitFrame != Time::Frame()) {
            // Skipped in the frame where the wait began, so even a wait of zero seconds lasts
            // until the next one.
            secondsLeft -= isRealTime ? Time::RealDelta() : Time::Delta();
            if (secondsLeft <= kRounding) {
                Resume();
            }
        }
    }
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

Routine CallAfter(float realSeconds, Callback<> action) {
    co_await RealSeconds(realSeconds);
    action();
}

}  // namespace

// The root has no caller, and a stopped run must not go on; in both cases control returns to
// `Resume`.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle ended) const noexcept {
    const promise_type& promise = ended.promise();
    return promise.caller && !promise.run->isOver ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
    RoutineRun* run = caller.promise().run;
    // After a stop from within, the awaited routine is not even started.
    if (run->isOver) {
        return std::noop_coroutine();
    }
    _handle.promise().run = run;
    _handle.promise().caller = caller;
    return _handle;
}

// Passes an exception of the awaited routine on to the awaiting one, which may catch it.
void Routine::await_resume() const {
    if (_handle.promise().failure) {
        std::rethrow_exception(_handle.promise().failure);
    }
}

// The wait is stored in the run, so a later resume goes straight to the innermost routine, not
// through its callers.
void Wait::await_suspend(Routine::Handle waiting) const {
    RoutineRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.secondsLeft = seconds;
    run.isRealTime = isRealTime;
    run.waitFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) {
        run->Stop();
    }
}

RoutineHandle RoutineHandle::Prepare(const Tracked* owner, Routine routine) {
    auto run = std::make_shared<RoutineRun>(std::move(routine), LifeOf(owner));
    Service<Scheduler>().runs.push_back(run);
    RoutineHandle handle;
    handle._run = run;
    return handle;
}

// Relies on the list still holding the run, so it must directly follow `Prepare`.
void RoutineHandle::RunFirstStep() const { _run.lock()->Resume(); }

RoutineHandle StartTask(Routine routine) { return StartTask(nullptr, std::move(routine)); }

RoutineHandle StartTask(const Tracked* owner, Routine routine) {
    RoutineHandle handle = RoutineHandle::Prepare(owner, std::move(routine));
    handle.RunFirstStep();
    return handle;
}

RoutineHandle RunAfter(float realSeconds, Callback<> action) {
    return StartTask(CallAfter(realSeconds, std::move(action)));
}

void StepRoutines() {
    auto& runs = Service<Scheduler>().runs;
    // Steps may start routines, which grows the list: indexing survives a reallocation, and the
    // fixed count leaves newcomers for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        runs[i]->Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->isOver; });
}

void StopEveryRoutine() {
    // The list is emptied first, so that destructors run by stopping cannot change what is being
    // looped over.
    for (const auto& run : std::exchange(Service<Scheduler>().runs, {})) {
        run->Stop();
    }
}

}  // namespace kibu
