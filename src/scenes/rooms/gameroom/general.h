// The game room: the baby plays with whichever toy the child lets go of.
#pragma once

#include <vector>

#include "framework/flow/game_main_class.h"

namespace kibu {

class Gameroom_Character;
class Gameroom_Toy;

class Gameroom_General final : public GameMainClass {
public:
    Ref<Gameroom_Character> _character;
    std::vector<Ref<Gameroom_Toy>> _toys;

    void Describe(Fields& f) override;

    /// Takes that toy off the floor and gives it to the baby. With none, every toy is back in its place.
    void PlayToy(Ref<Gameroom_Toy> toy);

private:
    void Init() override;
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::gameroom); }

    void OnToy_TouchUp(Gameroom_Toy& toy);
    void OnCharacter_PlayComplete();
};

}  // namespace kibu
