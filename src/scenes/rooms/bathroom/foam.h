// The foam on the baby's head: the sponge leaves it, and the shower rinses it away.
#pragma once

#include <span>
#include <vector>

#include "framework/animation/object_pool.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

class PolygonCollider;

/// One tuft.
class Bathroom_Character_Foam final : public ObjectPoolItem {
public:
    using actionFoam = Callback<Ref<Bathroom_Character_Foam>>;

    void Describe(Fields& f) override;

    /// The callback comes once, when the tuft goes back to its pool.
    void Show(actionFoam onHideComplete);
    /// Rinses it for that many seconds: it shrinks, spins and fades.
    void OnHide_Update(float dt);

private:
    void SetPool_Virtual() override { _onHideComplete.CallOnce(this); }

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<SpritePtr> _sprites;
    actionFoam _onHideComplete;
    float _rotationSpeed = 1;  // degrees a second
    float _hideTime = 2;       // seconds
    float _curTime = 0;
};

/// Nothing caps the number of tufts but the room that they need from each other.
class Bathroom_Character_FoamController final : public Component {
public:
    void Describe(Fields& f) override;

    /// From now on the foam moves with `parent`.
    void Init(Ref<SceneObject> parent);
    /// Leaves up to three tufts at those of the points that are free and on the head. Shuffles the list.
    void Add(std::vector<Ref<SceneObject>>& points);
    /// Starts or stops rinsing. Stopped, the foam stays as faded as it is.
    void Hide(bool flag);
    bool HasFoam() const { return !_foam.empty(); }

private:
    using Foam = Ref<Bathroom_Character_Foam>;

    bool CheckAdd(std::span<const Foam> snapshot, Vec2 position) const;
    void AddAt(Vec2 position);
    void Sort();
    Routine OnHide_Update();
    void OnFoam_HideComplete(Foam foam) { std::erase(_foam, foam); }

    Ref<SceneObject> _transform;
    Ref<ObjectPool> _objectPool;
    /// Foam may lie anywhere in the upright box around it.
    Ref<PolygonCollider> _polygonCollider2D;
    /// Oldest first.
    std::vector<Foam> _foam;
    RoutineHandle _rinsing;
};

}  // namespace kibu
