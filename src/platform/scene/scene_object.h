// A named thing in the scene: a place in the hierarchy, a transform, and the components attached to it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/handle.h"

namespace kibu {

class Component;
class CopyMap;

/// Which camera draws an object.
enum class Layer { world, ui, kit };

inline std::span<const EnumEntry> EnumMembers(Layer) {
    using enum Layer;
    static constexpr EnumEntry kNames[]{{"world", world}, {"ui", ui}, {"kit", kit}};
    return kNames;
}

/// The world is flat: z only orders, adds up from parent to child and is never scaled. A turn about x or y
/// shows as foreshortening. Angles are in degrees, counter-clockwise and unbounded.
class SceneObject final : public Tracked {
public:
    /// An empty, active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Kitchen/Tray/Apple", for messages.
    std::string Path() const;
    /// A template's objects can be read and copied, but are never active and get no callbacks.
    bool IsTemplate() const { return _isTemplate; }

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Lets this root object outlive the loading of a scene.
    void KeepAcrossScenes() { _isKept = true; }

    // Activity

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Its own layer, or else its parent's.
    Layer GetLayer() const;
    void SetLayer(Layer layer) { _layer = layer; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    /// Keeps the world placement. An object without a parent outlives the level that it came from.
    void SetParent(Ref<SceneObject> parent);
    void SetParentKeepingLocal(Ref<SceneObject> parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// This object and all below it, each parent before its children.
    std::vector<SceneObject*> Tree();
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// The shallowest object of that name below this one; "Tray/Apple" searches step by step.
    Ref<SceneObject> Find(std::string_view path);

    // Placement relative to the parent

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalXY(Vec2 xy) { SetLocalPosition({xy, _position.z}); }
    void SetLocalX(float x) { SetLocalXY({x, _position.y}); }
    void SetLocalY(float y) { SetLocalXY({_position.x, y}); }
    void SetLocalZ(float z) { SetLocalPosition({_position.x, _position.y, z}); }

    Vec3 LocalEuler() const { return _euler; }
    void SetLocalEuler(Vec3 euler);
    float LocalAngle() const { return _euler.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({_euler.x, _euler.y, degrees}); }

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScaleXY(Vec2 xy) { SetLocalScale({xy, _scale.z}); }
    void SetLocalScaleXY(float both) { SetLocalScaleXY({both, both}); }

    // Placement in the world; right at once, also while inactive

    Vec3 Position() const { return {ToWorld().origin, World().z}; }
    void SetPosition(Vec3 position);
    void SetXY(Vec2 xy);

    Vec3 Euler() const;
    void SetEuler(Vec3 euler);
    float Angle() const { return Euler().z; }
    void SetAngle(float degrees);

    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    /// An axis that an ancestor scales to 0 keeps its local scale.
    void SetWorldScale(Vec3 scale);

    const Affine& ToWorld() const { return World().matrix; }
    Vec3 LocalToWorld(Vec3 point) const { return {ToWorld().Point(point), World().z + point.z}; }
    /// A scale of 0 on the way counts as 1.
    Vec3 WorldToLocal(Vec3 point) const;

    // Components; `T` may be an interface

    /// The first that is a `T`.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// Those of this object and of all below it, inactive ones too.
    template <class T>
    std::vector<Ref<T>> GetAllInTree();
    /// The new component gets its creation and enable calls before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        AttachAndCreate(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class TemplateBuilder;
    friend Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Ref<SceneObject> parent);

    struct Placement {
        Affine matrix;
        float z = 0;
    };

    explicit SceneObject(std::string name);

    const Placement& World() const {
        if (_isWorldStale) {
            UpdateWorld();
        }
        return _world;
    }
    void UpdateWorld() const;
    void MarkWorldStale();
    Vec2 FlatScale() const;
    Affine InvertibleToWorld() const;
    float TurnDirection() const;

    Component& Attach(std::unique_ptr<Component> component);
    void AttachAndCreate(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> CopyTree(CopyMap& copies) const;
    static void Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach();
    void Reparent(SceneObject* parent);
    void UpdateActiveFlags();
    void CreateComponents();
    void RefreshComponents();
    std::vector<Ref<Component>> ComponentsInTree();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0, 0, 0};
    Vec3 _euler{0, 0, 0};
    Vec3 _scale{1, 1, 1};
    mutable Placement _world;
    mutable bool _isWorldStale = true;  // when set, it is set on all children too

    std::optional<Layer> _layer;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isTemplate = false;
    bool _isKept = false;
};

/// A deep copy of a template or a live object, with the original's local placement. References inside the
/// original point into the copy; those to the outside are kept.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Ref<SceneObject> parent = nullptr);

}  // namespace kibu
