/*
 * Decides what the character does in the bath: idle, show joy at a touch, use a tool or be
 * showered. The shower outranks the others: it takes away the current tool and refuses new ones
 * until it ends. A tool is held from `BathTool` until its animation completes, another tool
 * replaces it or the shower starts, and each of these ways out passes through `SetBathToolFree`.
 */
#include "scenes/rooms/bathroom/character.h"

#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "scenes/rooms/bathroom/foam.h"
#include "scenes/rooms/bathroom/pistol.h"
#include "scenes/rooms/bathroom/tools.h"

namespace kibu {

static const ComponentType<Bathroom_Character> kCharacter{"Bathroom_Character"};

void Bathroom_Character::Describe(Fields& f) {
    Common_Character::Describe(f);
    f.Own("_touchObject", _touchObject)("_pistol", _pistol)("_foamController", _foamController);
}

void Bathroom_Character::Init() {
    _touchObject->AddTouchController();
    SubscribeToAnimations();
    _foamController->Init(Bone("head"));
}

void Bathroom_Character::OnTouch_Down(TouchObject&, Touches) {
    // Joy starts from idle alone, so repeated touches do not restart it and it cannot cut off a
    // tool or the shower.
    if (_isShower || _curBathTool || _skeletonAnimation->CurrentAnimation() != GetAnimation_Idle()) {
        return;
    }
    Loop(GetAnimation_Hapy());
    // Queued behind the joy, so that the character comes back to the idle state that the next
    // touch needs.
    _skeletonAnimation->AddAnimation(GetAnimation_Idle(), true);
}

void Bathroom_Character::OnAnimationStart(const SkeletonEntry& entry) {
    if (entry.name == GetAnimation_Hapy()) {
        AudioController::instance->PlaySound(SOUND_TYPE::bathroom_joy);
    } else if (entry.name == GetAnimation_Shower()) {
        AudioController::instance->PlaySound(SOUND_TYPE::bathroom_close_eye);
    }
}

void Bathroom_Character::OnAnimationComplete(const SkeletonEntry& entry) {
    // The tool animations are started as loops, but their first completion ends the tool's use.
    if (entry.name == GetAnimation_Pistol() || entry.name == GetAnimation_Ship()) {
        SetBathToolFree();
        GameMainClass::instance->TutorialShow();
        Loop(GetAnimation_Idle());
    } else if (entry.name == GetAnimation_Shower()) {
        AudioController::instance->PlaySound(SOUND_TYPE::bathroom_close_eye);
    }
}

// Returns false, with nothing changed, during the shower; the caller then still has its tool.
bool Bathroom_Character::BathTool(Ref<Bathroom_Tool> tool) {
    if (_isShower) {
        return false;
    }
    // Frees the earlier tool first, while `_curBathTool` still tells which sound or effect to
    // stop.
    SetBathToolFree();
    _curBathTool = tool;
    if (tool->_bathToolType == BATH_TOOL_TYPE::ship) {
        AudioController::instance->PlaySound(SOUND_TYPE::bathroom_ship);
        Loop(GetAnimation_Ship());
    } else if (tool->_bathToolType == BATH_TOOL_TYPE::pistol) {
        _pistol->Play();
        Loop(GetAnimation_Pistol());
    }
    return true;
}

void Bathroom_Character::SetBathToolFree() {
    if (!_curBathTool) {
        return;
    }
    if (_curBathTool->_bathToolType == BATH_TOOL_TYPE::ship) {
        AudioController::instance->StopSound(SOUND_TYPE::bathroom_ship, 0);
    } else if (_curBathTool->_bathToolType == BATH_TOOL_TYPE::pistol) {
        _pistol->Stop();
    }
    // Makes the tool's object active again, however its use ended.
    _curBathTool->Object().SetActive(true);
    _curBathTool = nullptr;
}

void Bathroom_Character::Shower(bool flag) {
    _isShower = flag;
    _foamController->Hide(flag);
    // No tool can be held when the shower ends, as `BathTool` refuses them while it runs.
    if (flag) {
        SetBathToolFree();
    }
    Loop(flag ? GetAnimation_Shower() : GetAnimation_Idle());
}

}  // namespace kibu
