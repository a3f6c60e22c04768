/*
 * Stores values of an object under string keys and writes them back on request.
 * `ObjectTransformer` hands each call to the parts in its list whose type fits, and each part
 * handles its own aspect of `_transform`. A snapshot holds the parent and both the world and the
 * local value, so the choice between the two is left to `Load`. `Init` has to run first: it
 * settles `_transform`, saves the first snapshot and gives a part the type by which it is found.
 */
#include "framework/animation/object_transformer.h"

#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<ObjectTransformer> kTransformer{"ObjectTransformer"};
static const ComponentType<ObjectTransformer_Position> kPosition{"ObjectTransformer_Position"};
static const ComponentType<ObjectTransformer_Rotation> kRotation{"ObjectTransformer_Rotation"};
static const ComponentType<ObjectTransformer_Scale> kScale{"ObjectTransformer_Scale"};
static const ComponentType<ObjectTransformer_Sprite> kSprite{"ObjectTransformer_Sprite"};

void ObjectTransformer_Info::Set(const SceneObject& t, Vec3 valueGlobal, Vec3 valueLocal) {
    _parent = t.Parent();
    _valueGlobal = valueGlobal;
    _valueLocal = valueLocal;
}

void ObjectTransformer_Main::Init(Ref<SceneObject> t) {
    // The object is chosen once. A later `Init` with another `t` keeps the first one and only
    // saves "init" again.
    if (!_transform) {
        _transform = t ? t : &Object();
    }
    Save("init", true);
    // Until this has set `_type`, calls for one aspect pass the part by, while `ALL` still reaches
    // it.
    Init_Virtual();
}

const ObjectTransformer_Info* ObjectTransformer_Main::Get(const std::string& key) const {
    const auto found = _objectInfo.find(key);
    return found == _objectInfo.end() ? nullptr : &found->second;
}

ObjectTransformer_Info* ObjectTransformer_Main::Create(const std::string& key, bool allowResave) {
    // An existing entry is left as it is by `try_emplace`, so a refused save keeps the old values.
    // Map entries do not move, so pointers from `Get` stay good when keys are added, and they see
    // the new values after a resave.
    const auto [entry, isNew] = _objectInfo.try_emplace(key);
    return isNew || allowResave ? &entry->second : nullptr;
}

void ObjectTransformer_Position::Save(const std::string& key, bool allowResave) {
    if (ObjectTransformer_Info* info = Create(key, allowResave)) {
        info->Set(*_transform, _transform->Position(), _transform->LocalPosition());
    }
}

void ObjectTransformer_Position::Load(const std::string& key, bool isLocal) {
    const ObjectTransformer_Info* info = Get(key);
    if (!info) {
        return;
    }
    // The parent goes first: a local position means something only under the parent it was saved
    // with, and a world position set before the change might not survive it.
    _transform->SetParent(info->Parent());
    if (isLocal) {
        _transform->SetLocalPosition(info->ValueLocal());
    } else {
        _transform->SetPosition(info->ValueGlobal());
    }
}

void ObjectTransformer_Rotation::Save(const std::string& key, bool allowResave) {
    if (ObjectTransformer_Info* info = Create(key, allowResave)) {
        info->Set(*_transform, _transform->Euler(), _transform->LocalEuler());
    }
}

void ObjectTransformer_Rotation::Load(const std::string& key, bool isLocal) {
    // The saved parent is not restored here. A local angle therefore applies under whatever parent
    // the object has now, and an unknown key falls through both branches.
    if (const ObjectTransformer_Info* info = Get(key); info && isLocal) {
        _transform->SetLocalEuler(info->ValueLocal());
    } else if (info) {
        _transform->SetEuler(info->ValueGlobal());
    }
}

void ObjectTransformer_Scale::Save(const std::string& key, bool allowResave) {
    if (ObjectTransformer_Info* info = Create(key, allowResave)) {
        info->Set(*_transform, _transform->WorldScale(), _transform->LocalScale());
    }
}

void ObjectTransformer_Scale::Load(const std::string& key, bool isLocal) {
    // As with the angle, the parent stays as it is, so both ways of setting the scale work against
    // the present one.
    if (const ObjectTransformer_Info* info = Get(key); info && isLocal) {
        _transform->SetLocalScale(info->ValueLocal());
    } else if (info) {
        _transform->SetWorldScale(info->ValueGlobal());
    }
}

void ObjectTransformer_Sprite::Describe(Fields& f) {
    // The base adds `_transform`; without this call the sprite part would lose that field.
    ObjectTransformer_Main::Describe(f);
    f.Own("_spriteRenderers", _spriteRenderers);
}

void ObjectTransformer::Init(Ref<SceneObject> t) {
    for (const auto& part : _transformers) {
        part->Init(t);
    }
}

void ObjectTransformer::Save(TRANSFORMER_TYPE type, const std::string& key, bool allowResave) {
    for (const auto& part : _transformers) {
        if (type == TRANSFORMER_TYPE::ALL || part->Type() == type) {
            part->Save(key, allowResave);
        }
    }
}

void ObjectTransformer::Load(TRANSFORMER_TYPE type, const std::string& key, bool isLocal) {
    // Parts run in list order, which decides whether the parent is back before angle and scale are
    // set.
    for (const auto& part : _transformers) {
        if (type == TRANSFORMER_TYPE::ALL || part->Type() == type) {
            part->Load(key, isLocal);
        }
    }
}

Ref<ObjectTransformer_Position> ObjectTransformer::GetObjectPosition() const {
    // Returns the part that keeps positions, not a position. Before `Init` the types are still
    // `NONE`, so this finds nothing.
    return GetObject<ObjectTransformer_Position>(TRANSFORMER_TYPE::position);
}

Ref<ObjectTransformer_Rotation> ObjectTransformer::GetObjectRotation() const {
    return GetObject<ObjectTransformer_Rotation>(TRANSFORMER_TYPE::rotation);
}

Ref<ObjectTransformer_Scale> ObjectTransformer::GetObjectScale() const {
    return GetObject<ObjectTransformer_Scale>(TRANSFORMER_TYPE::scale);
}

const ObjectTransformer_Info* ObjectTransformer::GetInfo(TRANSFORMER_TYPE type,
                                                         const std::string& key) const {
    // Asking for the base class makes the cast inside `GetObject` fit whichever part is found.
    // `ALL` finds null, as no part class here takes it as its type.
    const auto part = GetObject<ObjectTransformer_Main>(type);
    return part ? part->Get(key) : nullptr;
}

}  // namespace kibu
