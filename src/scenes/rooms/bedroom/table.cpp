/*
 * Runs the music box and the night-light, the two things on the table that the child taps. The
 * first tap ends touch handling for the object, retires its tutorial point and changes its state.
 * The night-light reports the change at once, the music box when its lid has stopped turning. The
 * end of the dreams closes the music box through SetClose.
 */
#include "scenes/rooms/bedroom/table.h"

#include <utility>

#include "framework/animation/object_position.h"
#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace kibu {
namespace {

const ComponentType<Bedroom_Musicbox_Cover> kCover{"Bedroom_Musicbox_Cover"};
const ComponentType<Bedroom_Musicbox> kMusicbox{"Bedroom_Musicbox"};
const ComponentType<Bedroom_Nightlight> kNightlight{"Bedroom_Nightlight"};
const ComponentType<Bedroom_Table> kTable{"Bedroom_Table"};

constexpr float kLidTime = 2;     // seconds; the tune fades in and out with the lid
constexpr float kOpenAngle = 55;  // degrees

/// The hand no longer points there, and goes on to whatever is left to do.
void RetireTutorialPoint(SceneObject& point) {
    // Switched off first, so that the point is already inactive when TutorialShow runs.
    point.SetActive(false);
    GameMainClass::instance->TutorialHide();
    GameMainClass::instance->TutorialShow();
}

}  // namespace

// The music box

void Bedroom_Musicbox_Cover::SetAngle(float z, actionCover onComplete) {
    // Replaces a callback still waiting from an earlier turn.
    _onCompleteAction = std::move(onComplete);
    Tween::Stop(Object());
    // Starts from the present angle: told to close at 30 degrees, the lid turns from 30 to 0,
    // still over the full kLidTime.
    Tween::Value(Object(), _transform->Angle(), z, {this, &Bedroom_Musicbox_Cover::OnAngle_Update},
                 {.time = kLidTime,
                  .ease = EaseType::easeInOutSine,
                  .onComplete = {this, &Bedroom_Musicbox_Cover::OnAngle_Complete}});
}

// The member is emptied before the callback runs, so a callback that calls SetAngle can store a
// new one without losing it.
void Bedroom_Musicbox_Cover::OnAngle_Complete() { std::exchange(_onCompleteAction, {})(); }

void Bedroom_Musicbox::Describe(Fields& f) {
    f.Own("_touchObject", _touchObject)("_cover", _cover);
    f("_particleSystem", _particleSystem)("_tutorialPoint", _tutorialPoint);
}

void Bedroom_Musicbox::Init() {
    _cover->Init();
    TouchController::instance->AddObject(_touchObject);
}

void Bedroom_Musicbox::OnTouch_Down(TouchObject&, Touches) {
    if (_isOn) {
        SetClose();
    } else {
        SetOpen();
    }
}

void Bedroom_Musicbox::SetOpen() {
    AudioController::instance->PlaySoundLoop(SOUND_TYPE::bedroom_musicbox, kLidTime);
    RetireTutorialPoint(*_tutorialPoint);
    // Another tap would go to SetClose and stop the tune before the baby is asleep.
    TouchController::instance->RemoveObject(_touchObject);
    SetOn(true);
}

void Bedroom_Musicbox::SetClose() {
    AudioController::instance->StopSound(SOUND_TYPE::bedroom_musicbox, kLidTime);
    SetOn(false);
}

void Bedroom_Musicbox::SetOn(bool isOn) {
    _isOn = isOn;
    // The report waits for the lid, so the baby counts the music as on, or as off, kLidTime after
    // the call.
    _cover->SetAngle(isOn ? kOpenAngle : 0, {this, [this, isOn] { OnMusicbox_Play(isOn); }});
    if (_particleSystem) {
        _particleSystem->isEmitting = isOn;
    }
}

// The night-light

void Bedroom_Nightlight::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer).Own("_touchObject", _touchObject);
    f("_spriteOff", _spriteOff)("_spriteOn", _spriteOn)("_tutorialPoint", _tutorialPoint);
}

void Bedroom_Nightlight::Init() { TouchController::instance->AddObject(_touchObject); }

void Bedroom_Nightlight::OnTouch_Down(TouchObject&, Touches) {
    TouchController::instance->RemoveObject(_touchObject);
    AudioController::instance->PlaySound(SOUND_TYPE::bedroom_nightlight_switch);
    if (_isOn) {
        TurnOff();
    } else {
        TurnOn();
    }
}

void Bedroom_Nightlight::TurnOff() {
    // Goes before SetOn, which reports at once and may put the baby to sleep. That hides the hand,
    // and a TutorialShow after it would bring the hand back.
    RetireTutorialPoint(*_tutorialPoint);
    SetOn(false);
}

void Bedroom_Nightlight::SetOn(bool isOn) {
    _isOn = isOn;
    _spriteRenderer->sprite = isOn ? _spriteOn : _spriteOff;
    OnNightlight_Turn(isOn);
}

// The table

void Bedroom_Table::Describe(Fields& f) {
    f.Own("_objectPosition", _objectPosition)("_musicbox", _musicbox)("_nightlight", _nightlight);
}

void Bedroom_Table::Init() {
    _objectPosition->Init();
    _musicbox->Init();
    _nightlight->Init();
}

}  // namespace kibu
