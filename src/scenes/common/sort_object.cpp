/*
 * Moves a sortable thing through its life: `Appear` puts it at its saved place and pops it up, a
 * touch stops its wobble for the drag, and `Return` or `Hide` brings it back to that place. Touch
 * is switched on only once the pop-up has finished.
 */
#include "scenes/common/sort_object.h"

#include "framework/animation/jelly.h"
#include "framework/animation/object_animation.h"
#include "framework/animation/object_animator.h"
#include "framework/animation/object_transformer.h"
#include "framework/animation/shake.h"
#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/common/sway.h"

namespace kibu {

namespace {

constexpr const char* kPlace = "init";

}  // namespace

void Common_SortObject::Describe(Fields& f) {
    f.Own("_transform", _transform)("_spriteRenderer", _spriteRenderer).Own("_touchObject", _touchObject);
    f.Own("_objectTransformer", _objectTransformer)("_objectAnimation", _objectAnimation);
    f.Own("_objectAnimator", _objectAnimator)("_jelly", _jelly);
    f("_shakePosition", _shakePosition)("_shakeRotation", _shakeRotation);
}

// The transformer comes first, as the animator is handed it. The object must already stand at its
// place.
void Common_SortObject::Init() {
    _objectTransformer->Init(_transform);
    _objectAnimator->Init(_objectTransformer);
    _objectAnimation->Init();
    _touchObject->Init();
}

void Common_SortObject::Appear() {
    Object().SetActive(true);
    _objectTransformer->Load(kPlace, true);
    Shaker(true);
    // Makes `Show` start from the hidden state, even if the thing was visible.
    _objectAnimation->SetHide();
    _objectAnimation->Show(nullptr, {this, &Common_SortObject::OnAppeared});
}

void Common_SortObject::OnAppeared(ObjectAnimation&) {
    // Precedes the hook, so a subclass can still switch touch off there.
    _touchObject->SetTouchable(true);
    OnShow_Complete();
}

void Common_SortObject::Hide() {
    // A collected thing is left as it is, with its place and touch unchanged.
    if (IsCollect()) {
        return;
    }
    _objectTransformer->Load(kPlace, true);
    _touchObject->SetTouchable(false);
    _objectAnimation->Hide(nullptr);  // or an unfinished `Appear` would make it touchable again
}

void Common_SortObject::Return(bool isLocal) {
    Shaker(true);
    _jelly->Play();
    _objectTransformer->Load(kPlace, isLocal);
}

void Common_SortObject::Shaker(bool flag) {
    constexpr Vec2 kBobTime{3, 4};
    constexpr Vec2 kBobHeight{0.01f, 0.02f};
    constexpr Vec2 kTiltTime{3, 5};
    constexpr Vec2 kTiltDegrees{1.5f, 3};
    if (flag) {
        Sway(_shakePosition, kBobTime, kBobHeight);
        Sway(_shakeRotation, kTiltTime, kTiltDegrees);
    } else {
        _shakePosition->Stop(0);
        _shakeRotation->Stop(0);
    }
}

void Common_SortObject::OnTouch_Down(TouchObject&, Touches) {
    AudioController::instance->PlaySound(TakeSound());
    // The wobble would otherwise go on moving the thing during the drag; `Return` and `Appear`
    // start it again.
    Shaker(false);
    GameMainClass::instance->TutorialHide();
}

}  // namespace kibu
