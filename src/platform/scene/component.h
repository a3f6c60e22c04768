// The base of every behaviour that can be attached to a scene object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/clock.h"
#include "platform/scene/engine_static.h"
#include "platform/scene/fields.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace kibu {

class Component : public Tracked {
public:
    /// Lists the fields that a template may set; the same list serves copying and checking. An override
    /// calls its base class first. Define it where the classes behind the handles are complete.
    virtual void Describe(Fields&) {}
    /// Throws `ContentError` when the values that a template gave do not fit together.
    virtual void CheckFields() const {}
    /// True for a component that stops all tweens of its object. A template may have one of them per object.
    virtual bool OwnsTweens() const { return false; }

    SceneObject& Object() const { return *_object; }
    const std::string& Name() const { return _object->Name(); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _isEnabled && _object->IsActiveInHierarchy(); }

    /// Removes this component, and nothing else, at the end of the frame.
    void RemoveFromObject();

    /// Runs the routine to its first wait. It ends when the object is deactivated; on an inactive object it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops what `handle` refers to and starts `routine` in its place.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

protected:
    /// Inside the call that makes the object, active or not, once all fields of the new tree are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when first active and enabled: after the maker has placed the object, before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    /// After the frame's routines, tweens, animation and physics.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Deactivating the object has cut at least one of this component's routines short.
    virtual void OnRoutinesInterrupted() {}
    /// Everything that is destroyed with it can still be read.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Engine;
    friend class TemplateBuilder;

    /// Makes the creation, enable and disable calls that the present flags ask for.
    void Refresh();
    void EnsureCreated();
    void InterruptRoutines();

    // Grouped so that the names stay free for the fields of derived classes.
    struct Stage {
        bool isCreated = false;
        bool isRunning = false;  // between OnEnable and OnDisable
        bool hadFirstFrame = false;
        bool isEnded = false;
    };

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    Stage _lifeStage;
    std::vector<RoutineHandle> _ownRoutines;
};

/// The components that templates can name and that are copied with their object.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static void Add(std::string_view name, const std::type_info& type, Factory factory);
    /// Null for a name or a class that is not known.
    static std::unique_ptr<Component> Make(std::string_view name);
    static std::unique_ptr<Component> MakeLike(const Component& component);
};

/// Announces a component class. One line in its source file:
///
///     static const ComponentType<Lighthouse> kLighthouse{"Lighthouse"};
template <class T>
struct ComponentType {
    explicit ComponentType(std::string_view name) {
        ComponentTypes::Add(name, typeid(T),
                            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match);
        }
    }
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInTree() {
    std::vector<Ref<T>> found;
    for (const SceneObject* object : Tree()) {
        const std::vector<Ref<T>> own = object->GetAll<T>();
        found.insert(found.end(), own.begin(), own.end());
    }
    return found;
}

/// Copies the object that carries `original`, a template's or a live one, and gives the copy's component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original,
                                                            Ref<SceneObject> parent = nullptr) {
    return Instantiate(Ref<SceneObject>(&original->Object()), parent)->template Get<T>();
}

}  // namespace kibu
