/*
 * Keeps the idle items of all templates in one list and makes a new item only when none there
 * fits. A request is turned into a template, `TakeFirst` searches the list for it, `CreateItem`
 * steps in if that fails, and the result is activated. `SetPool` on an item leads back to `Set`,
 * which appends it to the end, so searching from the front reuses the oldest first.
 */
#include "framework/animation/object_pool.h"

#include <algorithm>

#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<ObjectPool> kPool{"ObjectPool"};
static const ComponentType<ObjectPoolItem> kPoolItem{"ObjectPoolItem"};
static const ComponentType<ObjectPool_DefGet> kDefGet{"ObjectPool_DefGet"};

namespace {

/// Removes and gives the first item that fits.
template <class Predicate>
Ref<ObjectPoolItem> TakeFirst(std::vector<Ref<ObjectPoolItem>>& idle, Predicate fits) {
    // Empty references in the list are skipped, not handed out.
    const auto found = std::ranges::find_if(idle, [&](const auto& item) { return item && fits(*item); });
    if (found == idle.end()) {
        return nullptr;
    }
    // Copied before the erase, which invalidates the iterator. Erasing keeps the order of the
    // rest, on which the reuse of the oldest depends.
    const Ref<ObjectPoolItem> item = *found;
    idle.erase(found);
    return item;
}

Ref<ObjectPoolItem> Activated(const Ref<ObjectPoolItem>& item) {
    if (item) {
        item->Object().SetActive(true);
    }
    return item;
}

}  // namespace

void ObjectPoolItem::InitPool(Ref<ObjectPool> objectPool, Ref<ObjectPoolItem> prefab) {
    // Both fields are set before the hook, so an override can already use the pool and `Prefab`.
    _objectPool = objectPool;
    _prefab = prefab;
    InitPool_Virtual();
}

void ObjectPoolItem::SetPool() {
    // The hook runs before `Set` deactivates the item and changes its parent. The item must have
    // gone through `InitPool`, which gives it its pool.
    SetPool_Virtual();
    _objectPool->Set(this);
}

void ObjectPool_DefGet::Describe(Fields& f) {
    f("_defType", _defType)("_idSingle", _idSingle)("_idRarnge", _idRarnge);
    f("_prefabSingle", _prefabSingle)("_prefabsList", _prefabsList);
}

int ObjectPool_DefGet::GetPrefabId(ObjectPool& objectPool) {
    // Stored first, so that an override of `GetCustome` can look at the asking pool.
    _objectPool = &objectPool;
    switch (_defType) {
        case DEF_TYPE::random: break;
        case DEF_TYPE::id_single: return _idSingle;
        // A range of {2, 5} gives 2, 3 or 4.
        case DEF_TYPE::id_range: return Random::Int(_idRarnge);
        case DEF_TYPE::prefab_single: return objectPool.IndexOf(_prefabSingle);
        case DEF_TYPE::prefabs_list:
            return _prefabsList.empty() ? -1 : objectPool.IndexOf(Random::Pick(_prefabsList));
        case DEF_TYPE::custome: return GetCustome();
    }
    return -1;
}

void ObjectPool::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_defGet", _defGet)("_prefabs", _prefabs)("_pools", _pools);
}

Ref<ObjectPoolItem> ObjectPool::Take(int id) {
    // With three templates, both -1 and 3 lead to a random one from 0 to 2. Without templates the
    // index no longer matters: `GetItem` takes whatever is idle, and `CreateItem` gives none.
    if (id < 0 || id >= std::ssize(_prefabs)) {
        id = Random::Int(0, static_cast<int>(_prefabs.size()));
    }
    const Ref<ObjectPoolItem> idle = GetItem(id);
    return Activated(idle ? idle : CreateItem(id));
}

Ref<ObjectPoolItem> ObjectPool::Take(const Ref<ObjectPoolItem>& prefab) {
    const Ref<ObjectPoolItem> idle = GetItem(prefab);
    return Activated(idle ? idle : CreateItem(prefab));
}

Ref<ObjectPoolItem> ObjectPool::GetItem(int id) {
    // `at` throws on an index outside a non-empty list; `Take` has already replaced such an index.
    return _prefabs.empty() ? GetItem() : GetItem(_prefabs.at(id));
}

Ref<ObjectPoolItem> ObjectPool::GetItem(const Ref<ObjectPoolItem>& prefab) {
    return TakeFirst(_pools, [&](const ObjectPoolItem& item) { return item.Prefab() == prefab; });
}

Ref<ObjectPoolItem> ObjectPool::GetItem() {
    return TakeFirst(_pools, [](const ObjectPoolItem&) { return true; });
}

Ref<ObjectPoolItem> ObjectPool::CreateItem(const Ref<ObjectPoolItem>& prefab) {
    // The new item is not put on the idle list; it gets there only through `Set`. Its `InitPool`
    // hook runs before it is placed under the pool's parent.
    const Ref<ObjectPoolItem> item = Instantiate(prefab);
    item->InitPool(this, prefab);
    item->_transform->SetParent(_transform);
    return item;
}

Ref<ObjectPoolItem> ObjectPool::CreateItem(int id) {
    return _prefabs.empty() ? nullptr : CreateItem(_prefabs.at(id));
}

void ObjectPool::Set(const Ref<ObjectPoolItem>& item) {
    item->Object().SetActive(false);
    item->_transform->SetParent(_transform);
    // Listed twice, it would be handed to two users at once.
    if (std::ranges::find(_pools, item) == _pools.end()) {
        _pools.push_back(item);
    }
}

int ObjectPool::IndexOf(const Ref<ObjectPoolItem>& prefab) const {
    // A template listed twice is found at its first place.
    const auto found = std::ranges::find(_prefabs, prefab);
    return found == _prefabs.end() ? -1 : static_cast<int>(found - _prefabs.begin());
}

}  // namespace kibu
