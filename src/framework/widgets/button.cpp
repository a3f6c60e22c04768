/*
 * Turns touches on `_touchObject` into clicks with sound and plugin feedback, and ties
 * touchability to the show and hide animation. With an animation, the object is registered when
 * showing completes and removed when hiding starts. Without one, it is registered in `Init`, and
 * `Show` and `Hide` do nothing. Callbacks given to either wait in one shared pair of slots until
 * the animation reports its start or completion.
 */
#include "framework/widgets/button.h"

#include <algorithm>

#include "framework/sound/audio_controller.h"

namespace kibu {

static const ComponentType<ButtonGeneral> kButtonGeneral{"ButtonGeneral"};

void ButtonGeneral::Describe(Fields& f) {
    f.Own("_touchObject", _touchObject).Own("_objectAnimation", _objectAnimation);
    f("_plugins", _plugins)("_clickSoundType", _clickSoundType);
}

void ButtonGeneral::Init() {
    TellPlugins(&ButtonPlugin::Init);
    if (!_objectAnimation) {
        _touchObject->AddTouchController();
        return;
    }
    _objectAnimation->OnObjectAnimation_ShowStart.Add({this, &ButtonGeneral::OnAnimation_ShowStart});
    _objectAnimation->OnObjectAnimation_ShowComplete.Add({this, &ButtonGeneral::OnAnimation_ShowComplete});
    _objectAnimation->OnObjectAnimation_HideStart.Add({this, &ButtonGeneral::OnAnimation_HideStart});
    _objectAnimation->OnObjectAnimation_HideComplete.Add({this, &ButtonGeneral::OnAnimation_HideComplete});
    // Comes after the handlers are added, so that anything the animation raises while starting up
    // reaches the button.
    _objectAnimation->Init();
}

// Passes the stored callback back in, so a plain call keeps what is in the slots. The parameters
// are taken by value, so a copy is moved and not the slot itself.
void ButtonGeneral::Show() { Show(_onObjectAnimationActionComplete); }

void ButtonGeneral::Show(actionButtonGeneral onComplete) {
    Show(_onObjectAnimationActionStart, std::move(onComplete));
}

void ButtonGeneral::Show(actionButtonGeneral onStart, actionButtonGeneral onComplete) {
    // Without an animation the given callbacks are neither stored nor called.
    if (_objectAnimation) {
        _onObjectAnimationActionStart = std::move(onStart);
        _onObjectAnimationActionComplete = std::move(onComplete);
        _objectAnimation->Show();
    }
}

void ButtonGeneral::Hide() { Hide(_onObjectAnimationActionComplete); }

void ButtonGeneral::Hide(actionButtonGeneral onComplete) {
    Hide(_onObjectAnimationActionStart, std::move(onComplete));
}

void ButtonGeneral::Hide(actionButtonGeneral onStart, actionButtonGeneral onComplete) {
    if (_objectAnimation) {
        // The slots are filled before the animation runs, in case it reports its start within the
        // call. Hiding during a show replaces the callbacks that the show was still waiting to
        // make.
        _onObjectAnimationActionStart = std::move(onStart);
        _onObjectAnimationActionComplete = std::move(onComplete);
        _objectAnimation->Hide();
    }
}

void ButtonGeneral::OnAnimation_ShowStart(ObjectAnimation&) {
    TellPlugins(&ButtonPlugin::OnShow_Start);
    _onObjectAnimationActionStart.CallOnce(*this);
    OnButtonGeneral_ShowStart.Raise(*this);
}

void ButtonGeneral::OnAnimation_ShowComplete(ObjectAnimation&) {
    TellPlugins(&ButtonPlugin::OnShow_Complete);
    // Registered before the callbacks run, so one of them can still take the button out of touch
    // again.
    _touchObject->AddTouchController();
    _onObjectAnimationActionComplete.CallOnce(*this);
    OnButtonGeneral_ShowComplete.Raise(*this);
}

void ButtonGeneral::OnAnimation_HideStart(ObjectAnimation&) {
    TellPlugins(&ButtonPlugin::OnHide_Start);
    // Removed at the start, so a button on its way out takes no new touches.
    _touchObject->RemoveTouchController();
    _onObjectAnimationActionStart.CallOnce(*this);
    OnButtonGeneral_HideStart.Raise(*this);
}

void ButtonGeneral::OnAnimation_HideComplete(ObjectAnimation&) {
    TellPlugins(&ButtonPlugin::OnHide_Complete);
    _onObjectAnimationActionComplete.CallOnce(*this);
    OnButtonGeneral_HideComplete.Raise(*this);
}

void ButtonGeneral::OnTouch_Down(TouchObject&, Touches) {
    _isTouchDown = true;
    TellPlugins(&ButtonPlugin::OnTouch_Down);
}

void ButtonGeneral::OnTouch_DownStay_Update(TouchObject& obj, Touches touches) {
    // One finger inside is enough to look pressed. A finger that slides off shows the button
    // released, and sliding back presses it again.
    const bool isInside = std::ranges::any_of(touches, [&](const TouchSample& touch) {
        const TouchStruct* track = obj.GetTouchStruct(touch.fingerId, true);
        return track != nullptr && obj.CheckContainsPos(track->curPositionStruct.screenPos, true);
    });
    // Sent on each stay update and not only on a change, so plugins must put up with repeated
    // calls.
    TellPlugins(isInside ? &ButtonPlugin::OnTouch_Down : &ButtonPlugin::OnTouch_Up);
}

void ButtonGeneral::OnTouch_Up(TouchObject&, Touches) {
    TellPlugins(&ButtonPlugin::OnTouch_Up);
    OnSound_Click();
    // The only source of clicks. `OnTouch_UpUniversal` resets the look without a sound or a click.
    OnButtonGeneral_Click.Raise(*this);
}

void ButtonGeneral::OnTouch_UpUniversal(TouchObject&, Touches) {
    _isTouchDown = false;
    TellPlugins(&ButtonPlugin::OnTouch_Up);
}

void ButtonGeneral::OnSound_Click() {
    if (_clickSoundType != SOUND_TYPE::NONE) {
        AudioController::instance->PlaySound(_clickSoundType);
    }
}

void ButtonGeneral::TellPlugins(void (ButtonPlugin::*call)()) {
    // Plugins run in list order, and each entry is dereferenced, so the list must hold no empty
    // ones.
    for (const auto& plugin : _plugins) {
        (*plugin.*call)();
    }
}

}  // namespace kibu
