/*
 * Remembers where the toy stands, hides the tutorial hand when the toy is touched, and on release
 * reports it and sends it home.
 */
#include "scenes/rooms/gameroom/toy.h"

#include "framework/animation/object_position.h"
#include "framework/flow/game_main_class.h"
#include "framework/touch/touch_controller.h"
#include "framework/touch/touch_object.h"

namespace kibu {

static const ComponentType<Gameroom_Toy> kToy{"Gameroom_Toy"};

void Gameroom_Toy::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_tutorialPoint", _tutorialPoint);
    f.Own("_touchObject", _touchObject).Own("_objectPosition", _objectPosition)("_toyType", _toyType);
}

void Gameroom_Toy::Init() {
    _objectPosition->Init();
    TouchController::instance->AddObject(_touchObject);
    // Read after ObjectPosition's Init, so that any move made there belongs to the home place.
    _startPos = _transform->Position();
}

void Gameroom_Toy::OnTouch_Down(TouchObject&, Touches) { GameMainClass::instance->TutorialHide(); }

void Gameroom_Toy::OnTouch_UpUniversal(TouchObject&, Touches) {
    OnToy_TouchUp(*this);
    // By now the report has taken the toy off the floor, so it goes home unseen.
    _transform->SetPosition(_startPos);
}

}  // namespace kibu
