/*
 * Starts the shower, the duck and the bubbles, and links the shower to the character.
 */
#include "scenes/rooms/bathroom/bath.h"

#include "scenes/rooms/bathroom/bubbles.h"
#include "scenes/rooms/bathroom/character.h"
#include "scenes/rooms/bathroom/duck.h"
#include "scenes/rooms/bathroom/shower.h"

namespace kibu {

static const ComponentType<Bathroom_BathController> kBath{"Bathroom_BathController"};

void Bathroom_BathController::Describe(Fields& f) {
    f("_shower", _shower)("_duck", _duck)("_bubbleController", _bubbleController);
}

void Bathroom_BathController::Init(Ref<Bathroom_Character> character) {
    _character = character;
    // Connected before the shower's `Init`, so the character can already hear of any flow reported
    // from there on.
    _shower->OnShower_WaterFlows = {_character, &Bathroom_Character::Shower};
    _shower->Init();
    _duck->Init();
    _bubbleController->Init();
}

}  // namespace kibu
