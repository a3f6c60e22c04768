/*
 * Swings an object's position, angle or scale with a tween that runs from 0 to 1. Each tween value
 * goes through `_onupdate` to the derived class, which calls `Advance` to turn it into progress
 * within a period and then into a swing, and applies that along its axis weights. `Init` has to
 * come before any update, because it binds `_onupdate` and records the start value. Play, pause
 * and stop share one state, which decides whether a tween is started, resumed or left alone.
 */
#include "framework/animation/shake.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"

namespace kibu {

static const ComponentType<Shake_Position> kShakePosition{"Shake_Position"};
static const ComponentType<Shake_Rotation> kShakeRotation{"Shake_Rotation"};
static const ComponentType<Shake_Scale> kShakeScale{"Shake_Scale"};

namespace {

std::string LowerCase(std::string text) {
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void Shake_Main::Describe(Fields& f) {
    f.Own("_transform", _transform)("_time", _time)("_timeShift", _timeShift)("_timeScale", _timeScale);
    f("_curveType", _curveType)("_loopType", _loopType)("_isPlayFromAwake", _isPlayFromAwake);
    f("_usingDamping", _usingDamping)("_amplitude", _amplitude);
}

void Shake_Main::OnCreate() {
    if (_isPlayFromAwake) {
        Play();
    }
}

void Shake_Main::Init() {
    // Runs once for the life of the component, so a later `Play` swings about the first start
    // value and not about wherever the last shake left the object.
    if (!std::exchange(_isInit, true)) {
        Init_Virtual();
    }
}

void Shake_Main::Init(const Args& args) {
    SetParams(args);
    Init();
}

void Shake_Main::SetParams(const Args& args) {
    // An odd count rejects the whole list, and no parameter changes.
    if (args.size() % 2 != 0) {
        Log::Error("Shake Error: Hash requires an even number of arguments!");
        return;
    }
    for (std::size_t i = 0; i < args.size(); i += 2) {
        // Caught pair by pair: a wrong type skips that parameter, and the rest still apply. The
        // type must match exactly, so a time has to be a float.
        try {
            SetParam(LowerCase(std::get<std::string>(args[i])), args[i + 1]);
        } catch (const std::bad_variant_access&) {
            Log::Fault(Object().Path() + ": a shake parameter has the wrong type");
        }
    }
}

// Expects the key in lower case; an unknown key is ignored.
void Shake_Main::SetParam(const std::string& key, const Arg& value) {
    if (key == "time") {
        _time = std::get<float>(value);
    } else if (key == "timeshift") {
        _timeShift = std::get<float>(value);
    } else if (key == "timescale") {
        _timeScale = std::get<float>(value);
    } else if (key == "curvetype") {
        _curveType = std::get<CURVE_TYPE>(value);
    } else if (key == "looptype") {
        _loopType = std::get<TweenLoop>(value);
    } else if (key == "usingdamping") {
        _usingDamping = std::get<bool>(value);
    } else if (key == "amplitude") {
        _amplitude = std::get<float>(value);
    } else if (key == "koeffvalue") {
        SetKoeffValue(std::get<Vec3>(value));
    }
}

void Shake_Main::Play() {
    if (_shakeState == SHAKE_STATE::play) {
        return;
    }
    Init();
    // After a pause the old tween goes on, with its progress kept.
    if (std::exchange(_shakeState, SHAKE_STATE::play) == SHAKE_STATE::pause) {
        Tween::Resume(Object());
        return;
    }
    // The first step is measured from 0. With 0.4 left over from an earlier run, a first value of
    // 0 would count as a wrap and add 0.6 of a run.
    _prevUpdateValue = 0;
    _shakeProgress = 0;
    TweenOptions options{.time = _time, .loop = _loopType, .onStart = {this, &Shake_Main::OnPlay_Start}};
    if (_loopType == TweenLoop::none) {
        options.onComplete = {this, &Shake_Main::OnPlay_Complete};
    }
    Tween::Value(Object(), 0, 1, _onupdate, std::move(options));
}

void Shake_Main::Play(const Args& args) {
    SetParams(args);
    Play();
}

void Shake_Main::Pause() {
    // Tweens are addressed by scene object, not by shake.
    if (std::exchange(_shakeState, SHAKE_STATE::pause) != SHAKE_STATE::pause) {
        Tween::Pause(Object());
    }
}

void Shake_Main::Stop() {
    if (std::exchange(_shakeState, SHAKE_STATE::stop) != SHAKE_STATE::stop) {
        Tween::Stop(Object());
    }
}

void Shake_Main::Stop(float speed) {
    if (_shakeState == SHAKE_STATE::stop) {
        return;
    }
    // Ends the running tween but keeps the progress, from which the finish below carries on.
    Stop();
    if (_curUpdateValue == 0) {
        return;
    }
    if (speed >= 0) {
        _onupdate(1);
        OnPlay_Complete();
    } else {
        Tween::Value(Object(), _shakeProgress, 1, _onupdate,
                     {.time = -speed, .onComplete = {this, &Shake_Main::OnPlay_Complete}});
    }
}

void Shake_Main::UpdateManual(float val) {
    Init();
    // No tween is started here, yet the state makes `Play` return at once until the shake is
    // stopped.
    _shakeState = SHAKE_STATE::play;
    _onupdate(val);
}

void Shake_Main::UpdareShakeProgress(float updateValue) {
    const float step = updateValue - _prevUpdateValue;
    _curUpdateValue = updateValue;
    _prevUpdateValue = updateValue;
    // A falling value means that the loop began again: from 0.9 to 0.1 the step is -0.8, and 1 -
    // 0.8 gives the 0.2 really travelled.
    const bool hasWrapped = step < 0;
    _shakeProgress += (hasWrapped ? 1 + step : step) * _timeScale;
    if (_shakeProgress > 1) {
        // Brings the progress back above 0 and up to 1. 2.5 becomes 0.5, while a whole 2 becomes
        // 1, the end of a period, and not 0.
        _shakeProgress -= std::ceil(_shakeProgress) - 1;
    }
}

// At progress 0.25, with no shift or damping, the sine is at its peak and the result is
// `_amplitude` times `_amplitudeKoreff`. The linear curve uses neither the shift nor that second
// factor.
float Shake_Main::GetKoeff(float progressValue) const {
    const float angle = 2 * kPi * Clamp01(progressValue);
    const float swing =
        _curveType == CURVE_TYPE::sin ? std::sin(angle + _time * _timeShift) * _amplitudeKoreff : 1;
    // The damping swells and fades about three times in a period, which reads as a tremble.
    const float damping = _usingDamping ? (std::cos(kPi * angle) + 1) / 2 : 1;
    return _amplitude * swing * damping;
}

float Shake_Main::Advance(float t) {
    UpdareShakeProgress(t);
    return GetKoeff(_shakeProgress);
}

void Shake_Position::Describe(Fields& f) {
    Shake_Main::Describe(f);
    f("_koeffValue", _koeffValue);
}

void Shake_Position::Init_Virtual() {
    _onupdate = {this, &Shake_Position::OnPosition_Update};
    _startLocalValue = _transform->LocalPosition();
}

void Shake_Position::OnPosition_Update(float t) {
    // Added to the start value and not to the current one, so steps do not pile up.
    _transform->SetLocalPosition(_startLocalValue + Advance(t) * _koeffValue);
}

void Shake_Rotation::Describe(Fields& f) {
    Shake_Main::Describe(f);
    f("_koeffValue", _koeffValue);
}

void Shake_Rotation::Init_Virtual() {
    _onupdate = {this, &Shake_Rotation::OnRotation_Update};
    _startLocalValue = _transform->LocalEuler();
}

void Shake_Rotation::OnRotation_Update(float t) {
    // The linear curve builds on the current angle instead: with amplitude 2 and a weight of 1 on
    // z, each update turns the object 2 degrees further.
    const Vec3 from = _curveType == CURVE_TYPE::sin ? _startLocalValue : _transform->LocalEuler();
    _transform->SetLocalEuler(from + Advance(t) * _koeffValue);
}

void Shake_Scale::Describe(Fields& f) {
    Shake_Main::Describe(f);
    f("_koeffValue", _koeffValue);
}

void Shake_Scale::Init_Virtual() {
    _onupdate = {this, &Shake_Scale::OnScale_Update};
    _startLocalValue = _transform->LocalScale();
}

void Shake_Scale::OnScale_Update(float t) {
    // The swing is added to the scale, not multiplied: start 1, swing 0.1 and weights (-1, 1, 0)
    // give 0.9 on x and 1.1 on y.
    _transform->SetLocalScale(_startLocalValue + Advance(t) * _koeffValue);
}

}  // namespace kibu
