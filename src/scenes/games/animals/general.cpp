/*
 * Initialises each listed object through the common base class, whatever its kind, and shows the
 * button bar when the scene starts.
 */
#include "scenes/games/animals/general.h"

#include "framework/widgets/button_bar.h"
#include "scenes/common/bg_object.h"

namespace kibu {

static const ComponentType<Game5_General> kGame5_General{"Game5_General"};

void Game5_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_bgObjects", _bgObjects);
}

void Game5_General::Init() {
    for (const auto& bgObject : _bgObjects) {
        bgObject->Init();
    }
}

void Game5_General::OnSceneStart() { _gameButtonsClass->Show(); }

}  // namespace kibu
