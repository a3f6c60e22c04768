// The countdown behind the clock, and its two ways of showing the time left. All times are in seconds.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace kibu {

class Object_Jelly;
class SpriteRenderer;
class TextMesh;

class UITimer_Progress : public Component {
public:
    using actionTimerProgress = Callback<>;

    /// Once, in the frame after the time reached 0.
    actionTimerProgress OnTimerProgress_TimeOut;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    virtual void Init(float time);
    /// Starts no second countdown while one runs.
    void Play();
    void Stop();
    /// Fills the clock, at most to its full time. The countdown rests meanwhile.
    void Add(float addtime);
    void ProgressUpdate();

    float TimeLeft() const { return _timeLeft; }

protected:
    /// `p` is the share of the time that is gone.
    virtual void ProgressUpdate_Virtual(float /*p*/) {}
    virtual void Init_Virtual() {}

    float _timeLeft = 0;
    bool _isAdd = false;

private:
    void OnUpdate() override;
    Routine OnTimer_Update();
    void OnAdd_Update(float val);
    void OnAdd_Complete() { _isAdd = false; }
    float Elapsed() const;

    Ref<SceneObject> _transformArrow;
    Ref<SceneObject> _transformClock;
    Curve _curveClock;  // the body's tilt over one wobble
    float _timeMax = 0;
    float _timeTo = 0;
    float _clockP = 0;  // the wobble's phase, from 0 to 1
    bool _isPlay = false;
    RoutineHandle _countdown;
};

class UITimer_ProgressBar final : public UITimer_Progress {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;
    void ProgressUpdate_Virtual(float p) override;

    Ref<SpriteRenderer> _spriteRenderer;
    float _lenMax = 0;
};

class UITimer_ProgressTimer final : public UITimer_Progress {
public:
    /// 65.4 gives "1:05".
    static std::string GetTime(float time);

    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;
    void ProgressUpdate_Virtual(float p) override;
    void WriteLabel();

    Ref<TextMesh> _text;
    Ref<Object_Jelly> _jelly;
    float _prevTimeLeft = 0;
};

}  // namespace kibu
