// Shakes: an object's position, angle or scale swings about its start value. Each needs a scene object of its
// own.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kibu {

/// The start value is taken the first time the shake plays, so shake a child of whatever else moves.
class Shake_Main : public Component {
public:
    /// `linear` is a constant: the amplitude.
    enum class CURVE_TYPE { sin, linear };
    friend std::span<const EnumEntry> EnumMembers(CURVE_TYPE) {
        using enum CURVE_TYPE;
        static constexpr EnumEntry kNames[]{{"sin", sin}, {"linear", linear}};
        return kNames;
    }
    enum class SHAKE_STATE { play, stop, pause };
    using actionShake = Callback<>;
    /// Keys and values in turn: `{"time", 3.0f, "amplitude", 0.02f}`. The keys, in any letter case, are
    /// "time", "timeshift", "timescale", "curvetype", "looptype", "usingdamping", "amplitude" and
    /// "koeffValue".
    using Arg = std::variant<std::string, float, bool, Vec3, CURVE_TYPE, TweenLoop>;
    using Args = std::vector<Arg>;

    actionShake OnShake_Start;
    /// At the end of a shake that does not loop, and of a smooth stop.
    actionShake OnShake_Complete;

    /// By default this object.
    Ref<SceneObject> _transform;
    /// Seconds of one run.
    float _time = 1;
    /// The sine is shifted by this times `_time`, in radians.
    float _timeShift = 0;
    /// Periods in one run.
    float _timeScale = 1;
    CURVE_TYPE _curveType = CURVE_TYPE::sin;
    /// An idle sway wants `loop`.
    TweenLoop _loopType = TweenLoop::none;
    bool _isPlayFromAwake = false;
    bool _usingDamping = false;
    float _amplitude = 1;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    void Init();
    void Init(const Args& args);
    void SetParams(const Args& args);
    /// The weight of the swing on each axis.
    virtual void SetKoeffValue(Vec3 /*koeffValue*/) {}
    /// A further factor of the sine's amplitude.
    void SetAmplitudeKoreff(float val) { _amplitudeKoreff = val; }

    /// Starts or resumes. A shake that has run to its end counts as playing until it is stopped.
    void Play();
    void Play(const Args& args);
    void Pause();
    /// Leaves the object where it is.
    void Stop();
    /// Runs to the end of the period: in `-speed` seconds when that is negative, otherwise at once.
    void Stop(float speed);
    /// One step for a caller that drives the shake itself; `val` runs from 0 to 1.
    void UpdateManual(float val);

    /// From 0 to 1 in each period.
    float ShakeProgress() const { return _shakeProgress; }
    void UpdareShakeProgress(float updateValue);
    float GetKoeff(float progressValue) const;

    void OnPlay_Start() const { OnShake_Start(); }
    void OnPlay_Complete() const { OnShake_Complete(); }

protected:
    void OnCreate() override;
    /// Sets `_onupdate` and `_startLocalValue`.
    virtual void Init_Virtual() {}
    /// Moves the progress on to the tween's value and gives the swing there.
    float Advance(float t);

    Callback<float> _onupdate;
    Vec3 _startLocalValue;

private:
    void SetParam(const std::string& key, const Arg& value);

    float _curUpdateValue = 0;
    float _prevUpdateValue = 0;
    float _shakeProgress = 0;
    SHAKE_STATE _shakeState = SHAKE_STATE::stop;
    bool _isInit = false;
    float _amplitudeKoreff = 1;
};

class Shake_Position final : public Shake_Main {
public:
    Vec3 _koeffValue{0, 1, 0};

    void Describe(Fields& f) override;
    void SetKoeffValue(Vec3 koeffValue) override { _koeffValue = koeffValue; }
    void OnPosition_Update(float t);

private:
    void Init_Virtual() override;
};

/// In degrees. With the `linear` curve it keeps turning, by the amplitude in every step.
class Shake_Rotation final : public Shake_Main {
public:
    Vec3 _koeffValue{0, 0, 1};

    void Describe(Fields& f) override;
    void SetKoeffValue(Vec3 koeffValue) override { _koeffValue = koeffValue; }
    void OnRotation_Update(float t);

private:
    void Init_Virtual() override;
};

class Shake_Scale final : public Shake_Main {
public:
    Vec3 _koeffValue{-1, 1, 0};

    void Describe(Fields& f) override;
    void SetKoeffValue(Vec3 koeffValue) override { _koeffValue = koeffValue; }
    void OnScale_Update(float t);

private:
    void Init_Virtual() override;
};

}  // namespace kibu
