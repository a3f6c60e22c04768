/*
 * Keeps the height as a progress from 0 on the ground to 1 at the top, and moves it by the
 * velocity in each update. A tap sets the velocity to its maximum and restarts a routine that
 * lowers it frame by frame to the minimum, so that the rise turns into a fall. Crossing between
 * ground and air swaps animations and colliders.
 */
#include "scenes/games/runner/mover.h"

#include <algorithm>
#include <cmath>

#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton_animation.h"

namespace kibu {

static const ComponentType<Runner_Character_Collider> kCollider{"Runner_Character_Collider"};
static const ComponentType<Runner_Character_Mover> kMover{"Runner_Character_Mover"};

void Runner_Character_Collider::Describe(Fields& f) { f.Own("_collider2D", _collider2D)("_isWalk", _isWalk); }

void Runner_Character_Collider::ColliderUpdate(float jumpProgress) {
    // The exact comparison works because clamping gives precisely 0 on the ground. For any
    // progress, either the walking colliders are on or the flying ones, not both.
    _collider2D->SetEnabled(_isWalk ? jumpProgress == 0 : jumpProgress > 0);
}

void Runner_Character_Mover::Describe(Fields& f) {
    f.Own("_transform", _transform)("_skeletonAnimation", _skeletonAnimation)("_colliders", _colliders);
    f("_jumpVelocityMax", _jumpVelocityMax)("_jumpVelocityMin", _jumpVelocityMin);
    f("_jumpVelocityDecrease", _jumpVelocityDecrease);
    f("_positionUp", _positionUp)("_positionDown", _positionDown);
}

void Runner_Character_Mover::Init() {
    // Later updates come only with a take-off or landing, so the running pose has to be set up
    // here.
    CollidersUpdate();
    TouchController::instance->AddEventReceiver(this);
}

void Runner_Character_Mover::LeaveTouchHub() {
    // The hub may already be gone when the mover's destruction leads here.
    if (TouchController::instance) {
        TouchController::instance->RemoveEventReceiver(this);
    }
}

void Runner_Character_Mover::SetFast(bool flag) {
    _isFast = flag;
    _skeletonAnimation->SetAnimation(GetAnimation_Loop(), true);
}

void Runner_Character_Mover::OnTouchSimple_Down(Touches, int objectDownCount) {
    if (objectDownCount != 0 || _isComplete) {
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_ostrich_fly);
    // Set, not added, so quick taps do not build up speed. The restart replaces the last tap's
    // routine; two at once would brake twice as fast.
    _jumpVelocity = _jumpVelocityMax;
    Restart(_jump, OnJump());
}

Routine Runner_Character_Mover::OnJump() {
    // With the default values the velocity goes from 1 to -1 in 2 seconds: a single tap from the
    // ground climbs for 1 second to about 0.5, and lands 1 second later.
    while (_jumpVelocity > _jumpVelocityMin) {
        _jumpVelocity = std::max(_jumpVelocity + _jumpVelocityDecrease * Time::Delta(), _jumpVelocityMin);
        co_await NextFrame();
    }
}

void Runner_Character_Mover::OnUpdate() {
    const float progress = _jumpProgress + _jumpVelocity * Time::Delta();
    if (IsAloft() && progress < 0) {
        _jumpVelocity = 0;
    }
    // After a landing the routine may still pull the velocity below 0; clamping then gives 0
    // again, and nothing is updated.
    if (Clamp01(progress) != _jumpProgress) {
        SetProgress(Clamp01(progress));
    }
}

void Runner_Character_Mover::SetProgress(float progress) {
    const bool wasAloft = IsAloft();
    // Stored before the swap below, since the loop animation and the colliders are both chosen by
    // it. A step from 0 to 0.01 plays the take-off; one from 0.5 to 0.6 just moves the object.
    _jumpProgress = progress;
    if (IsAloft() != wasAloft) {
        _skeletonAnimation->SetAnimation(IsAloft() ? "fly_start" : "fly_end", false);
        _skeletonAnimation->AddAnimation(GetAnimation_Loop(), true);
        CollidersUpdate();
    }
    _transform->SetXY({_transform->Position().x, std::lerp(_positionDown, _positionUp, progress)});
}

void Runner_Character_Mover::CollidersUpdate() {
    for (const auto& collider : _colliders) {
        collider->ColliderUpdate(_jumpProgress);
    }
}

}  // namespace kibu
