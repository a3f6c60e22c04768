// The ostrich's flight: a tap anywhere is a flap upwards, after which it sinks back to the ground.
#pragma once

#include <string>
#include <vector>

#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class Collider;
class SkeletonAnimation;

/// A collider that fits one pose, and acts only in it.
class Runner_Character_Collider final : public Component {
public:
    void Describe(Fields& f) override;
    void ColliderUpdate(float jumpProgress);

private:
    Ref<Collider> _collider2D;
    /// Of the running pose; otherwise of the flying one.
    bool _isWalk = false;
};

class Runner_Character_Mover final : public Component, public ITouchController {
public:
    void Describe(Fields& f) override;

    void Init();
    /// Taps do nothing from now on.
    void SetComplete() { _isComplete = true; }
    /// Switches to the animations of a speed burst, or back.
    void SetFast(bool flag);
    void LeaveTouchHub();

    void OnTouchSimple_Down(Touches touches, int objectDownCount) override;

private:
    void OnUpdate() override;
    void OnDestroy() override { LeaveTouchHub(); }

    Routine OnJump();
    void SetProgress(float progress);
    void CollidersUpdate();
    std::string GetAnimation_Fly() const { return _isFast ? "fly2" : "fly"; }
    std::string GetAnimation_Run() const { return _isFast ? "run2" : "run"; }
    std::string GetAnimation_Loop() const { return IsAloft() ? GetAnimation_Fly() : GetAnimation_Run(); }
    bool IsAloft() const { return _jumpProgress > 0; }

    Ref<SceneObject> _transform;
    Ref<SkeletonAnimation> _skeletonAnimation;
    // In progress a second: what a tap gives, the fastest sinking, and the change in each second.
    float _jumpVelocityMax = 1;
    float _jumpVelocityMin = -1;
    float _jumpVelocityDecrease = -1;
    // The world y at progress 1, and on the ground.
    float _positionUp = 0;
    float _positionDown = 0;
    std::vector<Ref<Runner_Character_Collider>> _colliders;

    float _jumpProgress = 0;  // the height, from 0 to 1
    float _jumpVelocity = 0;
    bool _isFast = false;
    bool _isComplete = false;
    RoutineHandle _jump;
};

}  // namespace kibu
