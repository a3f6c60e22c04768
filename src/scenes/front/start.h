// The hub: the nursery, from which the four rooms and the game selection are reached.
#pragma once

#include "framework/flow/game_main_class.h"
#include "scenes/front/start_character.h"

namespace kibu {

class Start_General final : public GameMainClass {
public:
    void Describe(Fields& f) override;

private:
    void Init() override { _character->Init(); }
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::menu); }
    void OnButtonGeneral_Click(ButtonGeneral& button) override;

    Ref<Start_Character> _character;
};

}  // namespace kibu
