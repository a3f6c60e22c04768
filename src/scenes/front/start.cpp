#include "scenes/front/start.h"

#include "framework/widgets/button.h"

namespace kibu {

static const ComponentType<Start_General> kStart_General{"Start_General"};

void Start_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_character", _character);
}

void Start_General::OnButtonGeneral_Click(ButtonGeneral& button) {
    if (button.Name() == "BtnBack") {
        return;  // the base class is already leaving
    }
    // The list of levels tells which room each door opens.
    if (const LevelInfo* level = FindLevelBehind(LEVEL_TYPE::Start, button.Name())) {
        _levelNext = level->id;
    }
    SetLevelNext();
}

}  // namespace kibu
