/*
 * Drives a component's life from its flags and keeps the routines it started. A refresh compares
 * the state wanted with the state held and makes just the calls that differ. The created and
 * running flags are set before the calls they stand for, so a call that comes back in here finds
 * them current. A registry makes components by name or by class.
 */
#include "platform/scene/component.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace kibu {
namespace {

// Filled before main and never changed afterwards, so it is no state of a run.
struct Registry {
    std::map<std::string, ComponentTypes::Factory, std::less<>> byName;
    std::map<std::type_index, ComponentTypes::Factory> byType;
};

Registry& TheRegistry() {
    // Built on first use, since registering objects in other source files may run before this
    // file's own statics.
    static Registry registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::RemoveFromObject() { Scene::Current().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    // Stopped even when the new routine may not start.
    handle.Stop();
    if (!_object->IsActiveInHierarchy() || _lifeStage.isEnded) {
        return;
    }
    std::erase_if(_ownRoutines, [](const RoutineHandle& own) { return !own.IsRunning(); });
    // Stored before the first step runs, so that code in that step already finds its own routine
    // in the handle and the list.
    handle = RoutineHandle::Prepare(this, std::move(routine));
    _ownRoutines.push_back(handle);
    handle.RunFirstStep();
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_ownRoutines, {})) {
        routine.Stop();
    }
}

void Component::InterruptRoutines() {
    // Asked before the stop, which empties the list.
    const bool wasBusy = std::ranges::any_of(_ownRoutines, &RoutineHandle::IsRunning);
    StopAllRoutines();
    if (wasBusy) {
        Guarded([this] { OnRoutinesInterrupted(); });
    }
}

void Component::EnsureCreated() {
    if (!std::exchange(_lifeStage.isCreated, true)) {
        Scene::Current().Enlist(*this);
        Guarded([this] { OnCreate(); });
    }
}

void Component::Refresh() {
    if (_object->IsTemplate()) {
        return;
    }
    EnsureCreated();
    // Only the object's activity counts here: disabling the component alone leaves its routines
    // running.
    if (!_object->IsActiveInHierarchy()) {
        InterruptRoutines();
    }
    const bool shouldRun = IsActiveAndEnabled() && !_lifeStage.isEnded;
    if (std::exchange(_lifeStage.isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun && !_lifeStage.hadFirstFrame) {
        Scene::Current().AwaitFirstFrame(*this);
    }
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void ComponentTypes::Add(std::string_view name, const std::type_info& type, Factory factory) {
    if (!TheRegistry().byName.emplace(name, factory).second) {
        throw std::logic_error("two components are called " + std::string(name));
    }
    TheRegistry().byType.emplace(type, factory);
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> ComponentTypes::MakeLike(const Component& component) {
    // Looks up the dynamic class, so a base reference to a derived component still gives the
    // derived one.
    const auto found = TheRegistry().byType.find(typeid(component));
    return found == TheRegistry().byType.end() ? nullptr : found->second();
}

}  // namespace kibu
