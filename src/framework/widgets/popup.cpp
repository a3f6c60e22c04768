/*
 * Moves a popup in and out together with its dimmer, and sets the touch locks around each move.
 * The animation's callbacks drive the sequence: a start locks everything, the end of a show frees
 * the popup's own tag, and the end of a hide frees the level again. A click is only remembered at
 * first; the button reaches `_onHideComplete` when the hide is done. The result popup builds on
 * this with a score label and a sound.
 */
#include "framework/widgets/popup.h"

#include "framework/animation/object_animation.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/button.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Popup_Fade> kFade{"Popup_Fade"};
static const ComponentType<Popup_Main> kPopup{"Popup_Main"};
static const ComponentType<Popup_Complete> kComplete{"Popup_Complete"};

namespace {

void Lock(TOUCH_OBJECT_TAG tag) { TouchController::instance->LockWatchObject(tag, true); }
void Unlock(TOUCH_OBJECT_TAG tag) { TouchController::instance->LockWatchObject(tag, false); }

}  // namespace

void Popup_Fade::Describe(Fields& f) { f.Own("_spriteRenderer", _spriteRenderer); }

void Popup_Fade::SetValue(float value, float time, float delay) {
    // Starts from the alpha at the time of the call: a hide called at 0.35 fades from 0.35 to 0
    // and does not jump to full dimming first.
    Tween::Value(Object(), _spriteRenderer->Alpha(), value, {this, &Popup_Fade::OnValue_Update},
                 {.time = time,
                  .delay = delay,
                  .isRealTime = true,
                  .onStart = {this, &Popup_Fade::OnValue_Start},
                  .onComplete = {this, &Popup_Fade::OnValue_Complete}});
}

// A finished fade to 0 has disabled the renderer, so it must be enabled again for the next one to
// be seen.
void Popup_Fade::OnValue_Start() { _spriteRenderer->SetEnabled(true); }

void Popup_Fade::OnValue_Update(float val) { _spriteRenderer->SetAlpha(val); }

void Popup_Fade::OnValue_Complete() {
    // `Init` calls this too, so a dimmer that begins with alpha 0 is disabled from the start.
    if (_spriteRenderer->Alpha() == 0) {
        _spriteRenderer->SetEnabled(false);
    }
}

void Popup_Main::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectAnimation", _objectAnimation);
    f("_fade", _fade)("_buttons", _buttons);
}

void Popup_Main::Init() {
    _transform->SetXY({0, 0});
    if (_fade) {
        _fade->Init();
    }
    _objectAnimation->Init();
    for (const Ref<ButtonGeneral>& button : _buttons) {
        // The subscription holds `this`; `OnDestroy` takes it off again.
        button->OnButtonGeneral_Click.Add({this, &Popup_Main::OnButtonGeneral_Click});
        button->Init();
    }
    Init_Virtual();
}

void Popup_Main::Show(actionPopup onHideComplete) {
    _onHideComplete = std::move(onHideComplete);
    Show();
}

// Leaves `_onHideComplete` alone, so a callback assigned directly to the field beforehand still
// runs.
void Popup_Main::Show() {
    if (_fade) {
        // The dimmer gets the animation's own time and delay, which keeps the two in step.
        _fade->Show(_objectAnimation->GetAnimationTime(VISIBLE_STATE::show),
                    _objectAnimation->GetAnimationDelay(VISIBLE_STATE::show));
    }
    _objectAnimation->Show({this, &Popup_Main::OnShow_Start}, {this, &Popup_Main::OnShow_Complete});
    OnShow_Virtual();
}

void Popup_Main::Hide() {
    if (_fade) {
        _fade->Hide(_objectAnimation->GetAnimationTime(VISIBLE_STATE::hide),
                    _objectAnimation->GetAnimationDelay(VISIBLE_STATE::hide));
    }
    _objectAnimation->Hide({this, &Popup_Main::OnHide_Start}, {this, &Popup_Main::OnHide_Complete});
    OnHide_Virtual();
}

void Popup_Main::OnButtonGeneral_Click(ButtonGeneral& button) {
    // Stored before the hook runs, because the hook may start the hide, as `Popup_Complete` does.
    _buttonClick = &button;
    OnButtonGeneral_Click_Virtual(button);
}

void Popup_Main::OnShow_Start(ObjectAnimation&) {
    Lock(TOUCH_OBJECT_TAG::all);
    OnShow_Start_Virtual();
}

void Popup_Main::OnShow_Complete(ObjectAnimation&) {
    // Frees only the popup's tag; the level behind stays locked until the hide is complete.
    Unlock(TOUCH_OBJECT_TAG::popup);
    OnShow_Complete_Virtual();
}

void Popup_Main::OnHide_Start(ObjectAnimation&) {
    Lock(TOUCH_OBJECT_TAG::all);
    OnHide_Start_Virtual();
}

void Popup_Main::OnHide_Complete(ObjectAnimation&) {
    // First everything is freed, then the popup's tag is locked again, so a hidden popup takes no
    // touches while the level does.
    Unlock(TOUCH_OBJECT_TAG::all);
    Lock(TOUCH_OBJECT_TAG::popup);
    OnHide_Complete_Virtual();
    // The button is empty when the popup was hidden without a click. Clearing it afterwards keeps
    // an old click out of the next result.
    _onHideComplete(_buttonClick);
    _onHideComplete = nullptr;
    _buttonClick = nullptr;
}

// A button that outlives the popup would otherwise call a destroyed object. Empty references are
// skipped. Subclasses clean up in `OnDestroy_Virtual`, as this method is final.
void Popup_Main::OnDestroy() {
    for (const Ref<ButtonGeneral>& button : _buttons) {
        if (button) {
            button->OnButtonGeneral_Click.Remove(this);
        }
    }
    OnDestroy_Virtual();
}

void Popup_Complete::Describe(Fields& f) {
    // Without the base call the animation, dimmer and buttons would not be described for this
    // type.
    Popup_Main::Describe(f);
    f("_scoreText", _scoreText);
}

void Popup_Complete::SetScore(int value) { _scoreText->text = std::to_string(value); }

void Popup_Complete::OnShow_Start_Virtual() {
    AudioController::instance->PlaySound(SOUND_TYPE::common_result);
}

}  // namespace kibu
