/*
 * Queues the baby's waiting acts, shows her wish in the mound while the desire act plays, and acts
 * out the toy she is given. PlayToy breaks in with the toy's sound and animation; the end of that
 * animation queues the cheer and reports to the room. Mound and tutorial hand take turns: the hand
 * is hidden when the wish starts and shown again when it ends.
 */
#include "scenes/rooms/gameroom/character.h"

#include <algorithm>
#include <array>

#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/widgets/mound.h"

namespace kibu {
namespace {

const ComponentType<Gameroom_Character> kCharacter{"Gameroom_Character"};

constexpr std::string_view kIdle = "gameroom_idle";
constexpr std::string_view kWaiting = "gameroom_waiting";
constexpr std::string_view kDesire = "gameroom_desire";
constexpr std::string_view kHappy = "gameroom_happy";

/// The animation is keyed to the beats of the sound, so the two start together.
struct ToyAct {
    TOY_TYPE toy;
    SOUND_TYPE sound;
    std::string_view animation;
};

// The games toy has no entry: PlayToy falls back to the cheer for it, and OnAnimationComplete does
// not report a cheer.
constexpr std::array kToyActs{
    ToyAct{TOY_TYPE::ball, SOUND_TYPE::gameroom_ball, "gameroom_ball"},
    ToyAct{TOY_TYPE::drum, SOUND_TYPE::gameroom_drum, "gameroom_drum"},
    ToyAct{TOY_TYPE::rattle, SOUND_TYPE::gameroom_rattle, "gameroom_rattle"},
};

}  // namespace

void Gameroom_Character::Describe(Fields& f) {
    Common_Character::Describe(f);
    f("_mound", _mound);
}

void Gameroom_Character::Init() {
    SubscribeToAnimations();
    _mound->Init();
    PlayIdle();
}

void Gameroom_Character::PlayIdle() {
    for (const std::string_view animation : {kIdle, kWaiting, kIdle, kDesire, kIdle}) {
        _skeletonAnimation->AddAnimation(animation, false);
    }
}

void Gameroom_Character::PlayToy(TOY_TYPE toyType) {
    // The toy may break into the desire act, whose own end would have hidden the mound.
    _mound->Hide(0);
    for (const ToyAct& act : kToyActs) {
        // The sound of an interrupted act would run on. All are stopped before the new one starts,
        // or this loop would silence that one too.
        AudioController::instance->StopSound(act.sound, 0);
    }
    if (const auto act = std::ranges::find(kToyActs, toyType, &ToyAct::toy); act != kToyActs.end()) {
        AudioController::instance->PlaySound(act->sound);
        _skeletonAnimation->SetAnimation(act->animation, false);
    } else {
        _skeletonAnimation->SetAnimation(kHappy, false);
    }
}

void Gameroom_Character::OnAnimationStart(const SkeletonEntry& entry) {
    if (entry.name == kDesire) {
        _mound->Show(0);
        GameMainClass::instance->TutorialHide();
    } else if (entry.name == kHappy) {
        AudioController::instance->PlaySound(SOUND_TYPE::gameroom_joy);
    } else if (entry.name == kWaiting) {
        AudioController::instance->PlaySound(SOUND_TYPE::common_waiting);
    }
}

void Gameroom_Character::OnAnimationComplete(const SkeletonEntry& entry) {
    if (std::ranges::find(kToyActs, entry.name, &ToyAct::animation) != kToyActs.end()) {
        _skeletonAnimation->AddAnimation(kHappy, false);
        // Goes out before the cheer has played, so the toys are back while she cheers.
        OnCharacter_PlayComplete();
    } else if (entry.name == kDesire) {
        _mound->Hide(0);
        GameMainClass::instance->TutorialShow();
    }
}

}  // namespace kibu
