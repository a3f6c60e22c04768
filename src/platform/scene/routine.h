// Routines: coroutines that wait for frames and seconds, run by a component or as a free task.
//
//     Routine Lighthouse::Blink() {
//         co_await Seconds(0.4f);
//         co_await Flash();  // another routine
//     }
//
// A routine outlives its call, so it takes its arguments by value and is never a lambda with captures.
// Name a temporary that has a destructor before the line that awaits: GCC 12 may destroy it twice.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/scene/callback.h"

namespace kibu {

struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame.
struct [[nodiscard]] Wait {
    float seconds = 0;
    bool isRealTime = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    /// False once it has finished, was stopped, or its object was deactivated.
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Component;
    friend RoutineHandle StartTask(const Tracked* owner, Routine routine);

    // Starting is two steps, so that the handle is in place before the routine can stop itself through it.
    static RoutineHandle Prepare(const Tracked* owner, Routine routine);
    void RunFirstStep() const;

    std::weak_ptr<RoutineRun> _run;
};

/// Runs a routine that belongs to no object, up to its first wait.
RoutineHandle StartTask(Routine routine);
/// The same; it survives the owner's deactivation, but never resumes once the owner is destroyed.
RoutineHandle StartTask(const Tracked* owner, Routine routine);
/// A task that calls `action` after some real time.
RoutineHandle RunAfter(float realSeconds, Callback<> action);

/// Resumes what has waited long enough. The engine calls it once a frame.
void StepRoutines();
void StopEveryRoutine();

/// Lets a routine wait for an answer that comes through a callback.
///
///     Pending<HttpReply> reply;
///     Http::Get(url, {}, reply.Answer());
///     co_await reply.Arrival();
///     Use(*reply);
template <class T>
class Pending {
public:
    auto Answer() const {
        return [value = _value](T answer) { value->emplace(std::move(answer)); };
    }
    bool HasArrived() const { return _value->has_value(); }
    Routine Arrival() const {
        while (!HasArrived()) {
            co_await NextFrame();
        }
    }

    T& operator*() const { return _value->value(); }
    T* operator->() const { return &_value->value(); }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

}  // namespace kibu
