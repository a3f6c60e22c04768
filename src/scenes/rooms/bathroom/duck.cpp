/*
 * Keeps the duck swimming between two local x positions: the end of each swim starts the next,
 * with a fresh speed and rest. The sign of the local x scale is the only record of direction:
 * SetMove reads it to choose the target, and OnMove_Start flips it. A tap runs a separate tween
 * that swells the two shakes and lets them settle, so the wobble does not disturb the swim.
 */
#include "scenes/rooms/bathroom/duck.h"

#include <cmath>

#include "framework/animation/shake.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/scene/random.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_Bath_Duck> kDuck{"Bathroom_Bath_Duck"};

constexpr float kStartMargin = 1.0f / 6;  // of the whole swim
constexpr float kWobbleTime = 1;
// What the peak of a wobble adds to the idle bobbing, as multiples of it.
constexpr float kExtraBob = 9;
constexpr float kExtraRock = 4;
constexpr float kExtraPace = 1.5f;

}  // namespace

void Bathroom_Bath_Duck::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_touchObject", _touchObject);
    f("_shakPosition", _shakPosition)("_shakRotation", _shakRotation);
    f("_moveSpeed", _moveSpeed)("_moveDelay", _moveDelay)("_leftPosX", _leftPosX)("_rightPosX", _rightPosX);
}

void Bathroom_Bath_Duck::Init() {
    _touchObject->AddTouchController();
    // With ends at -3 and 3 it starts somewhere from -2 to 2, so the first swim is never a tiny
    // one.
    _transform->SetLocalX(Lerp(_leftPosX, _rightPosX, Random::Float(kStartMargin, 1 - kStartMargin)));
    SetScaleX(Random::Int(0, 100) > 50 ? 1 : -1);
    SetMove();
}

void Bathroom_Bath_Duck::SetMove() {
    // It heads for the end that is behind it, and turns round as it sets off.
    const float target = _transform->LocalScale().x > 0 ? _rightPosX : _leftPosX;
    Tween::Move(*_transform, {.x = target}, Space::local,
                {.speed = Random::Float(_moveSpeed),
                 .delay = Random::Float(_moveDelay),
                 .ease = EaseType::easeInOutSine,
                 .onStart = {this, &Bathroom_Bath_Duck::OnMove_Start},
                 .onComplete = {this, &Bathroom_Bath_Duck::OnMove_Complete}});
}

// The flip waits for the start because SetMove has already read the old sign. At scale 1 the
// target is the right end; the flip to -1 then makes the left-facing picture look right.
void Bathroom_Bath_Duck::OnMove_Start() { SetScaleX(_transform->LocalScale().x >= 0 ? -1 : 1); }

void Bathroom_Bath_Duck::OnTouch_Down(TouchObject&, Touches) {
    // A tap during a wobble is dropped, so two tweens never write to the same shakes.
    if (std::exchange(_isTouchDown, true)) {
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::bathroom_duck);
    Tween::Value(Object(), 0, kPi, {this, &Bathroom_Bath_Duck::OnTouchDown_Update},
                 {.time = kWobbleTime, .onComplete = {this, &Bathroom_Bath_Duck::OnTouchDown_Complete}});
}

void Bathroom_Bath_Duck::OnTouchDown_Update(float t) {
    // The sine goes 0, 1, 0 as t runs from 0 to pi. At the peak the bobbing is 10 times the idle
    // one, the rocking 5 times, and the pace 2.5 times. The clamp keeps an end value that rounds
    // to just below zero from taking an amplitude under 1.
    const float swell = std::sin(t);
    _shakPosition->SetAmplitudeKoreff(1 + kExtraBob * Clamp01(swell));
    _shakRotation->SetAmplitudeKoreff(1 + kExtraRock * Clamp01(swell));
    _shakPosition->_timeScale = _shakRotation->_timeScale = 1 + kExtraPace * swell;
}

void Bathroom_Bath_Duck::OnTouchDown_Complete() {
    _isTouchDown = false;
    _shakPosition->SetAmplitudeKoreff(1);
    _shakRotation->SetAmplitudeKoreff(1);
}

}  // namespace kibu
