// Named snapshots of an object's position, angle and scale, so that a game can put it back where it was.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class SpriteRenderer;

/// One aspect of an object at one moment.
class ObjectTransformer_Info {
public:
    ObjectTransformer_Info() = default;
    ObjectTransformer_Info(const SceneObject& t, Vec3 valueGlobal, Vec3 valueLocal) {
        Set(t, valueGlobal, valueLocal);
    }

    void Set(const SceneObject& t, Vec3 valueGlobal, Vec3 valueLocal);

    Ref<SceneObject> Parent() const { return _parent; }
    Vec3 ValueGlobal() const { return _valueGlobal; }
    Vec3 ValueLocal() const { return _valueLocal; }

private:
    Ref<SceneObject> _parent;
    Vec3 _valueGlobal;
    Vec3 _valueLocal;
};

/// The base of the parts; each keeps the snapshots of one aspect.
class ObjectTransformer_Main : public Component {
public:
    enum class TRANSFORMER_TYPE { NONE, position, rotation, scale, sprite, ALL = 99 };

    /// When unset, the object that `Init` is given, or else this one.
    Ref<SceneObject> _transform;

    void Describe(Fields& f) override { f("_transform", _transform); }

    /// Saves the snapshot "init".
    void Init(Ref<SceneObject> t);
    /// `NONE` before `Init`.
    TRANSFORMER_TYPE Type() const { return _type; }

    virtual void Save(const std::string& /*key*/, bool /*allowResave*/) {}
    /// A key that was never saved is ignored.
    virtual void Load(const std::string& /*key*/, bool /*isLocal*/) {}

    /// Null when there is none.
    const ObjectTransformer_Info* Get(const std::string& key) const;
    /// The snapshot to write to; null when one exists and may not be replaced.
    ObjectTransformer_Info* Create(const std::string& key, bool allowResave);

protected:
    virtual void Init_Virtual() {}

    TRANSFORMER_TYPE _type = TRANSFORMER_TYPE::NONE;

private:
    std::map<std::string, ObjectTransformer_Info> _objectInfo;
};

/// Loading also puts the object back under its parent of that time.
class ObjectTransformer_Position final : public ObjectTransformer_Main {
public:
    void Save(const std::string& key, bool allowResave) override;
    void Load(const std::string& key, bool isLocal) override;

private:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::position; }
};

class ObjectTransformer_Rotation final : public ObjectTransformer_Main {
public:
    void Save(const std::string& key, bool allowResave) override;
    void Load(const std::string& key, bool isLocal) override;

private:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::rotation; }
};

class ObjectTransformer_Scale final : public ObjectTransformer_Main {
public:
    void Save(const std::string& key, bool allowResave) override;
    void Load(const std::string& key, bool isLocal) override;

private:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::scale; }
};

/// Keeps no snapshots.
class ObjectTransformer_Sprite final : public ObjectTransformer_Main {
public:
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;

    void Describe(Fields& f) override;

private:
    void Init_Virtual() override { _type = TRANSFORMER_TYPE::sprite; }
};

class ObjectTransformer final : public Component {
public:
    using TRANSFORMER_TYPE = ObjectTransformer_Main::TRANSFORMER_TYPE;

    /// By default the parts on this object. List the position first: the others depend on the parent.
    std::vector<Ref<ObjectTransformer_Main>> _transformers;

    void Describe(Fields& f) override { f.Own("_transformers", _transformers); }

    /// Saves the snapshot "init", anew each time. `t` goes to the parts that have no object of their own.
    void Init(Ref<SceneObject> t = nullptr);

    void Save(const std::string& key, bool allowResave) { Save(TRANSFORMER_TYPE::ALL, key, allowResave); }
    void Save(TRANSFORMER_TYPE type, const std::string& key, bool allowResave);
    void Load(const std::string& key, bool isLocal) { Load(TRANSFORMER_TYPE::ALL, key, isLocal); }
    void Load(TRANSFORMER_TYPE type, const std::string& key, bool isLocal);

    /// The first part of that type, or none. It must be a `T`.
    template <class T>
    Ref<T> GetObject(TRANSFORMER_TYPE type) const {
        for (const auto& part : _transformers) {
            if (part->Type() == type) {
                return &dynamic_cast<T&>(*part);
            }
        }
        return nullptr;
    }
    Ref<ObjectTransformer_Position> GetObjectPosition() const;
    Ref<ObjectTransformer_Rotation> GetObjectRotation() const;
    Ref<ObjectTransformer_Scale> GetObjectScale() const;
    /// Null when there is no such part or key.
    const ObjectTransformer_Info* GetInfo(TRANSFORMER_TYPE type, const std::string& key) const;
};

}  // namespace kibu
