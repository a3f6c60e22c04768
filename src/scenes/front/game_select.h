// The screen on which one of the mini-games is chosen.
#pragma once

#include <string>
#include <vector>

#include "framework/flow/game_main_class.h"
#include "framework/widgets/button.h"

namespace kibu {

struct GameSelect_ButtonLevel {
    void Describe(Fields& f) { f("_name", _name)("_button", _button)("_levelType", _levelType); }

    std::string _name;  // a label for whoever edits the list
    Ref<ButtonGeneral> _button;
    LEVEL_TYPE _levelType = LEVEL_TYPE::EXIT;
};

class GameSelect_General final : public GameMainClass {
public:
    void Describe(Fields& f) override;

private:
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::gameroom); }
    void OnButtonGeneral_Click(ButtonGeneral& button) override;

    /// The bar must list these buttons too: their clicks come through it.
    std::vector<GameSelect_ButtonLevel> _buttons;
};

}  // namespace kibu
