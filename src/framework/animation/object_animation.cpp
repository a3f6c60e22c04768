/*
 * Runs a show or a hide across several engines and reports it for the object as a whole. `Show`,
 * `Hide` and their instant forms check the present state and go on to `Animate`, which gives the
 * engines a common time, delay and pair of callbacks. Those callbacks lead back to `CheckStart`
 * and `CheckComplete`, where the engines' own states decide whether to report. `Init` has to come
 * first, because it ties the engines to this object.
 */
#include "framework/animation/object_animation.h"

#include <algorithm>

#include "framework/animation/object_position.h"

namespace kibu {

static const ComponentType<ObjectAnimation> kObjectAnimation{"ObjectAnimation"};

void ObjectAnimation::Describe(Fields& f) {
    f("_startAction", _startAction)("_startVisibleState", _startVisibleState);
    f("_showParam", _showParam)("_hideParam", _hideParam);
    f.Own("_objectPosition", _objectPosition).Own("_engines", _engines);
}

void ObjectAnimation::Init() {
    // Comes before the engines, because a position engine reads the places and their start state
    // during its own `Init`.
    if (_objectPosition) {
        _objectPosition->Init();
    }
    for (const auto& engine : _engines) {
        engine->Init(*this, _startVisibleState);
    }
    if (_startAction == VISIBLE_STATE::show) {
        Show();
    } else if (_startAction == VISIBLE_STATE::hide) {
        Hide();
    } else if (_startVisibleState == VISIBLE_STATE::show) {
        // Brings the state in line with the look, as it begins as `hide`: otherwise `Hide` would
        // be ignored and `Show` would animate an object already shown.
        CheckComplete(VISIBLE_STATE::show);
    }
}

void ObjectAnimation::Show() {
    // `hide_progress` passes, so a hide can be turned round halfway.
    if (_animationState != ANIMATION_STATE::show && _animationState != ANIMATION_STATE::show_progress) {
        Animate(VISIBLE_STATE::show, GetAnimationTime(VISIBLE_STATE::show), _showParam._delay);
    }
}

void ObjectAnimation::Show(actionObjectAnimation onActionComplete) {
    // Stored before the call, since an instant show can complete before `Show` returns.
    _onActionComplete = std::move(onActionComplete);
    Show();
}

void ObjectAnimation::Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
    _onActionStart = std::move(onActionStart);
    Show(std::move(onActionComplete));
}

void ObjectAnimation::Hide() {
    if (_animationState != ANIMATION_STATE::hide && _animationState != ANIMATION_STATE::hide_progress) {
        Animate(VISIBLE_STATE::hide, GetAnimationTime(VISIBLE_STATE::hide), _hideParam._delay);
    }
}

void ObjectAnimation::Hide(actionObjectAnimation onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    Hide();
}

void ObjectAnimation::Hide(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
    _onActionStart = std::move(onActionStart);
    Hide(std::move(onActionComplete));
}

void ObjectAnimation::SetShow() {
    // Unlike `Show`, this lets `show_progress` through, so it can cut a running show short.
    if (_animationState != ANIMATION_STATE::show) {
        Animate(VISIBLE_STATE::show, 0, 0);
    }
}

void ObjectAnimation::SetHide() {
    if (_animationState != ANIMATION_STATE::hide) {
        Animate(VISIBLE_STATE::hide, 0, 0);
    }
}

void ObjectAnimation::Stop() {
    for (const auto& engine : _engines) {
        engine->Stop();
    }
}

void ObjectAnimation::Cancel() {
    Stop();
    _onActionStart = nullptr;
    _onActionComplete = nullptr;
}

void ObjectAnimation::SetParam(VISIBLE_STATE visibleState, float delay) {
    SetParam(visibleState, ParamsOf(visibleState)._speed, delay);
}

void ObjectAnimation::SetParam(VISIBLE_STATE visibleState, float speed, float delay) {
    if (visibleState == VISIBLE_STATE::none) {
        return;
    }
    ObjectAnimation_Params& params = visibleState == VISIBLE_STATE::show ? _showParam : _hideParam;
    params._speed = speed;
    if (delay >= 0) {
        params._delay = delay;
    }
}

float ObjectAnimation::GetAnimationTime(VISIBLE_STATE toVisibleState) const {
    const float speed = ParamsOf(toVisibleState)._speed;
    // Handled here so that the engines divide only by a speed above 0. A speed of 0 gives a time
    // of 0, which means an instant change.
    if (speed <= 0) {
        return std::abs(speed);
    }
    return _engines.empty() ? 0 : _engines.front()->GetAnimationTime(speed, toVisibleState);
}

float ObjectAnimation::GetAnimationDelay(VISIBLE_STATE toVisibleState) const {
    return ParamsOf(toVisibleState)._delay;
}

const ObjectAnimation_Params& ObjectAnimation::ParamsOf(VISIBLE_STATE direction) const {
    static constexpr ObjectAnimation_Params kInstant{._speed = 0};
    if (direction == VISIBLE_STATE::none) {
        return kInstant;
    }
    return direction == VISIBLE_STATE::show ? _showParam : _hideParam;
}

void ObjectAnimation::Animate(VISIBLE_STATE direction, float time, float delay) {
    // With no engines, `AreAllEngines` is true of the empty list, so start and completion are both
    // reported before this returns.
    if (_engines.empty()) {
        CheckStart(direction);
        CheckComplete(direction);
        return;
    }
    const bool isShowing = direction == VISIBLE_STATE::show;
    // Set before the loop, because an instant engine calls back from inside it and `CheckComplete`
    // must have the last word on the state.
    _animationState = isShowing ? ANIMATION_STATE::show_progress : ANIMATION_STATE::hide_progress;
    const Callback<> onStart{this, [this, direction] { CheckStart(direction); }};
    const Callback<> onComplete{this, [this, direction] { CheckComplete(direction); }};
    const int run = ++_run;
    for (const auto& engine : _engines) {
        if (isShowing) {
            engine->Show(time, delay, onStart, onComplete);
        } else {
            engine->Hide(time, delay, onStart, onComplete);
        }
        // If a callback of an instant show calls `Hide`, the nested call raises `_run` from, say,
        // 1 to 2 and has already directed the engines. Going on here would send the remaining ones
        // back to show.
        if (run != _run) {
            return;
        }
    }
}

bool ObjectAnimation::AreAllEngines(ObjectAnimation_Engine::ENGINE_STATE state) const {
    return std::ranges::all_of(_engines,
                               [state](const auto& engine) { return engine->EngineState() == state; });
}

void ObjectAnimation::CheckStart(VISIBLE_STATE direction) {
    // Called for the engines one by one; a call that finds some engine in another state reports
    // nothing.
    if (AreAllEngines(ObjectAnimation_Engine::ENGINE_STATE::start)) {
        const bool isShowing = direction == VISIBLE_STATE::show;
        (isShowing ? OnObjectAnimation_ShowStart : OnObjectAnimation_HideStart).Raise(*this);
        _onActionStart.CallOnce(*this);
    }
}

void ObjectAnimation::CheckComplete(VISIBLE_STATE direction) {
    const bool isShowing = direction == VISIBLE_STATE::show;
    // Final before the listeners run, so one that asks for the opposite direction is not ignored.
    // Listeners of the event come before the one-shot callback.
    _animationState = isShowing ? ANIMATION_STATE::show : ANIMATION_STATE::hide;
    if (AreAllEngines(ObjectAnimation_Engine::ENGINE_STATE::complete)) {
        (isShowing ? OnObjectAnimation_ShowComplete : OnObjectAnimation_HideComplete).Raise(*this);
        _onActionComplete.CallOnce(*this);
    }
}

}  // namespace kibu
