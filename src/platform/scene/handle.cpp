/*
 * Gives each lifetime a slot and a generation, so that a handle can tell whether its target still
 * exists without touching it.
 */
#include "platform/scene/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace kibu {

Life Life::Begin() {
    Life life;
    if (_freeSlots.empty()) {
        life._slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(1);
    } else {
        life._slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    life._generation = _generations[life._slot];
    return life;
}

void Life::End() const {
    // Outdates every copy of this life before the slot is reused: after generation 1 ends, the
    // next life there gets 2.
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
}

void ThrowAbsent(const std::type_info& handleType) {
    // The demangled name is allocated with `malloc`, hence `free`; if demangling fails, the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handleType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("read through an absent ") + (name ? name.get() : handleType.name()));
}

}  // namespace kibu
