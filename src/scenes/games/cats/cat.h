// A castle's one cat: it slides out of a window in one of several looks, and back in.
#pragma once

#include <vector>

#include "framework/animation/visible_state.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace kibu {

class AnimationController;
class Animator_Player;
class Collider;
class Game7_Point;
class ParticleSystem;

/// It is drawn only inside masks, and hidden by nothing else: wherever it rests, no other castle's mask may
/// reach it.
class Game7_Cat final : public Component {
public:
    using actionCat = Callback<>;

    void Describe(Fields& f) override;
    void CheckFields() const override;
    bool OwnsTweens() const override { return true; }

    void Init() { _animState = ANIMATION_STATE::hide; }
    void Show(Game7_Point& point, actionCat onActionComplete);
    void Hide(actionCat onActionComplete);
    /// Whether a finger there catches it; if so, it rejoices. It cannot be caught while it slides.
    bool CheckTouch(Vec3 worldPos);

    ANIMATION_STATE AnimState() const { return _animState; }

private:
    void WearRandomSkin();
    void Move(float speed, Vec3 position, EaseType ease);
    void OnMove_Start();
    void OnMove_Complete();

    Ref<SceneObject> _transform;
    Ref<Animator_Player> _player;
    Ref<ParticleSystem> _particleSystem;
    /// Each has the clips "Idle" and "Tap".
    std::vector<Ref<AnimationController>> _animatorSkins;
    std::vector<Ref<Collider>> _colliders;
    ANIMATION_STATE _animState = ANIMATION_STATE::hide;
    actionCat _onActionStart;
    actionCat _onActionComplete;
    Ref<Game7_Point> _point;
};

}  // namespace kibu
