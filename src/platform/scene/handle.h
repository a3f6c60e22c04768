// Checked handles: references that read as absent once their target is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace kibu {

/// Names one lifetime. Any thread may copy it; only the main thread may ask about it.
class Life {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    /// False for a life that never began.
    bool IsSet() const { return _generation != 0; }
    /// Unique among all lives of a run.
    std::uint64_t Key() const { return std::uint64_t{_slot} << 32 | _generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    static Life Begin();
    void End() const;

    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of whatever a `Ref` can point at or a callback can be tied to: objects, components, services.
class Tracked {
public:
    Tracked() : _life(Life::Begin()) {}
    virtual ~Tracked() { _life.End(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return _life; }

private:
    Life _life;
};

/// The life of `target`, which is `Tracked` or an interface of something that is.
template <class T>
Life LifeOf(const T* target) {
    if (target == nullptr) {
        return {};
    }
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return target->GetLife();
    } else {
        return dynamic_cast<const Tracked&>(*target).GetLife();
    }
}

[[noreturn]] void ThrowAbsent(const std::type_info& handleType);

/// A handle to an object, a component or an interface of one. Test it like a pointer. Reading through an
/// absent handle throws, which the engine logs as a fault. `T` may be incomplete where the handle is
/// declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target), _life(LifeOf(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other.GetLife()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowAbsent(typeid(Ref));
        }
        return target;
    }

    /// The same target as another class or interface; absent when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Life GetLife() const { return _life; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Life _life;
};

}  // namespace kibu
