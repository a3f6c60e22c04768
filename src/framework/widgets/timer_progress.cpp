/*
 * Counts the time down in a routine and turns the share that is gone into an arrow angle, a bar
 * width or a label. The countdown and the refill tween both write the time left, and a shared flag
 * keeps the countdown from subtracting while a refill runs. Both then redraw through
 * ProgressUpdate, which ends in the subclass's own display. Init must come first, as it sets the
 * full time and lets the subclass prepare.
 */
#include "framework/widgets/timer_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/animation/jelly.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<UITimer_Progress> kProgress{"UITimer_Progress"};
static const ComponentType<UITimer_ProgressBar> kBar{"UITimer_ProgressBar"};
static const ComponentType<UITimer_ProgressTimer> kLabel{"UITimer_ProgressTimer"};

void UITimer_Progress::Describe(Fields& f) {
    f("_transformArrow", _transformArrow)("_transformClock", _transformClock)("_curveClock", _curveClock);
}

void UITimer_Progress::Init(float time) {
    _timeMax = _timeLeft = time;
    Init_Virtual();
}

void UITimer_Progress::Play() {
    _isPlay = true;
    if (!_countdown.IsRunning()) {
        Restart(_countdown, OnTimer_Update());
    }
}

void UITimer_Progress::Stop() {
    _isPlay = false;
    // The time left is kept, so a later Play starts a new routine that goes on from there.
    _countdown.Stop();
}

Routine UITimer_Progress::OnTimer_Update() {
    // The time-out needs a frame that really counted. During a refill hasCounted stays false, so
    // the loop goes on even if the time left is still 0.
    for (bool hasCounted = false; !hasCounted || _timeLeft > 0;) {
        hasCounted = !_isAdd;
        if (hasCounted) {
            _timeLeft -= Time::Delta();
            ProgressUpdate();
        }
        co_await NextFrame();
    }
    OnTimerProgress_TimeOut();
}

// A full time of 0 would divide by zero, and the clamp covers a last frame that takes the time
// below 0.
float UITimer_Progress::Elapsed() const { return _timeMax == 0 ? 0 : Clamp01(1 - _timeLeft / _timeMax); }

void UITimer_Progress::ProgressUpdate() {
    constexpr float kDegreesPerRun = 8 * 360;
    const float p = Elapsed();
    // The arrow makes eight turns in a run: with a quarter of the time gone it stands at -720
    // degrees, after two turns. A refill turns it back.
    _transformArrow->SetLocalEuler({0, 0, -kDegreesPerRun * p});
    ProgressUpdate_Virtual(p);
}

void UITimer_Progress::OnUpdate() {
    constexpr float kTiltDegrees = 5;
    // The body keeps its last tilt while the clock is stopped, empty or being filled.
    if (_isAdd || !_isPlay || _timeLeft <= 0) {
        return;
    }
    // From half a wobble a second at the start to a whole one at the end.
    _clockP += Time::Delta() * Lerp(0.5f, 1.0f, Elapsed());
    while (_clockP > 1) {
        _clockP -= 1;
    }
    _transformClock->SetLocalEuler({0, 0, kTiltDegrees * _curveClock.Evaluate(_clockP)});
}

void UITimer_Progress::Add(float addtime) {
    constexpr float kFillPerSecond = 60;
    // A second gain during a refill builds on the target, not on the value reached so far. With 20
    // left, a gain of 10 aims at 30; another 5 at the moment when 25 is reached aims at 35, if the
    // full time allows it.
    _timeTo = std::min((_isAdd ? _timeTo : _timeLeft) + addtime, _timeMax);
    if (_timeTo == _timeLeft) {
        return;
    }
    _isAdd = true;
    // The old tween would otherwise go on writing the time left beside the new one.
    Tween::Stop(Object());
    Tween::Value(Object(), _timeLeft, _timeTo, {this, &UITimer_Progress::OnAdd_Update},
                 {.time = (_timeTo - _timeLeft) / kFillPerSecond,
                  .onComplete = {this, &UITimer_Progress::OnAdd_Complete}});
}

void UITimer_Progress::OnAdd_Update(float val) {
    _timeLeft = val;
    ProgressUpdate();
}

void UITimer_ProgressBar::Describe(Fields& f) {
    UITimer_Progress::Describe(f);
    f.Own("_spriteRenderer", _spriteRenderer);
}

// The sprite's width at Init counts as the full bar, so it must not have been shortened yet.
void UITimer_ProgressBar::Init_Virtual() { _lenMax = _spriteRenderer->Size().x; }

void UITimer_ProgressBar::ProgressUpdate_Virtual(float p) {
    _spriteRenderer->SetSize({_lenMax * (1 - Clamp01(p)), _spriteRenderer->Size().y});
}

std::string UITimer_ProgressTimer::GetTime(float time) {
    constexpr int kMinute = 60;
    const int seconds = std::max(0, static_cast<int>(time));
    return fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute);
}

void UITimer_ProgressTimer::Describe(Fields& f) {
    UITimer_Progress::Describe(f);
    f("_text", _text)("_jelly", _jelly);
}

void UITimer_ProgressTimer::Init_Virtual() { WriteLabel(); }

void UITimer_ProgressTimer::ProgressUpdate_Virtual(float) {
    constexpr float kLastSeconds = 5;
    // Without this a step from 0.01 to below 0 would floor to -1 and count as a new second.
    _timeLeft = std::max(_timeLeft, 0.0f);
    // The label changes when the whole second does. From 5.01 to 4.99 it turns to "0:04" and
    // wobbles; a refill rewrites it without the wobble.
    if (std::floor(_prevTimeLeft) == std::floor(_timeLeft)) {
        return;
    }
    WriteLabel();
    if (!_isAdd && _timeLeft <= kLastSeconds) {
        _jelly->Play();
    }
}

void UITimer_ProgressTimer::WriteLabel() {
    // Init writes here directly, because the comparison with the last written time could find the
    // same second and skip the first label.
    _text->text = GetTime(_timeLeft);
    _prevTimeLeft = _timeLeft;
}

}  // namespace kibu
