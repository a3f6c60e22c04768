/*
 * Sets up the room by giving the tools and the bath the baby they work with.
 */
#include "scenes/rooms/bathroom/general.h"

#include "scenes/rooms/bathroom/bath.h"
#include "scenes/rooms/bathroom/character.h"
#include "scenes/rooms/bathroom/tools.h"

namespace kibu {

static const ComponentType<Bathroom_General> kGeneral{"Bathroom_General"};

void Bathroom_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_toolsController", _toolsController)("_bathController", _bathController)("_character", _character);
}

// She comes first: the sponge already reads her _foamController during the tools' Init.
void Bathroom_General::Init() {
    _character->Init();
    _toolsController->Init(_character);
    _bathController->Init(_character);
}

}  // namespace kibu
