/*
 * Turns bites and wiping into the baby's animations, sounds and dirt. Bites arrive through `Eat`,
 * wiping through the cleaner's three callbacks, and both change the one dirt level, from which the
 * animation names and the face picture are made. The events of the animations in turn drive the
 * thought bubble and the tutorial hand, so the order in which `PlayIdle` queues them sets the
 * rhythm of the scene.
 */
#include "scenes/rooms/kitchen/character.h"

#include <algorithm>
#include <array>

#include "framework/sound/audio_controller.h"
#include "scenes/rooms/kitchen/cleaner.h"
#include "scenes/rooms/kitchen/general.h"
#include "scenes/rooms/kitchen/mound.h"
#include "scenes/rooms/kitchen/table.h"
#include "scenes/rooms/kitchen/tray.h"

namespace kibu {
namespace {

const ComponentType<Kitchen_Character> kCharacter{"Kitchen_Character"};

constexpr int kMaxDirt = 3;
// Indexed by the dirt level, with 0 for a clean face. A higher `kMaxDirt` needs one more name
// here, or the last entry stays empty.
constexpr std::array<std::string_view, kMaxDirt + 1> kDirtPictures{"none", "d1", "d2", "d3"};
constexpr std::array kWipingSounds{SOUND_TYPE::kitchen_baby_clear, SOUND_TYPE::kitchen_napkin_clear};

constexpr std::string_view kWaiting = "kitchen_waiting_eat";
constexpr std::string_view kDesire = "kitchen_desire";
constexpr std::string_view kHappy = "kitchen_happy_eat";

}  // namespace

void Kitchen_Character::Describe(Fields& f) {
    Common_Character::Describe(f);
    f("_cleaner", _cleaner)("_mound", _mound);
}

void Kitchen_Character::Init() {
    _kitchen = Kitchen_General::Current();
    _trayController = _kitchen->_trayController;
    _tableController = _kitchen->_tableController;
    _mound->Init();
    SubscribeToAnimations();

    _cleaner->OnCleaner_CleanStart = {this, &Kitchen_Character::OnCleaner_CleanStart};
    _cleaner->OnCleaner_CleanStop = {this, &Kitchen_Character::OnCleaner_CleanStop};
    _cleaner->OnCleaner_DirtyRemove = {this, &Kitchen_Character::OnCleaner_DirtyRemove};
    _cleaner->Init(Bone("head"));
    // Comes last because it reads the tray and table references taken above.
    PlayIdle();
}

void Kitchen_Character::Eat(FOOD_TYPE foodType) {
    if (foodType == FOOD_TYPE::cake || foodType == FOOD_TYPE::porridge) {
        // Raised before the animation names are built, so the first bite of cake already plays
        // "kitchen_chew_d1". At 3 another bite leaves it at 3.
        SetDirtyCount(std::min(_dirtyCount + 1, kMaxDirt));
    }
    // The bite may cut the wish short, and otherwise the bubble is hidden just when that animation
    // completes.
    _mound->Hide(0);
    _skeletonAnimation->SetAnimation(GetAnimation_Eat(foodType), false);
    _skeletonAnimation->AddAnimation(GetAnimation_HappyEat(), false);
}

void Kitchen_Character::PlayIdle() {
    // With nothing left to eat the idle animation loops. Otherwise it plays once and leads on to
    // the wish.
    const bool isMealOver = !_tableController->HasFood() && _trayController->IsEmpty();
    _skeletonAnimation->SetAnimation(GetAnimation_Idle(), isMealOver);
    if (isMealOver) {
        return;
    }
    if (!IsDirty()) {
        _skeletonAnimation->AddAnimation(kWaiting, false);
    }
    _skeletonAnimation->AddAnimation(kDesire, false);
    _skeletonAnimation->AddAnimation(GetAnimation_Idle(), false);
}

void Kitchen_Character::OnAnimationStart(const SkeletonEntry& entry) {
    if (entry.name == kDesire) {
        _mound->Show(0);
        _kitchen->TutorialHide();
    } else if (entry.name == kWaiting) {
        AudioController::instance->PlaySound(SOUND_TYPE::kitchen_waiting_eat);
    } else if (entry.name.starts_with(kHappy)) {
        AudioController::instance->PlaySound(SOUND_TYPE::kitchen_happy_eat);
    }
}

void Kitchen_Character::OnAnimationComplete(const SkeletonEntry& entry) {
    if (entry.name == kDesire) {
        _mound->Hide(0);
        // The hand comes back after the bubble has gone, so the two take turns.
        _kitchen->TutorialShow();
    }
}

void Kitchen_Character::OnCleaner_CleanStart() {
    for (const SOUND_TYPE sound : kWipingSounds) {
        AudioController::instance->PlaySoundLoop(sound, 0);
    }
    _mound->Hide(0);
    _skeletonAnimation->SetAnimation(GetAnimation_Clean(), true);
}

void Kitchen_Character::OnCleaner_CleanStop() {
    for (const SOUND_TYPE sound : kWipingSounds) {
        AudioController::instance->StopSound(sound, 0);
    }
    PlayIdle();
}

void Kitchen_Character::OnCleaner_DirtyRemove() {
    // The cleaner counts seconds whether or not there is dirt. Without this test a clean face
    // would go to -1, and the picture lookup would throw.
    if (IsDirty()) {
        SetDirtyCount(_dirtyCount - 1);
        // Set anew because the level is part of the name: from 3 the animation becomes
        // "kitchen_clean_2".
        _skeletonAnimation->SetAnimation(GetAnimation_Clean(), true);
    }
}

void Kitchen_Character::SetDirtyCount(int count) {
    _dirtyCount = count;
    // Drinking and wishing have one animation for all levels of dirt, so the face itself must keep it.
    _skeletonAnimation->SetSlotPicture("dirt", kDirtPictures.at(static_cast<std::size_t>(count)));
}

std::string Kitchen_Character::GetAnimation_Idle() const { return WithDirt("kitchen_idle"); }

std::string Kitchen_Character::GetAnimation_Eat(FOOD_TYPE foodType) const {
    return foodType == FOOD_TYPE::milk ? "kitchen_drink_milk" : WithDirt("kitchen_chew");
}

std::string Kitchen_Character::GetAnimation_HappyEat() const { return WithDirt(kHappy); }

std::string Kitchen_Character::GetAnimation_Clean() const {
    return "kitchen_clean_" + std::to_string(_dirtyCount);
}

// At level 2 "kitchen_idle" becomes "kitchen_idle_d2"; at 0 it stays as it is.
std::string Kitchen_Character::WithDirt(std::string_view animation) const {
    return std::string(animation) + (IsDirty() ? "_d" + std::to_string(_dirtyCount) : "");
}

}  // namespace kibu
