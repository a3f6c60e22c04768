// Jellies: short wobbles that die away and leave the object as it was. Each needs a scene object of its own.
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kibu {

/// The wobble that all jellies share. The rest pose is taken the first time one plays.
class JellyWave : public Component {
public:
    /// By default this object.
    Ref<SceneObject> _transform;
    /// Seconds.
    float _time = 1;
    /// The amplitude.
    float _scaleA = 0.1f;
    /// Radians of the sine in one run.
    float _scaleT = 10;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

protected:
    /// `t` runs from 0 to 1, where the wave has died away.
    float WaveAt(float t) const;
    /// Makes the object narrower and taller by the wave.
    void Squash(float t);

    Vec3 _localScale;
    bool _isInit = false;
};

/// Squashes and stretches; playing again starts over.
class Object_Jelly final : public JellyWave {
public:
    using actionJelly = Callback<>;

    /// Seconds before the `Play` without arguments begins.
    float _delay = 0;

    void Describe(Fields& f) override;

    void Init();
    /// Takes the present scale as the rest scale.
    void ReInit();
    void Play() { Play(_delay); }
    void Play(float delay);
    void Play(actionJelly onActionComplete);
    void SetJelly(float delay);
    /// Back to the rest scale, without a report.
    void Stop();
    bool IsPlay() const { return _isPlay; }

    void OnJelly_Update(float t) { Squash(t); }
    void Jelly_Complete();

private:
    bool _isPlay = false;
    actionJelly _onActionComplete;
};

/// Wobbles scale, angle and position, each by the wave times its weight; a channel without weight is left
/// alone.
class Object_JellyExt final : public JellyWave {
public:
    using actionJellyExt = Callback<>;

    /// Each run starts to a random side.
    bool _isRndSign = false;
    Vec3 _transformScale;
    /// Degrees; only z counts.
    Vec3 _transformRotation;
    Vec3 _transformPosition;
    /// Seconds before every run.
    float _playDelay = 0;
    /// Further seconds before the `Play` without arguments begins.
    float _loopDelay = 0;
    TweenLoop _loopType = TweenLoop::none;

    void Describe(Fields& f) override;

    void Init();
    /// Takes the present pose as the rest pose.
    void ReInit();
    void Play() { Play(_loopDelay); }
    void Play(actionJellyExt onActionComplete) { Play(0, std::move(onActionComplete)); }
    void Play(float delay, actionJellyExt onActionComplete = nullptr);
    void SetJelly(float delay);
    /// Back to the rest pose, without a report.
    void Stop();
    bool IsPlay() const { return _isPlay; }

    void OnJelly_Update(float t);
    void Jelly_Complete();

private:
    Routine OnPlay_Delay(float delay);

    Vec3 _localRotation;
    Vec3 _localPosition;
    float _rndSign = 1;
    bool _isPlay = false;
    actionJellyExt _onActionComplete;
};

/// The squash of the score widgets. A running wobble is not stopped by the next.
class Shake_Jelly final : public JellyWave {
public:
    using actionJelly = Callback<>;

    /// At the end of every wobble.
    actionJelly OnJelly_Complete;

    void Init();
    /// Takes the present scale as the rest scale.
    void ReInit();
    void SetJelly();

    void OnJelly_Update(float t) { Squash(t); }
    void Jelly_Complete() const { OnJelly_Complete(); }
};

}  // namespace kibu
