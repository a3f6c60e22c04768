// Reuses objects that come and go many times in a level.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace kibu {

class ObjectPool;

/// The base of everything that is pooled. It sits on the root of its template.
class ObjectPoolItem : public Component {
public:
    /// By default this object.
    Ref<SceneObject> _transform;

    void Describe(Fields& f) override { f.Own("_transform", _transform); }

    void InitPool(Ref<ObjectPool> objectPool, Ref<ObjectPoolItem> prefab);
    /// Goes back to its pool.
    void SetPool();
    /// The template that it was made from.
    Ref<ObjectPoolItem> Prefab() const { return _prefab; }

protected:
    /// Before it goes back to its pool.
    virtual void SetPool_Virtual() {}
    /// Once, when the pool has made it.
    virtual void InitPool_Virtual() {}

    Ref<ObjectPool> _objectPool;

private:
    Ref<ObjectPoolItem> _prefab;
};

/// Chooses the template for a request.
class ObjectPool_DefGet : public Component {
public:
    enum class DEF_TYPE { random, id_single, id_range, prefab_single, prefabs_list, custome };
    friend std::span<const EnumEntry> EnumMembers(DEF_TYPE) {
        using enum DEF_TYPE;
        static constexpr EnumEntry kNames[]{{"random", random},
                                            {"id_single", id_single},
                                            {"id_range", id_range},
                                            {"prefab_single", prefab_single},
                                            {"prefabs_list", prefabs_list},
                                            {"custome", custome}};
        return kNames;
    }

    DEF_TYPE _defType = DEF_TYPE::random;
    int _idSingle = -1;
    /// Without its upper end.
    IntVec2 _idRarnge{0, 0};
    Ref<ObjectPoolItem> _prefabSingle;
    std::vector<Ref<ObjectPoolItem>> _prefabsList;

    void Describe(Fields& f) override;

    /// An index into the pool's templates; -1 for `random`, and when there is none.
    int GetPrefabId(ObjectPool& objectPool);

protected:
    virtual int GetCustome() { return -1; }

    /// The pool that asked last.
    Ref<ObjectPool> _objectPool;
};

/// Hands out the item that has been idle longest, or else a new one. It never destroys any.
class ObjectPool final : public Component {
public:
    /// The parent of the items; by default this object.
    Ref<SceneObject> _transform;
    /// Optional; by default this object's.
    Ref<ObjectPool_DefGet> _defGet;
    /// The templates: `["@./star", "@./gift"]`.
    std::vector<Ref<ObjectPoolItem>> _prefabs;
    /// The idle items, oldest first.
    std::vector<Ref<ObjectPoolItem>> _pools;

    void Describe(Fields& f) override;

    // These give an active item, or none.

    /// Of the template that the pool's chooser names, or else of a random one.
    template <class T>
    Ref<T> Get() {
        return Get<T>(_defGet ? _defGet->GetPrefabId(*this) : -1);
    }
    /// An index outside the list means a random template.
    template <class T>
    Ref<T> Get(int id) {
        return Checked<T>(Take(id));
    }
    /// None when that chooser names no template.
    template <class T>
    Ref<T> Get(const Ref<ObjectPool_DefGet>& defGet) {
        if (!defGet) {
            return Get<T>();
        }
        const int id = defGet->GetPrefabId(*this);
        return id < 0 ? nullptr : Get<T>(id);
    }
    template <class T>
    Ref<T> Get(const Ref<ObjectPoolItem>& prefab) {
        return Checked<T>(Take(prefab));
    }

    // These take an idle item off the list, still inactive, or give none.
    Ref<ObjectPoolItem> GetItem(int id);
    Ref<ObjectPoolItem> GetItem(const Ref<ObjectPoolItem>& prefab);
    Ref<ObjectPoolItem> GetItem();

    Ref<ObjectPoolItem> CreateItem(const Ref<ObjectPoolItem>& prefab);
    /// None when the pool has no templates.
    Ref<ObjectPoolItem> CreateItem(int id = 0);

    /// Takes an item back. Items call it through their `SetPool`.
    void Set(const Ref<ObjectPoolItem>& item);
    /// -1 when it is not among the templates.
    int IndexOf(const Ref<ObjectPoolItem>& prefab) const;

private:
    template <class T>
    static Ref<T> Checked(const Ref<ObjectPoolItem>& item) {
        const Ref<T> wanted = item.As<T>();
        if (item && !wanted) {
            throw ContentError(item->Object().Path() + ": the pool holds an item of another class");
        }
        return wanted;
    }
    Ref<ObjectPoolItem> Take(int id);
    Ref<ObjectPoolItem> Take(const Ref<ObjectPoolItem>& prefab);
};

}  // namespace kibu
