/*
 * Plays the baby's animations in bed and ties her sounds to them. The character calls the Set
 * methods, while sounds start in OnAnimationStart, because a queued animation begins later than
 * the call that adds it. The shivering flag set there tells SetCoverlet whether there is a shiver
 * to end.
 */
#include "scenes/rooms/bedroom/character_anim.h"

#include "framework/sound/audio_controller.h"
#include "platform/scene/random.h"
#include "scenes/rooms/bedroom/character.h"

namespace kibu {
namespace {

const ComponentType<Bedroom_Character_Anim> kAnim{"Bedroom_Character_Anim"};

constexpr std::string_view kColdStart = "bedroom_cold_start";
constexpr std::string_view kYawn = "bedroom_wants_to_sleep";
constexpr std::string_view kSleep = "bedroom_sleep";
constexpr std::string_view kWake = "bedroom_wake";

}  // namespace

void Bedroom_Character_Anim::Init(Bedroom_Character& character) {
    _character = &character;
    // Subscribed before the first animation is set, so that its start is not missed.
    SubscribeToAnimations();
    _skeletonAnimation->SetAnimation("bedroom_idle_sleep", false);
    _skeletonAnimation->AddAnimation(kColdStart, false);
    _skeletonAnimation->AddAnimation("bedroom_cold", true);
}

void Bedroom_Character_Anim::SetCoverlet() {
    // If she is covered before the shivering begins, there is nothing to end: the drowsy act then
    // replaces what plays instead of following bedroom_cold_end.
    if (_isColdPlay) {
        AudioController::instance->StopSound(SOUND_TYPE::bedroom_freeze, 0);
        _skeletonAnimation->SetAnimation("bedroom_cold_end", false);
    }
    AddWantSleep(_isColdPlay);
}

void Bedroom_Character_Anim::SetSleep() { _skeletonAnimation->SetAnimation(kSleep, true); }

void Bedroom_Character_Anim::SetWakeUp() {
    _skeletonAnimation->SetAnimation(kWake, false);
    _skeletonAnimation->AddAnimation("bedroom_idle_sleep2", true);
}

void Bedroom_Character_Anim::AddWantSleep(bool isadd) {
    // Either the music or the dark is enough for the second act; with the light on and no music
    // she gets the first.
    const bool isLulled = _character->IsMusicboxPlay() || !_character->IsNightlightTurn();
    const std::string_view drowsy = isLulled ? "bedroom_falls_asleep_2" : "bedroom_falls_asleep_1";
    if (isadd) {
        _skeletonAnimation->AddAnimation(drowsy, false);
    } else {
        _skeletonAnimation->SetAnimation(drowsy, false);
    }
    _skeletonAnimation->AddAnimation(kYawn, false);
}

std::string Bedroom_Character_Anim::GetRnd(const std::vector<std::string>& list) {
    return Random::Pick(list);
}

void Bedroom_Character_Anim::OnAnimationStart(const SkeletonEntry& entry) {
    AudioController& audio = *AudioController::instance;
    if (entry.name == kColdStart) {
        audio.PlaySoundLoop(SOUND_TYPE::bedroom_freeze, 0);
        _isColdPlay = true;
    } else if (entry.name == kYawn) {
        audio.PlaySound(SOUND_TYPE::bedroom_yawn);
    } else if (entry.name == kSleep) {
        audio.PlaySoundLoop(SOUND_TYPE::bedroom_sleep, 0);
    } else if (entry.name == kWake) {
        // The sleep sound loops, so it has to be stopped here.
        audio.StopSound(SOUND_TYPE::bedroom_sleep, 0);
        audio.PlaySound(SOUND_TYPE::bedroom_wakeup);
    }
}

void Bedroom_Character_Anim::PlayIdle() {
    // IsSleep stays true after waking, so a drowsy act overwrites neither the sleep loop nor the
    // waking.
    if (!_character->IsSleep()) {
        AddWantSleep(false);
    }
}

}  // namespace kibu
