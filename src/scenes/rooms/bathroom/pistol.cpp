/*
 * Fires water shots on a timer until stopped. The pistol's routine takes a shot from the pool and
 * shows it at the muzzle; from then on the shot runs itself through swelling, a short rest and the
 * fall, and goes back to the pool. Stop ends only the routine, so shots already out finish their
 * course.
 */
#include "scenes/rooms/bathroom/pistol.h"

#include "framework/animation/helper.h"
#include "framework/sound/audio_controller.h"
#include "platform/tween/tween.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_Character_PistolShot> kShot{"Bathroom_Character_PistolShot"};
const ComponentType<Bathroom_Character_Pistol> kPistol{"Bathroom_Character_Pistol"};

constexpr Vec2 kShotScale{1, 2};

}  // namespace

void Bathroom_Character_PistolShot::Describe(Fields& f) {
    Bathroom_Poppable::Describe(f);
    f("_scaleTransform", _scaleTransform)("_sprites", _sprites);
    f("_showTime", _showTime)("_fallDelay", _fallDelay)("_fallSpeed", _fallSpeed);
}

void Bathroom_Character_PistolShot::Show(Ref<SceneObject> point) {
    AudioController::instance->PlaySound(SOUND_TYPE::bathroom_pistol_shoot);
    AppearAt(point);
    _scaleTransform->SetLocalScale({0, 0, 1});
    _spriteRenderer->sprite = Helper::GetListRnd(_sprites);
    const float scale = Random::Float(kShotScale);
    // easeOutBack swells slightly past the chosen size before it settles.
    Tween::Scale(*_scaleTransform, {.x = scale, .y = scale},
                 {.time = _showTime,
                  .ease = EaseType::easeOutBack,
                  .onComplete = {this, &Bathroom_Character_PistolShot::OnShow_Complete}});
}

void Bathroom_Character_PistolShot::OnShow_Complete() {
    // A tap stops the tweens of Object(), but the swelling runs on _scaleTransform and can still
    // complete. Without this test a burst shot would start to fall.
    if (_isTouchDown) {
        return;
    }
    Tween::Move(Object(), {.y = -OffScreenY()}, Space::world,
                {.speed = _fallSpeed,
                 .delay = _fallDelay,
                 .ease = EaseType::easeInSine,
                 .onComplete = {this, &ObjectPoolItem::SetPool}});
}

void Bathroom_Character_Pistol::Describe(Fields& f) {
    f.Own("_shotPoint", _shotPoint).Own("_objectPool", _objectPool);
    f("_startDelay", _startDelay)("_loopDelay", _loopDelay);
}

// With both delays at 1, shots come 1, 2 and 3 seconds after Play, and so on.
Routine Bathroom_Character_Pistol::OnShot_Loop() {
    co_await Seconds(_startDelay);
    while (true) {
        _objectPool->Get<Bathroom_Character_PistolShot>()->Show(_shotPoint);
        co_await Seconds(_loopDelay);
    }
}

}  // namespace kibu
