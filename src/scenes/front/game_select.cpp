#include "scenes/front/game_select.h"

namespace kibu {

static const ComponentType<GameSelect_General> kGameSelect_General{"GameSelect_General"};

void GameSelect_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_buttons", _buttons);
}

void GameSelect_General::OnButtonGeneral_Click(ButtonGeneral& button) {
    for (const GameSelect_ButtonLevel& entry : _buttons) {
        if (entry._button.Get() == &button) {
            _levelToLoad = entry._levelType;
            OnSceneChange();
            return;
        }
    }
    // A window that the template does not pair with a game opens the one of the list of levels.
    if (const LevelInfo* level = FindLevelBehind(LEVEL_TYPE::GameSelect, button.Name())) {
        _levelToLoad = level->id;
        OnSceneChange();
    }
}

}  // namespace kibu
