/*
 * Passes a tap on a decoration through a fixed order: the wobble, the hook of its kind, the sound
 * and last the callback.
 */
#include "scenes/common/bg_object.h"

#include "framework/animation/jelly.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"

namespace kibu {

static const ComponentType<Common_BgObject> kBgObject{"Common_BgObject"};

void Common_BgObject::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_touchObject", _touchObject).Own("_jelly", _jelly);
    f("_soundType", _soundType)("_isPrevSoundStop", _isPrevSoundStop)("_isTouchEnable", _isTouchEnable);
}

void Common_BgObject::Init() {
    if (_touchObject) {
        _touchObject->Init();
    }
    // Comes before `Init_Virtual`, so a kind can switch touch off again there.
    SetTouchable(true);
    Init_Virtual();
}

void Common_BgObject::SetTouchable(bool flag) {
    if (_touchObject) {
        _touchObject->SetTouchable(flag);
    }
}

void Common_BgObject::OnTouch_Down(TouchObject&, Touches) {
    // Read once, before the hook: a kind that clears the flag in `OnTouch_Down_Virtual` blocks
    // later taps, while this one still gets its sound and callback.
    if (!_isTouchEnable) {
        return;
    }
    if (_jelly) {
        _jelly->Play();
    }
    OnTouch_Down_Virtual();
    OnSoundPlay();
    OnBgObject_TouchDown(*this);
}

void Common_BgObject::OnSoundPlay() {
    if (_soundType == SOUND_TYPE::NONE) {
        return;
    }
    if (_isPrevSoundStop) {
        AudioController::instance->StopSound(_soundType, 0);
    }
    AudioController::instance->PlaySound(_soundType);
}

}  // namespace kibu
