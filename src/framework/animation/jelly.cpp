/*
 * Wobbles an object by a fading sine, driven by a tween from 0 to 1. Playing leads to `SetJelly`,
 * which takes the rest pose if none is held yet and then starts the tween, in `Object_JellyExt` by
 * way of a routine that can wait first. Updates compute the pose from the stored rest pose and not
 * from the last frame, so no error builds up.
 */
#include "framework/animation/jelly.h"

#include "framework/animation/ease_function.h"
#include "framework/animation/helper.h"

namespace kibu {

static const ComponentType<Object_Jelly> kJelly{"Object_Jelly"};
static const ComponentType<Object_JellyExt> kJellyExt{"Object_JellyExt"};
static const ComponentType<Shake_Jelly> kShakeJelly{"Shake_Jelly"};

void JellyWave::Describe(Fields& f) {
    f.Own("_transform", _transform)("_time", _time)("_scaleA", _scaleA)("_scaleT", _scaleT);
}

float JellyWave::WaveAt(float t) const {
    // The ease falls from 1 to 0 and fades the sine. With the default fields, t = 0.5 gives 0.5 *
    // 0.1 * sin(5), about -0.048, which `Squash` turns into a wider, flatter shape.
    return EaseFunction::easeInOutSine(1, 0, t) * _scaleA * std::sin(_scaleT * t);
}

void JellyWave::Squash(float t) {
    const float wave = WaveAt(t);
    _transform->SetLocalScale({_localScale.x - wave, _localScale.y + wave, 1});
}

// Object_Jelly

void Object_Jelly::Describe(Fields& f) {
    JellyWave::Describe(f);
    f("_delay", _delay);
}

void Object_Jelly::Init() {
    _isPlay = false;
    // Only the first call takes the scale. A replay in the middle of a wobble would otherwise make
    // the squashed shape the new rest scale.
    if (!std::exchange(_isInit, true)) {
        _localScale = _transform->LocalScale();
    }
}

void Object_Jelly::ReInit() {
    _isInit = false;
    Init();
}

void Object_Jelly::Play(float delay) {
    // Drops the callback of an interrupted run, which would otherwise be called at the end of this
    // one.
    _onActionComplete = nullptr;
    SetJelly(delay);
}

void Object_Jelly::Play(actionJelly onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    SetJelly(0);
}

void Object_Jelly::SetJelly(float delay) {
    Init();
    _isPlay = true;
    Tween::Stop(Object());
    Tween::Value(Object(), 0, 1, {this, &Object_Jelly::OnJelly_Update},
                 {.time = _time, .delay = delay, .onComplete = {this, &Object_Jelly::Jelly_Complete}});
}

void Object_Jelly::Stop() {
    Tween::Stop(Object());
    // Needed when nothing has played yet: without it `_localScale` would not hold the object's
    // scale when it is written back below.
    Init();
    _transform->SetLocalScale(_localScale);
}

void Object_Jelly::Jelly_Complete() {
    // Cleared before the callback, so that a callback which plays again leaves `IsPlay` true.
    _isPlay = false;
    _onActionComplete.CallOnce();
}

// Object_JellyExt

void Object_JellyExt::Describe(Fields& f) {
    JellyWave::Describe(f);
    f("_transformScale", _transformScale)("_transformRotation", _transformRotation);
    f("_transformPosition", _transformPosition)("_isRndSign", _isRndSign);
    f("_playDelay", _playDelay)("_loopDelay", _loopDelay)("_loopType", _loopType);
}

void Object_JellyExt::Init() {
    _isPlay = false;
    if (!std::exchange(_isInit, true)) {
        _localScale = _transform->LocalScale();
        _localRotation = _transform->LocalEuler();
        _localPosition = _transform->LocalPosition();
    }
}

void Object_JellyExt::ReInit() {
    _isInit = false;
    Init();
}

void Object_JellyExt::Play(float delay, actionJellyExt onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    SetJelly(delay);
}

void Object_JellyExt::SetJelly(float delay) {
    Init();
    _isPlay = true;
    StartRoutine(OnPlay_Delay(delay));
}

Routine Object_JellyExt::OnPlay_Delay(float delay) {
    // The two waits add up: a `_playDelay` of 0.5 and a `delay` of 0.2 start the wobble after 0.7
    // s. An earlier wobble is stopped only after the first wait.
    if (_playDelay != 0) {
        co_await Seconds(_playDelay);
    }
    // Drawn once for the whole tween, so its loops share one sign.
    if (_isRndSign) {
        _rndSign = static_cast<float>(Helper::GetSignRnd());
    }
    Tween::Stop(Object());
    Tween::Value(Object(), 0, 1, {this, &Object_JellyExt::OnJelly_Update},
                 {.time = _time,
                  .delay = delay,
                  .loop = _loopType,
                  .onComplete = {this, &Object_JellyExt::Jelly_Complete}});
}

void Object_JellyExt::Stop() {
    // A play that is still waiting out `_playDelay` has no tween yet; left alone, its routine
    // would start one after this stop.
    StopAllRoutines();
    Tween::Stop(Object());
    Init();
    _transform->SetLocalScale(_localScale);
    _transform->SetLocalPosition(_localPosition);
    _transform->SetLocalEuler(_localRotation);
}

void Object_JellyExt::OnJelly_Update(float t) {
    constexpr float kLeastWeight = 1e-5f;
    const float wave = WaveAt(t) * _rndSign;
    if (Length(_transformScale) >= kLeastWeight) {
        _transform->SetLocalScale({Vec2(_localScale + _transformScale * wave), 1});
    }
    // The length covers x and y too, so a weight on those alone passes the test and writes the
    // rest angle again.
    if (Length(_transformRotation) >= kLeastWeight) {
        _transform->SetLocalEuler(_localRotation + Vec3{0, 0, _transformRotation.z * wave});
    }
    if (Length(_transformPosition) >= kLeastWeight) {
        _transform->SetLocalPosition(_localPosition + _transformPosition * wave);
    }
}

void Object_JellyExt::Jelly_Complete() {
    _isPlay = false;
    _onActionComplete.CallOnce();
}

// Shake_Jelly

void Shake_Jelly::Init() {
    if (!_isInit) {
        ReInit();
    }
}

void Shake_Jelly::ReInit() {
    _isInit = true;
    _localScale = _transform->LocalScale();
}

void Shake_Jelly::SetJelly() {
    Init();
    Tween::Value(Object(), 0, 1, {this, &Shake_Jelly::OnJelly_Update},
                 {.time = _time, .onComplete = {this, &Shake_Jelly::Jelly_Complete}});
}

}  // namespace kibu
