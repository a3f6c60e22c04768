/*
 * Turns the shower on and off from a single flag. Each tap flips it, then passes the new state to
 * the water, the handle and the listener, and last to the sound and the tutorial.
 */
#include "scenes/rooms/bathroom/shower.h"

#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/tween/tween.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_Bath_ShowerWater> kWater{"Bathroom_Bath_ShowerWater"};
const ComponentType<Bathroom_Bath_ShowerHandle> kHandle{"Bathroom_Bath_ShowerHandle"};
const ComponentType<Bathroom_Bath_Shower> kShower{"Bathroom_Bath_Shower"};

constexpr float kOpenAngle = 180;
constexpr float kTurnSpeed = 180;  // degrees a second
constexpr float kSoundFadeTime = 0.5f;

}  // namespace

void Bathroom_Bath_ShowerWater::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer).Own("_spriteAnimation", _spriteAnimation);
}

void Bathroom_Bath_ShowerWater::Play(bool flag) {
    _spriteRenderer->SetEnabled(flag);
    if (flag) {
        _spriteAnimation->Play();
    } else {
        _spriteAnimation->Stop();
    }
}

void Bathroom_Bath_ShowerHandle::Play(bool flag) { SetRotation(flag ? kOpenAngle : 0); }

void Bathroom_Bath_ShowerHandle::SetRotation(float z) {
    // A quick second tap turns the handle back from wherever it has got to, instead of leaving two
    // turns to compete. The full half turn takes one second, 180 degrees at 180 a second.
    Tween::Stop(Object());
    Tween::Rotate(Object(), {.z = z}, Space::world, {.speed = kTurnSpeed, .ease = EaseType::easeInOutSine});
}

void Bathroom_Bath_Shower::Describe(Fields& f) {
    f("_water", _water)("_handle", _handle).Own("_touchObject", _touchObject);
}

void Bathroom_Bath_Shower::Init() { _touchObject->AddTouchController(); }

void Bathroom_Bath_Shower::OnTouch_Down(TouchObject&, Touches) {
    _isWaterFlows = !_isWaterFlows;
    _water->Play(_isWaterFlows);
    _handle->Play(_isWaterFlows);
    // Comes before the tutorial calls below: the room's tutorial shows nothing while the baby's
    // IsShower() is true, so she has to know that the water stopped by then.
    OnShower_WaterFlows(_isWaterFlows);

    AudioController& audio = *AudioController::instance;
    if (_isWaterFlows) {
        audio.PlaySoundLoop(SOUND_TYPE::bathroom_shower, kSoundFadeTime);
        GameMainClass::instance->TutorialHide();
    } else {
        // Not started by this class, but it has to end with the water as well.
        audio.StopSound(SOUND_TYPE::bathroom_close_eye, kSoundFadeTime);
        audio.StopSound(SOUND_TYPE::bathroom_shower, kSoundFadeTime);
        GameMainClass::instance->TutorialShow();
    }
}

}  // namespace kibu
