/*
 * Animates one aspect of an object, such as alpha, scale or position, towards its shown or hidden
 * value. `Show` and `Hide` store the target and the callbacks through `Prepare`, then let the
 * subclass start its movement. `OnStart` and `OnComplete` advance the engine state and pass the
 * news on to the callbacks. Alpha and scale share `TweenOrJump`, while position keeps its own
 * tween so that its axes can ease differently.
 */
#include "framework/animation/object_animation_engine.h"

#include "framework/animation/ease_function.h"
#include "framework/animation/object_animation.h"
#include "framework/animation/object_position.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"

namespace kibu {

static const ComponentType<ObjectAnimation_Engine> kEngine{"ObjectAnimation_Engine"};
static const ComponentType<ObjectAnimation_EngineAlpha> kAlpha{"ObjectAnimation_EngineAlpha"};
static const ComponentType<ObjectAnimation_EngineScale> kScale{"ObjectAnimation_EngineScale"};
static const ComponentType<ObjectAnimation_EnginePosition> kPosition{"ObjectAnimation_EnginePosition"};

void ObjectAnimation_Engine::Init(ObjectAnimation& objectAnimation, VISIBLE_STATE startVisibleState) {
    // Set before `Init_Virtual`, where the position engine may look up its places through it.
    _objectAnimation = &objectAnimation;
    Init_Virtual(startVisibleState);
}

void ObjectAnimation_Engine::Show(float time, float delay, actionObjectAnimationEngine onActionStart,
                                  actionObjectAnimationEngine onActionComplete) {
    // Comes first, because an instant run calls back from within `Show_Virtual` and needs the new
    // callbacks and target by then.
    Prepare(VISIBLE_STATE::show, std::move(onActionStart), std::move(onActionComplete));
    Show_Virtual(time, delay);
}

void ObjectAnimation_Engine::Hide(float time, float delay, actionObjectAnimationEngine onActionStart,
                                  actionObjectAnimationEngine onActionComplete) {
    Prepare(VISIBLE_STATE::hide, std::move(onActionStart), std::move(onActionComplete));
    Hide_Virtual(time, delay);
}

void ObjectAnimation_Engine::Stop() { Tween::Stop(Object()); }

void ObjectAnimation_Engine::Prepare(VISIBLE_STATE target, actionObjectAnimationEngine onActionStart,
                                     actionObjectAnimationEngine onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    // Forgets the `complete` of the last run, which would count this engine as finished while it
    // is still moving.
    _engineState = ENGINE_STATE::none;
    _toVisibleState = target;
}

void ObjectAnimation_Engine::TweenOrJump(float from, float to, const Callback<float>& onUpdate,
                                         TweenOptions options) {
    Stop();
    // A time of 0 takes no tween and so no delay: start, final value and completion all happen
    // before this returns.
    if (options.time != 0) {
        Tween::Value(Object(), from, to, onUpdate, std::move(options));
        return;
    }
    options.onStart();
    // A start callback may call the opposite direction. That nested run leaves the state at `none`
    // if it waits for a tween, or at `complete` if it jumped. In both cases this older run must
    // neither write its value nor report completion.
    const bool isReplaced = _engineState != ENGINE_STATE::start;  // by a run that the start callback began
    if (!isReplaced) {
        onUpdate(to);
        options.onComplete();
    }
}

void ObjectAnimation_Engine::OnStart() {
    // The state changes before the callback, since `ObjectAnimation::CheckStart` compares the
    // states of all engines, this one included.
    _engineState = ENGINE_STATE::start;
    _onActionStart.CallOnce();
}

void ObjectAnimation_Engine::OnComplete() {
    _engineState = ENGINE_STATE::complete;
    // From here to the next `Prepare`, `EaseFor` answers `linear`. The callback has to stay last:
    // it may start a new run, whose target this line would otherwise wipe out.
    _toVisibleState = VISIBLE_STATE::none;
    _onActionComplete.CallOnce();
}

// Alpha

void ObjectAnimation_EngineAlpha::Describe(Fields& f) {
    f("_showAlpha", _showAlpha)("_showEaseType", _showEaseType);
    f("_hideAlpha", _hideAlpha)("_hideEaseType", _hideEaseType);
    f.Own("_spriteRenderers", _spriteRenderers);
}

void ObjectAnimation_EngineAlpha::CheckFields() const {
    // The first renderer supplies the starting alpha and the duration for the whole list, so the
    // list needs at least one entry.
    if (_spriteRenderers.empty()) {
        throw ContentError("_spriteRenderers is empty: there is nothing to fade");
    }
}

float ObjectAnimation_EngineAlpha::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    // From alpha 0.25 to 1 at speed 2 this takes 0.75 / 2 = 0.375 s. The speed must be above 0,
    // which `ObjectAnimation::GetAnimationTime` sees to.
    return std::abs(_spriteRenderers.at(0)->Alpha() - AlphaOf(toVisibleState)) / speed;
}

void ObjectAnimation_EngineAlpha::SetScale(float time, float delay, float to, EaseType easeType) {
    // Starts at the present alpha, so a fade reversed halfway goes on without a leap. Other
    // renderers with a different alpha take over this common value at the first update.
    TweenOrJump(_spriteRenderers.at(0)->Alpha(), to, {this, &ObjectAnimation_EngineAlpha::OnAlpha_Update},
                {.time = time,
                 .delay = delay,
                 .ease = easeType,
                 .onStart = {this, &ObjectAnimation_EngineAlpha::OnAlpha_Start},
                 .onComplete = {this, &ObjectAnimation_EngineAlpha::OnAlpha_Complete}});
}

void ObjectAnimation_EngineAlpha::OnAlpha_Update(float a) {
    for (const auto& renderer : _spriteRenderers) {
        renderer->SetAlpha(a);
    }
}

void ObjectAnimation_EngineAlpha::Init_Virtual(VISIBLE_STATE startVisibleState) {
    // `none` leaves the renderers with the alpha they already have.
    if (startVisibleState != VISIBLE_STATE::none) {
        OnAlpha_Update(AlphaOf(startVisibleState));
    }
}

// Scale

void ObjectAnimation_EngineScale::Describe(Fields& f) {
    f("_showScale", _showScale)("_showEaseType", _showEaseType);
    f("_hideScale", _hideScale)("_hideEaseType", _hideEaseType);
    f.Own("_scaleTransform", _scaleTransform);
}

float ObjectAnimation_EngineScale::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    // Only x is measured, so a y scale that differs has no influence on the duration.
    return std::abs(_scaleTransform->LocalScale().x - ScaleOf(toVisibleState)) / speed;
}

void ObjectAnimation_EngineScale::SetScale(float time, float delay, float to, EaseType easeType) {
    TweenOrJump(_scaleTransform->LocalScale().x, to, {this, &ObjectAnimation_EngineScale::OnScale_Update},
                {.time = time,
                 .delay = delay,
                 .ease = easeType,
                 .onStart = {this, &ObjectAnimation_EngineScale::OnScale_Start},
                 .onComplete = {this, &ObjectAnimation_EngineScale::OnScale_Complete}});
}

void ObjectAnimation_EngineScale::Init_Virtual(VISIBLE_STATE startVisibleState) {
    if (startVisibleState != VISIBLE_STATE::none) {
        OnScale_Update(ScaleOf(startVisibleState));
    }
}

// Position

void ObjectAnimation_EnginePosition::Describe(Fields& f) {
    f("_objectPosition", _objectPosition)("_isLocal", _isLocal);
    f("_showEaseTypeX", _showEaseTypeX)("_showEaseTypeY", _showEaseTypeY);
    f("_hideEaseTypeX", _hideEaseTypeX)("_hideEaseTypeY", _hideEaseTypeY);
    f.Own("_positionTransform", _positionTransform);
}

void ObjectAnimation_EnginePosition::Init_Virtual(VISIBLE_STATE) {
    if (!_positionTransform) {
        _positionTransform = &Object();
    }
    // Either this field or the one of the `ObjectAnimation` must be set, since the places are
    // dereferenced from here on.
    if (!_objectPosition) {
        _objectPosition = _objectAnimation->_objectPosition;
    }
    const ObjectPosition& places = *_objectPosition;
    // The start state comes from the places and not from the argument, so the position can begin
    // hidden while alpha and scale begin shown.
    if (places._startVisibleState != VISIBLE_STATE::none) {
        const bool isShown = places._startVisibleState == VISIBLE_STATE::show;
        Write(isShown ? places.ShowPos() : places.HidePos(), places._isLocal);
    }
}

void ObjectAnimation_EnginePosition::Show_Virtual(float time, float delay) {
    SetPosition(time, delay, _objectPosition->ShowPos());
}

void ObjectAnimation_EnginePosition::Hide_Virtual(float time, float delay) {
    SetPosition(time, delay, _objectPosition->HidePos());
}

float ObjectAnimation_EnginePosition::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    const ObjectPosition& places = *_objectPosition;
    const Vec2 target = toVisibleState == VISIBLE_STATE::show ? places.ShowPos() : places.HidePos();
    // Measured in the plane, without z: from (0, 0) to (300, 400) at speed 1000 the way is 500 and
    // the time 0.5 s.
    return Distance(Vec2(Read(places._isLocal)), target) / speed;
}

void ObjectAnimation_EnginePosition::SetPosition(float time, float delay, Vec3 to) {
    // The tween carries only a fraction from 0 to 1, so both ends are kept here for the updates.
    // Starting from the present position lets a reversed move go on from where it is.
    _posFrom = Read(_isLocal);
    _posTo = to;
    Stop();
    Tween::Value(Object(), 0, 1, {this, &ObjectAnimation_EnginePosition::OnPosition_Update},
                 {.time = time,
                  .delay = delay,
                  .onStart = {this, &ObjectAnimation_EnginePosition::OnPosition_Start},
                  .onComplete = {this, &ObjectAnimation_EnginePosition::OnPosition_Complete}});
}

void ObjectAnimation_EnginePosition::OnPosition_Update(float t) {
    const Vec3 shown = _objectPosition->ShowPos();
    const Vec3 hidden = _objectPosition->HidePos();
    Vec3 position = Read(_isLocal);
    // An axis whose shown and hidden values are equal keeps its present coordinate, so other code
    // may move the object along it. With places (0, 0) and (0, -200), only y is animated; z is
    // likewise kept.
    if (shown.x != hidden.x) {
        position.x = EaseFunction::GetValue(EaseFor(_showEaseTypeX, _hideEaseTypeX), _posFrom.x, _posTo.x, t);
    }
    if (shown.y != hidden.y) {
        position.y = EaseFunction::GetValue(EaseFor(_showEaseTypeY, _hideEaseTypeY), _posFrom.y, _posTo.y, t);
    }
    Write(position, _isLocal);
    OnAnimationEngine_Update();
}

EaseType ObjectAnimation_EnginePosition::EaseFor(EaseType showEase, EaseType hideEase) const {
    // No run is under way, so neither direction's ease applies.
    if (_toVisibleState == VISIBLE_STATE::none) {
        return EaseType::linear;
    }
    return _toVisibleState == VISIBLE_STATE::show ? showEase : hideEase;
}

Vec3 ObjectAnimation_EnginePosition::Read(bool isLocal) const {
    return isLocal ? _positionTransform->LocalPosition() : _positionTransform->Position();
}

void ObjectAnimation_EnginePosition::Write(Vec3 position, bool isLocal) {
    if (isLocal) {
        _positionTransform->SetLocalPosition(position);
    } else {
        _positionTransform->SetPosition(position);
    }
}

}  // namespace kibu
