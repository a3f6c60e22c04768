/*
 * Keeps the tree of named objects: their placement, activity and layer, and how they are moved,
 * copied and freed. Parents own their children, and the scene owns the roots; Detach takes an
 * object out of its owner's list and Place puts it into one. World placement is computed on demand
 * and cached, so local setters just mark it stale. Activity is pushed down the tree instead, and
 * components are refreshed after it changes.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace kibu {
namespace {

bool IsCollapsed(float scale) {
    constexpr float kSmallestScale = 1e-6f;
    return std::abs(scale) < kSmallestScale;
}

bool IsCollapsed(Vec3 scale) { return IsCollapsed(scale.x) || IsCollapsed(scale.y); }

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here, where Component is a complete type, as the unique_ptrs to components need.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    Ref<SceneObject> created = object.get();
    Place(std::move(object), parent.Get());
    return created;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::Destroy() {
    if (_isTemplate) {
        Log::Fault("a template cannot be destroyed: " + Path());
        return;
    }
    Scene::Current().DestroyLater(*this);
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        UpdateActiveFlags();
        RefreshComponents();
    }
}

// Reads the parent's flag as it stands, so a walk must start where the change is and go down from
// there.
void SceneObject::UpdateActiveFlags() {
    _isActiveInHierarchy = _isActiveSelf && !_isTemplate && (!_parent || _parent->_isActiveInHierarchy);
    for (const auto& child : _children) {
        child->UpdateActiveFlags();
    }
}

void SceneObject::RefreshComponents() {
    for (const Ref<Component>& component : ComponentsInTree()) {
        component->Refresh();
    }
}

std::vector<Ref<Component>> SceneObject::ComponentsInTree() {
    std::vector<Ref<Component>> components;
    for (const SceneObject* object : Tree()) {
        for (const auto& component : object->_components) {
            components.emplace_back(component.get());
        }
    }
    return components;
}

Layer SceneObject::GetLayer() const {
    return _layer ? *_layer : (_parent ? _parent->GetLayer() : Layer::world);
}

void SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& placed = *object;
    placed._parent = parent;
    (parent ? parent->_children : Scene::Current()._roots).push_back(std::move(object));
    placed.MarkWorldStale();
    placed.UpdateActiveFlags();
}

// Hands the caller the ownership; dropping the result frees the whole tree. The object must be in
// its owner's list. Its cached placement and activity are out of date until Place renews them.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent ? _parent->_children : Scene::Current()._roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void SceneObject::Reparent(SceneObject* parent) {
    if (_isTemplate || (parent && (parent->_isTemplate || parent->IsInside(*this)))) {
        throw std::logic_error(Path() + " cannot be moved below " + (parent ? parent->Path() : "the scene"));
    }
    // A root has no parent to inherit a layer from. An object that was drawn in `ui` through its
    // parent would fall back to `world`, so the layer is stored as its own.
    if (!parent) {
        _layer = GetLayer();
    }
    Place(Detach(), parent);
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
    if (parent.Get() == _parent) {
        return;
    }
    const Vec3 position = Position();
    const Vec3 euler = Euler();
    const Vec3 scale = WorldScale();
    // Below a parent scaled to 0 the world scale is 0 as well. Restoring that would turn a local
    // scale of 2 into 0 for good, so the local scale is kept instead.
    const bool hadSize = !_parent || !IsCollapsed(_parent->WorldScale());
    Reparent(parent.Get());
    SetPosition(position);
    SetEuler(euler);
    if (hadSize) {
        SetWorldScale(scale);
    }
    RefreshComponents();
}

void SceneObject::SetParentKeepingLocal(Ref<SceneObject> parent) {
    if (parent.Get() != _parent) {
        Reparent(parent.Get());
        RefreshComponents();
    }
}

std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> ahead{this};
    while (!ahead.empty()) {
        SceneObject* object = ahead.back();
        ahead.pop_back();
        tree.push_back(object);
        // Pushed in reverse so that the first child is popped first: A with children B and D, and
        // C below B, gives A, B, C, D.
        for (auto child = object->_children.rbegin(); child != object->_children.rend(); ++child) {
            ahead.push_back(child->get());
        }
    }
    return tree;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<SceneObject*> searched{this};
    for (std::size_t i = 0; i < searched.size(); ++i) {
        for (const auto& child : searched[i]->_children) {
            if (child->_name == name) {
                // The rest is searched below this match alone. If the shallowest Tray has no
                // Apple, "Tray/Apple" gives none, even when a deeper Tray has one.
                return slash == path.npos ? Ref<SceneObject>(child.get())
                                          : child->Find(path.substr(slash + 1));
            }
            searched.push_back(child.get());
        }
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkWorldStale();
}

void SceneObject::SetLocalEuler(Vec3 euler) {
    _euler = euler;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkWorldStale();
}

void SceneObject::MarkWorldStale() {
    // Stopping at a stale object is right because its children are stale too: UpdateWorld
    // refreshes the parents first, so a fresh object has fresh ancestors. Setting the flag without
    // passing it on to the children would break this.
    if (!std::exchange(_isWorldStale, true)) {
        for (const auto& child : _children) {
            child->MarkWorldStale();
        }
    }
}

Vec2 SceneObject::FlatScale() const {
    if (_euler.x == 0 && _euler.y == 0) {
        return _scale;
    }
    // A turn about y narrows x, and one about x flattens y. A width of 2 turned 60 degrees about y
    // shows as 1; just past 90 degrees the factor turns negative and mirrors the object.
    return {_scale.x * std::cos(_euler.y * kDegToRad), _scale.y * std::cos(_euler.x * kDegToRad)};
}

void SceneObject::UpdateWorld() const {
    _world = {Affine::From(_position, _euler.z, FlatScale()), _position.z};
    if (_parent) {
        const Placement& above = _parent->World();
        _world = {above.matrix * _world.matrix, above.z + _world.z};
    }
    _isWorldStale = false;
}

// Builds the matrix anew up to the root, with collapsed axes at 1, so that it can stand in when
// the cached one has no inverse.
Affine SceneObject::InvertibleToWorld() const {
    const Vec2 flat = FlatScale();
    const Vec2 scale{IsCollapsed(flat.x) ? 1 : flat.x, IsCollapsed(flat.y) ? 1 : flat.y};
    const Affine local = Affine::From(_position, _euler.z, scale);
    return _parent ? _parent->InvertibleToWorld() * local : local;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // The determinant is the factor for areas; the limit matches two axes at the smallest scale,
    // 1e-6 times 1e-6.
    constexpr float kSmallestArea = 1e-12f;
    const bool isInvertible = std::abs(ToWorld().Determinant()) > kSmallestArea;
    return {(isInvertible ? ToWorld() : InvertibleToWorld()).Inverse().Point(point), point.z - World().z};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void SceneObject::SetXY(Vec2 xy) { SetLocalXY(_parent ? Vec2(_parent->WorldToLocal({xy, 0})) : xy); }

/// Below a mirrored parent, turns go the other way round.
float SceneObject::TurnDirection() const { return _parent && _parent->ToWorld().Determinant() < 0 ? -1 : 1; }

// Angles add up along the parents. Below a parent mirrored in x with angle 30, a local angle of 10
// gives 30 - 10 = 20; SetEuler undoes it with (20 - 30) * -1 = 10.
Vec3 SceneObject::Euler() const {
    return _parent ? _parent->Euler() + _euler * Vec3{1, 1, TurnDirection()} : _euler;
}

void SceneObject::SetEuler(Vec3 euler) {
    SetLocalEuler(_parent ? (euler - _parent->Euler()) * Vec3{1, 1, TurnDirection()} : euler);
}

void SceneObject::SetAngle(float degrees) {
    SetLocalAngle(_parent ? (degrees - _parent->Angle()) * TurnDirection() : degrees);
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void SceneObject::SetWorldScale(Vec3 scale) {
    const Vec3 above = _parent ? _parent->WorldScale() : Vec3{1, 1, 1};
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        scale[axis] = IsCollapsed(above[axis]) ? _scale[axis] : scale[axis] / above[axis];
    }
    SetLocalScale(scale);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::AttachAndCreate(std::unique_ptr<Component> component) {
    Component& attached = Attach(std::move(component));
    Fields fields;
    attached.Describe(fields);
    fields.ApplyDefaults(*this);
    attached.Refresh();
}

// Copies structure and own settings, while component fields wait for Instantiate: a reference can
// be translated once `copies` knows the whole tree. The template and kept marks are not copied, so
// an instance of a template is live.
std::unique_ptr<SceneObject> SceneObject::CopyTree(CopyMap& copies) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(_name));
    copy->_position = _position;
    copy->_euler = _euler;
    copy->_scale = _scale;
    copy->_layer = _layer;
    copy->_isActiveSelf = _isActiveSelf;
    copies.Add(*this, *copy);
    for (const auto& component : _components) {
        std::unique_ptr<Component> twin = ComponentTypes::MakeLike(*component);
        if (!twin) {
            throw std::logic_error(Path() +
                                   " has a component without a ComponentType, which cannot be copied");
        }
        twin->_isEnabled = component->_isEnabled;
        copies.Add(*component, copy->Attach(std::move(twin)));
    }
    for (const auto& child : _children) {
        copy->_children.push_back(child->CopyTree(copies));
        copy->_children.back()->_parent = copy.get();
    }
    return copy;
}

void SceneObject::CreateComponents() {
    // Two passes, so that the components of the tree are created before the first one is refreshed
    // here.
    for (const Ref<Component>& component : ComponentsInTree()) {
        component->EnsureCreated();
    }
    RefreshComponents();
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Ref<SceneObject> parent) {
    CopyMap copies;
    std::unique_ptr<SceneObject> copy = original->CopyTree(copies);
    const std::vector<Ref<Component>> from = original->ComponentsInTree();
    const std::vector<Ref<Component>> to = copy->ComponentsInTree();
    // CopyTree keeps the order of components and children, so equal indexes are an original and
    // its twin.
    for (std::size_t i = 0; i < from.size(); ++i) {
        Fields source;
        Fields target;
        from[i]->Describe(source);
        to[i]->Describe(target);
        target.CopyFrom(source, copies);
    }
    if (!parent && original->GetLayer() != Layer::world) {
        copy->_layer = original->GetLayer();
    }

    Ref<SceneObject> instance = copy.get();
    // Placed after the fields are filled in, and created after that, so creation calls find the
    // instance complete and in the hierarchy.
    SceneObject::Place(std::move(copy), parent.Get());
    instance->CreateComponents();
    return instance;
}

}  // namespace kibu
