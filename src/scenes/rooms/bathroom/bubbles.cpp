/*
 * Turns a finger's travel over the water into pooled bubbles. The controller adds up the distance,
 * and for each full `_needDist` takes a bubble from the pool and shows it at a picked point. The
 * bubble then fades in, wobbles and rises by itself, and returns to the pool when it is out of
 * sight. A touch also starts the rubbing sound and hides the tutorial, and its release reverses
 * both.
 */
#include "scenes/rooms/bathroom/bubbles.h"

#include "framework/animation/shake.h"
#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/scene/random.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_Bath_Bubble> kBubble{"Bathroom_Bath_Bubble"};
const ComponentType<Bathroom_Bath_BubbleController> kController{"Bathroom_Bath_BubbleController"};

/// The ranges from which a shake's period and amplitude are drawn.
struct Wobble {
    Vec2 time;
    Vec2 amplitude;
};

constexpr Wobble kDrift{{4, 8}, {0.05f, 0.3f}};
constexpr Wobble kSquash{{3, 6}, {0.05f, 0.075f}};
constexpr Vec2 kBubbleScale{0.6f, 1.05f};
constexpr float kFadeInTime = 0.5f;
constexpr float kRiseSpeed = 0.25f;  // units a second
constexpr float kSoundFadeTime = 0.5f;

void Play(Shake_Main& shake, const Wobble& wobble) {
    // The random time shift keeps bubbles that appear together from wobbling in step.
    shake.Play({"time", Random::Float(wobble.time), "amplitude", Random::Float(wobble.amplitude), "timeshift",
                Random::Float(0, 1)});
}

}  // namespace

void Bathroom_Bath_Bubble::Describe(Fields& f) {
    Bathroom_Poppable::Describe(f);
    f("_shakePosition", _shakePosition)("_shakeScale", _shakeScale);
}

void Bathroom_Bath_Bubble::Show(Ref<SceneObject> point) {
    AppearAt(point);
    _transform->SetLocalScaleXY(Random::Float(kBubbleScale));
    Play(*_shakePosition, kDrift);
    Play(*_shakeScale, kSquash);

    // A reused bubble may still be opaque from its last showing, so it is made clear before the
    // fade begins.
    OnColor_Update(0);
    Tween::Value(Object(), 0, 1, {this, &Bathroom_Bath_Bubble::OnColor_Update}, {.time = kFadeInTime});
    Tween::Move(
        Object(), {.y = OffScreenY()}, Space::world,
        {.speed = kRiseSpeed, .ease = EaseType::easeOutSine, .onComplete = {this, &ObjectPoolItem::SetPool}});
}

void Bathroom_Bath_Bubble::SetPool_Virtual() {
    // Ends the shakes that `Show` began, so that they do not run on while the bubble waits in the
    // pool.
    _shakePosition->Stop();
    _shakeScale->Stop();
    Bathroom_Poppable::SetPool_Virtual();
}

void Bathroom_Bath_BubbleController::Describe(Fields& f) {
    f.Own("_objectPool", _objectPool).Own("_touchObject", _touchObject);
    f("_points", _points)("_needDist", _needDist);
}

void Bathroom_Bath_BubbleController::CheckFields() const {
    // With no distance to subtract, the loop that makes bubbles would never end, and without
    // points there would be nowhere to put them.
    if (_points.empty() || _needDist <= 0) {
        throw ContentError("bubbles need _points and a _needDist above 0");
    }
}

void Bathroom_Bath_BubbleController::Init() { _touchObject->AddTouchController(); }

void Bathroom_Bath_BubbleController::OnTouch_Down(TouchObject&, Touches) {
    AudioController::instance->PlaySoundLoop(SOUND_TYPE::bathroom_bubbles, kSoundFadeTime);
    GameMainClass::instance->TutorialHide();
    _curDist = _needDist;  // the slightest move makes the first bubble
}

void Bathroom_Bath_BubbleController::OnTouch_DownStay_Update(TouchObject&, Touches touches) {
    // Just the first finger counts, and `touches` must not be empty.
    const TouchStruct* finger = _touchObject->GetTouchStruct(touches.front().fingerId, true);
    if (!finger) {
        return;
    }
    _curDist += Length(Vec2(finger->Shift().worldPos));
    // A long move makes several bubbles, and the rest carries over: with a `_needDist` of 1, a
    // total of 2.6 makes two and leaves 0.6.
    while (_curDist > _needDist) {
        const Ref<SceneObject> point = GetPoint();
        _objectPool->Get<Bathroom_Bath_Bubble>()->Show(point);
        _curDist -= _needDist;
    }
}

void Bathroom_Bath_BubbleController::OnTouch_UpUniversal(TouchObject&, Touches) {
    AudioController::instance->StopSound(SOUND_TYPE::bathroom_bubbles, kSoundFadeTime);
    GameMainClass::instance->TutorialShow();
}

Ref<SceneObject> Bathroom_Bath_BubbleController::GetPoint() {
    // The history is a member, so the picks are remembered from one touch to the next.
    return Random::PickUnseen(_points, _pointsHistory);
}

}  // namespace kibu
