/*
 * Carries a napkin from the box to the face and off the screen. A touch on the box makes a copy of
 * the template and hands it the finger. While dragged, the napkin reports its working point to the
 * cleaner and takes on colour; when let go, it ends the wiping session, is thrown with the
 * finger's speed and destroys itself out of view.
 */
#include "scenes/rooms/kitchen/napkin.h"

#include <cmath>

#include "framework/flow/camera_controller.h"
#include "framework/flow/game_main_class.h"
#include "framework/touch/touch_controller.h"
#include "platform/scene/random.h"
#include "scenes/rooms/kitchen/character.h"
#include "scenes/rooms/kitchen/cleaner.h"

namespace kibu {
namespace {

const ComponentType<Kitchen_Napkin> kNapkin{"Kitchen_Napkin"};
const ComponentType<Kitchen_Napkinbox> kNapkinbox{"Kitchen_Napkinbox"};

// For each unit a second of the finger's speed.
constexpr float kThrowForce = 15;
constexpr float kThrowTorque = 30;

}  // namespace

void Kitchen_Napkin::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_workingPoint", _workingPoint).Own("_touchObject", _touchObject);
    f.Own("_spriteRenderer", _spriteRenderer).Own("_rigidbody2D", _rigidbody2D);
    f("_colorClean", _colorClean)("_colorDirty", _colorDirty);
}

void Kitchen_Napkin::Init(Ref<Kitchen_Character> character, Touches touches) {
    _dirtyProgress = 0;
    Object().SetActive(true);
    _character = character;
    _cleaner = character->_cleaner;
    _cleaner->SetClean(true);
    OnDirty_Update();
    TouchController::instance->AddObjectWithTouch(_touchObject, touches);
}

void Kitchen_Napkin::OnTouch_DownMove_Update(TouchObject&, Touches) {
    // `CheckClean` has to stay on the left: it also starts and stops the cleaner's timing, and
    // must run even when the face is already clean.
    if (_cleaner->CheckClean(_workingPoint->Position()) && _character->IsDirty()) {
        // Reaches the full dirty colour after one second of wiping in all; 0.25 seconds give a
        // quarter of the way.
        _dirtyProgress = Clamp01(_dirtyProgress + Time::Delta());
        OnDirty_Update();
    }
}

void Kitchen_Napkin::OnDirty_Update() {
    _spriteRenderer->color = Lerp(_colorClean, _colorDirty, _dirtyProgress);
}

void Kitchen_Napkin::OnTouch_UpUniversal(TouchObject&, Touches) {
    _cleaner->SetClean(false);
    _touchObject->RemoveTouchController();
    _isFall = true;

    const Vec2 velocity = _touchObject->GetShiftVelocity();
    const float torque = kThrowTorque * Length(velocity);
    // Switched on before the push, so that the body takes part in the simulation when the force
    // arrives.
    _rigidbody2D->isSimulated = true;
    _rigidbody2D->AddForce(kThrowForce * velocity);
    // The spin takes its sign from the sideways direction. A velocity of (-3, 4) has length 5,
    // which gives a force of (-45, 60) and a torque of -150.
    _rigidbody2D->AddTorque(velocity.x < 0 ? -torque : torque);
}

void Kitchen_Napkin::OnUpdate() {
    if (!_isFall) {
        return;
    }
    const Vec3 position = _transform->Position();
    // Measured from the world's origin. With a view of 20 by 10 and a sprite of 2 by 2, the napkin
    // goes once x passes 12 or y passes 7 on either side.
    const Vec2 limit = CameraController::CameraSize() / 2.0f + _spriteRenderer->Size();
    if (std::abs(position.x) > limit.x || std::abs(position.y) > limit.y) {
        OnFall_Complete();
    }
}

void Kitchen_Napkinbox::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer).Own("_touchObject", _touchObject);
    f("_napkin", _napkin)("_skins", _skins);
}

void Kitchen_Napkinbox::Init(Ref<Kitchen_Character> character) {
    _character = character;
    _touchObject->AddTouchController();
    ChangeSkin();
}

void Kitchen_Napkinbox::OnTouch_Down(TouchObject&, Touches touches) {
    GameMainClass::instance->TutorialHide();
    ChangeSkin();

    const Ref<Kitchen_Napkin> napkin = Instantiate(_napkin, &GameMainClass::instance->Object());
    const TouchStruct* finger = _touchObject->GetTouchStruct(touches.front().fingerId, false);
    // Placed under the finger before `Init` passes the touch on, so the drag begins there.
    napkin->Object().SetPosition(finger->curPositionStruct.worldPos);
    napkin->Init(_character, touches);
}

void Kitchen_Napkinbox::ChangeSkin() {
    std::vector<SpritePtr> others = _skins;
    std::erase(others, _prevSkins);
    // With a single skin nothing is left after the first call, and the box keeps its picture.
    if (!others.empty()) {
        _prevSkins = Random::Pick(others);
        _spriteRenderer->sprite = _prevSkins;
    }
}

}  // namespace kibu
