/*
 * Brings up the parts of the bedroom and sets the delay of the tutorial hand.
 */
#include "scenes/rooms/bedroom/general.h"

#include "framework/widgets/tutorial_controller.h"
#include "scenes/rooms/bedroom/bed.h"
#include "scenes/rooms/bedroom/bg.h"
#include "scenes/rooms/bedroom/character.h"
#include "scenes/rooms/bedroom/table.h"

namespace kibu {

static const ComponentType<Bedroom_General> kGeneral{"Bedroom_General"};

void Bedroom_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_bg", _bg)("_character", _character)("_table", _table)("_bed", _bed);
}

void Bedroom_General::Init() {
    // Goes first, because it hooks its callbacks into the table and the bed before these begin to
    // take touches.
    _character->Init(*this);
    _bg->Init();
    _table->Init();
    _bed->Init();
}

void Bedroom_General::TutorialInit() {
    constexpr float kHandDelay = 2;  // seconds
    // Without a tutorial controller in the scene there is no hand to set up.
    if (TutorialController::instance) {
        TutorialController::instance->Init(kHandDelay);
    }
}

}  // namespace kibu
