/*
 * Drives the hub's character from the start and completion events of her animations. SetAnimIdle
 * queues a round of clips, and their events show and hide the mound and the tutorial. A tap
 * replaces the round with the touched part's own clip, which _colliderAnim remembers until it
 * completes.
 */
#include "scenes/front/start_character.h"

#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"

namespace kibu {
namespace {

constexpr std::string_view kIdle = "start_idle";
constexpr std::string_view kWaiting = "waiting";
constexpr std::string_view kDesire = "start_desire";

}  // namespace

static const ComponentType<Start_Mound> kStart_Mound{"Start_Mound"};
static const ComponentType<Start_MoundBubble> kStart_MoundBubble{"Start_MoundBubble"};
static const ComponentType<Start_MoundIco> kStart_MoundIco{"Start_MoundIco"};
static const ComponentType<Start_Character_Collider> kStart_Character_Collider{"Start_Character_Collider"};
static const ComponentType<Start_Character> kStart_Character{"Start_Character"};

void Start_Character_Collider::Describe(Fields& f) {
    f.Own("_touchObject", _touchObject);
    f("_animationName", _animationName)("_soundType", _soundType);
}

void Start_Character_Collider::Init() { TouchController::instance->AddObject(_touchObject); }

void Start_Character::Describe(Fields& f) {
    Common_Character::Describe(f);
    f("_mound", _mound)("_colliders", _colliders);
}

void Start_Character::Init() {
    // Comes before the first clips are queued, so that their events find a listener.
    SubscribeToAnimations();
    SetAnimIdle();
    _mound->Init();
    for (const Ref<Start_Character_Collider>& collider : _colliders) {
        collider->OnCollider_TouchDown = {this, &Start_Character::OnCollider_TouchDown};
        collider->Init();
    }
}

void Start_Character::SetAnimIdle() {
    // The second idle has a task: when it completes after the waiting clip, it takes the tutorial
    // away again.
    for (const std::string_view name : {kIdle, kWaiting, kIdle, kDesire}) {
        _skeletonAnimation->AddAnimation(name, false);
    }
}

void Start_Character::OnAnimationStart(const SkeletonEntry& entry) {
    if (entry.name == kDesire) {
        _mound->Show(0);
    } else if (entry.name == kWaiting) {
        AudioController::instance->PlaySound(SOUND_TYPE::common_waiting);
    }
}

void Start_Character::OnAnimationComplete(const SkeletonEntry& entry) {
    if (entry.name == kDesire) {
        _mound->Hide(0);
    } else if (entry.name == kWaiting) {
        GameMainClass::instance->TutorialShow();
    } else if (entry.name == kIdle) {
        GameMainClass::instance->TutorialHide();
    } else if (entry.name == _colliderAnim) {
        // Reached only by a name other than the three of the round, so an act needs a clip name of
        // its own to be cleared here.
        _colliderAnim.clear();
    }
}

void Start_Character::OnCollider_TouchDown(Start_Character_Collider& collider) {
    // Repeated taps do not restart an act, but a part with another clip interrupts it. An empty
    // name equals the cleared _colliderAnim, so such a part does nothing while she idles.
    if (_colliderAnim == collider._animationName) {
        return;
    }
    AudioController::instance->PlaySound(collider._soundType);
    // The tap cuts the round short, so the clips that would have hidden the tutorial and the mound
    // cannot be relied on.
    GameMainClass::instance->TutorialHide();
    _mound->Hide(0);
    _colliderAnim = collider._animationName;
    _skeletonAnimation->SetAnimation(_colliderAnim, false);
}

}  // namespace kibu
