/*
 * Gives the baby the toy that was let go, and puts the toys back when she has finished; the games
 * toy also leads on to the game selection.
 */
#include "scenes/rooms/gameroom/general.h"

#include "scenes/rooms/gameroom/character.h"
#include "scenes/rooms/gameroom/toy.h"

namespace kibu {

static const ComponentType<Gameroom_General> kGeneral{"Gameroom_General"};

void Gameroom_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_character", _character)("_toys", _toys);
}

void Gameroom_General::Init() {
    _character->OnCharacter_PlayComplete = {this, &Gameroom_General::OnCharacter_PlayComplete};
    _character->Init();
    for (const Ref<Gameroom_Toy>& toy : _toys) {
        toy->OnToy_TouchUp = {this, &Gameroom_General::OnToy_TouchUp};
        toy->Init();
    }
}

void Gameroom_General::PlayToy(Ref<Gameroom_Toy> toy) {
    for (const Ref<Gameroom_Toy>& each : _toys) {
        // Given the drum, this hides the drum and brings back a ball taken earlier. With a null
        // toy the comparison holds for each one, so they all show.
        each->Object().SetActive(each != toy);
    }
    if (toy) {
        _character->PlayToy(toy->_toyType);
    }
}

void Gameroom_General::OnToy_TouchUp(Gameroom_Toy& toy) {
    PlayToy(&toy);
    if (toy._toyType == TOY_TYPE::games) {
        // SetLevelNext takes no argument, so the target is stored first.
        _levelNext = LEVEL_TYPE::GameSelect;
        SetLevelNext();
    }
}

void Gameroom_General::OnCharacter_PlayComplete() { PlayToy(nullptr); }

}  // namespace kibu
