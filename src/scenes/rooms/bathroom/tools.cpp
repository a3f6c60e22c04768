/*
 * Handles the sponge and the toys from the moment they are picked up until they are back. A tool
 * reports touch and release to Bathroom_ToolsController, which changes the dish's picture for the
 * sponge and offers a toy to the baby. The sponge also scrubs: while held and moving, it passes
 * its points to the foam controller.
 */
#include "scenes/rooms/bathroom/tools.h"

#include "framework/animation/object_position.h"
#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "scenes/rooms/bathroom/character.h"
#include "scenes/rooms/bathroom/foam.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_Tool_Pistol> kPistol{"Bathroom_Tool_Pistol"};
const ComponentType<Bathroom_Tool_Ship> kShip{"Bathroom_Tool_Ship"};
const ComponentType<Bathroom_Tool_Spoon> kSponge{"Bathroom_Tool_Spoon"};
const ComponentType<Bathroom_Tool_SpoonHolder> kHolder{"Bathroom_Tool_SpoonHolder"};
const ComponentType<Bathroom_ToolsController> kController{"Bathroom_ToolsController"};

constexpr float kMinScrubSpeed = 0.1f;  // units a second

}  // namespace

void Bathroom_Tool::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_touchObject", _touchObject)("_bathToolType", _bathToolType);
}

void Bathroom_Tool::Init(Ref<Bathroom_Character> character) {
    _character = character;
    // Noted before touch is switched on, so that a drag cannot shift the place to return to.
    _startPos = _transform->Position();
    _touchObject->AddTouchController();
    Init_Virtual();
}

void Bathroom_Tool::OnTouch_Down(TouchObject&, Touches) {
    GameMainClass::instance->TutorialHide();
    OnTool_TouchDown(*this);
}

void Bathroom_Tool::OnTouch_UpUniversal(TouchObject&, Touches) {
    // The report comes before the jump back. A toy that she accepts is hidden by then, and waits
    // at its own place for when it is shown again.
    OnTool_TouchUp(*this);
    _transform->SetPosition(_startPos);
}

void Bathroom_Tool_Spoon::Describe(Fields& f) {
    Bathroom_Tool::Describe(f);
    f("_points", _points);
}

// Works because Init stores _character before it calls this.
void Bathroom_Tool_Spoon::Init_Virtual() { _foamController = _character->_foamController; }

void Bathroom_Tool_Spoon::OnTouch_Down(TouchObject& object, Touches touches) {
    AudioController::instance->PlaySoundLoop(SOUND_TYPE::bathroom_wisp, 0);
    Bathroom_Tool::OnTouch_Down(object, touches);
}

void Bathroom_Tool_Spoon::OnTouch_DownMove_Update(TouchObject&, Touches) {
    // A sponge held still would otherwise add foam on every update.
    if (_touchObject->GetShiftVelocityMagnitude() >= kMinScrubSpeed) {
        _foamController->Add(_points);
    }
}

void Bathroom_Tool_Spoon::OnTouch_UpUniversal(TouchObject& object, Touches touches) {
    AudioController::instance->StopSound(SOUND_TYPE::bathroom_wisp, 0);
    // Bathroom_Tool hides the tutorial on touch but does not bring it back, so the sponge does so
    // itself.
    GameMainClass::instance->TutorialShow();
    Bathroom_Tool::OnTouch_UpUniversal(object, touches);
}

void Bathroom_Tool_SpoonHolder::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer)("_spriteFull", _spriteFull)("_spriteFree", _spriteFree);
}

void Bathroom_ToolsController::Describe(Fields& f) {
    f.Own("_objectPosition", _objectPosition)("_spoonHolder", _spoonHolder)("_tools", _tools);
}

void Bathroom_ToolsController::Init(Ref<Bathroom_Character> character) {
    _character = character;
    _objectPosition->Init();  // before the tools note their places
    for (const Ref<Bathroom_Tool>& tool : _tools) {
        // Both callbacks are set before the tool's Init, which is what makes it touchable.
        tool->OnTool_TouchDown = {this, &Bathroom_ToolsController::OnTool_TouchDown};
        tool->OnTool_TouchUp = {this, &Bathroom_ToolsController::OnTool_TouchUp};
        tool->Init(character);
    }
}

void Bathroom_ToolsController::OnTool_TouchDown(Bathroom_Tool& tool) {
    if (tool._bathToolType == BATH_TOOL_TYPE::sponge) {
        _spoonHolder->SetFree(true);
    }
}

// If she refuses a toy, as she does under the shower, it stays active and the tool's own release
// code puts it back on the shelf.
void Bathroom_ToolsController::OnTool_TouchUp(Bathroom_Tool& tool) {
    if (tool._bathToolType == BATH_TOOL_TYPE::sponge) {
        _spoonHolder->SetFree(false);
    } else if (_character->BathTool(&tool)) {
        tool.Object().SetActive(false);  // her animation shows it from now on
    }
}

}  // namespace kibu
