// Static state that belongs to the running engine and ends with it, so that each run starts clean.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace kibu {

/// Runs `action` when the engine ends, after all objects are gone; the last one added runs first.
void AtEngineEnd(std::function<void()> action);

/// A static variable that is made on first use and dropped with the engine. A static `Ref` needs none of
/// this: it reads as absent by itself.
///
///     static inline EngineStatic<int> m_tryCount{0};
///     ++*m_tryCount;
template <class T>
class EngineStatic {
public:
    EngineStatic() : _make([] { return std::make_shared<T>(); }) {}
    explicit EngineStatic(T initial) : _make([initial] { return std::make_shared<T>(initial); }) {}
    EngineStatic(const EngineStatic&) = delete;

    T& operator*() {
        if (!_value) {
            _value = _make();
            AtEngineEnd([this] { _value.reset(); });
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    std::function<std::shared_ptr<T>()> _make;
    std::shared_ptr<T> _value;
};

/// The running engine's one `T`, made on first use.
template <class T>
T& Service() {
    static EngineStatic<T> service;
    return *service;
}

/// Hands the engine the implementation of an interface, such as a backend or a stand-in.
template <class Interface>
void Provide(std::shared_ptr<Interface> implementation) {
    Service<std::shared_ptr<Interface>>() = std::move(implementation);
}

/// What `Provide` was given, or null.
template <class Interface>
Interface* Provided() {
    return Service<std::shared_ptr<Interface>>().get();
}

}  // namespace kibu
