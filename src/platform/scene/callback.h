// Callbacks and events that are tied to their owner and safe to replace while they run.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/handle.h"

namespace kibu {

/// Something to call later. Calling an empty one, or one whose owner is gone, does nothing.
///
///     fade->FadeIn({this, &Level::OnCovered});
///     popup->Hide({this, [this] { Leave(); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Without an owner: for functions that touch nothing which can be destroyed.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
        Callback(Function function)
        : _function(std::make_shared<Stored>(std::move(function))) {}

    /// `function` is a member function of the owner, or any callable.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(LifeOf(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = std::make_shared<Stored>(
                [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
        } else {
            _function = std::make_shared<Stored>(std::move(function));
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) {
        if (owner) {
            *this = Callback(owner.Get(), std::move(function));
        }
    }

    explicit operator bool() const { return _function && (!_owner.IsSet() || _owner.IsAlive()); }

    void operator()(Args... args) const {
        if (*this) {
            const auto running = _function;  // the call may replace this callback
            (*running)(std::forward<Args>(args)...);
        }
    }

    /// Clears the callback, then calls it; so it may hand in a new one.
    void CallOnce(Args... args) { std::exchange(*this, nullptr)(std::forward<Args>(args)...); }

    Life OwnerLife() const { return _owner; }

private:
    using Stored = std::function<void(Args...)>;
    std::shared_ptr<Stored> _function;
    Life _owner;
};

/// Any number of listeners, called in the order they were added. One that is removed during a raise is not
/// called any more; one that is added during a raise waits for the next.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(_listeners, [](const auto& known) { return !*known; });
        _listeners.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
    }

    /// Removes every listener that is tied to `owner`.
    void Remove(const Tracked* owner) {
        for (const auto& listener : _listeners) {
            if (listener->OwnerLife() == owner->GetLife()) {
                *listener = nullptr;
            }
        }
    }

    void Clear() {
        for (const auto& listener : std::exchange(_listeners, {})) {
            *listener = nullptr;
        }
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            (*listener)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> _listeners;
};

}  // namespace kibu
