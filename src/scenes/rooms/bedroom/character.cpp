/*
 * Gathers the reports of the music box, night-light, coverlet and background into flags, and tests
 * after each change whether the baby falls asleep or wakes. Falling asleep starts the dreams; when
 * these run out, the music box closes and day breaks, and the reports of both lead to the waking.
 * The sleep flag is never cleared, so she falls asleep once.
 */
#include "scenes/rooms/bedroom/character.h"

#include "framework/sound/audio_controller.h"
#include "scenes/rooms/bedroom/bed.h"
#include "scenes/rooms/bedroom/bg.h"
#include "scenes/rooms/bedroom/character_anim.h"
#include "scenes/rooms/bedroom/dreams.h"
#include "scenes/rooms/bedroom/general.h"
#include "scenes/rooms/bedroom/table.h"

namespace kibu {
namespace {

const ComponentType<Bedroom_Character> kCharacter{"Bedroom_Character"};

constexpr float kFirstDreamDelay = 1.5f;  // seconds
constexpr float kDaybreakTime = 2;        // seconds

}  // namespace

void Bedroom_Character::Describe(Fields& f) { f.Own("_anim", _anim)("_dreams", _dreams); }

void Bedroom_Character::Init(Bedroom_General& bedroom) {
    _bedroom = &bedroom;
    bedroom._table->_musicbox->OnMusicbox_Play = {this, &Bedroom_Character::OnMusicbox_Play};
    bedroom._table->_nightlight->OnNightlight_Turn = {this, &Bedroom_Character::OnNightlight_Turn};
    bedroom._bed->_coverlet->OnBedCoverlet_Complete = {this, &Bedroom_Character::OnBedCoverlet_Complete};
    bedroom._bg->OnBg_Complete = {this, &Bedroom_Character::OnBg_Complete};
    _dreams->OnDreams_Complete = {this, &Bedroom_Character::OnDreams_Complete};
    _dreams->Init();
    _anim->Init(*this);
}

void Bedroom_Character::OnBedCoverlet_Complete(bool flag) {
    _isCoverletCover = flag;
    // Goes before CheckSleep: the drowsy act begun here must not replace the sleep animation that
    // CheckSleep may start.
    _anim->SetCoverlet();
    CheckSleep();
}

void Bedroom_Character::OnMusicbox_Play(bool flag) {
    _isMusicboxPlay = flag;
    CheckSleep();
    CheckWakeUp();
}

void Bedroom_Character::OnNightlight_Turn(bool flag) {
    _isNightlightTurn = flag;
    CheckSleep();
}

void Bedroom_Character::OnBg_Complete(bool flag) {
    _isDay = flag;
    CheckWakeUp();
}

void Bedroom_Character::OnDreams_Complete() {
    // The lid and the daylight each take two seconds and report separately; CheckWakeUp runs after
    // both, and the later one completes its conditions.
    _bedroom->_table->_musicbox->SetClose();
    _bedroom->_bg->SetDay(kDaybreakTime);
}

void Bedroom_Character::CheckSleep() {
    // The conditions may come true in any order. With the music on and the light off but the baby
    // uncovered, nothing happens until OnBedCoverlet_Complete(true) arrives.
    if (_isSleep || !_isMusicboxPlay || _isNightlightTurn || !_isCoverletCover) {
        return;
    }
    _bedroom->TutorialHide();
    AudioController::instance->StopMusic(MUSIC_TYPE::bedroom);
    _isSleep = true;
    _anim->SetSleep();
    _dreams->Show(kFirstDreamDelay);
}

void Bedroom_Character::CheckWakeUp() {
    if (_isSleep && !_isMusicboxPlay && _isDay) {
        _isWakeUp = true;
        AudioController::instance->PlayMusicOnce(MUSIC_TYPE::bedroom);
        _anim->SetWakeUp();
    }
}

}  // namespace kibu
