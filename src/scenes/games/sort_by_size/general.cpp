/*
 * Ties the clock to the field: the arrival of the tractor starts the clock, the clock's time-out
 * ends play on the field, and the field's two closing callbacks hide the counters and then show
 * the result.
 */
#include "scenes/games/sort_by_size/general.h"

#include "scenes/games/sort_by_size/field_controller.h"

namespace kibu {

static const ComponentType<Game3_General> kGeneral{"Game3_General"};

void Game3_General::Describe(Fields& f) {
    Common_TimedGame::Describe(f);
    f("_fieldController", _fieldController);
}

void Game3_General::Init() {
    Common_TimedGame::Init();
    // These must be in place before `Play`, whose chain of events ends in them.
    _fieldController->OnFieldController_FailComplete = {this, &Game3_General::OnFieldController_FailComplete};
    _fieldController->OnFieldController_FailStart = {this, &Game3_General::OnFieldController_FailStart};
    _fieldController->OnFieldController_PlayStart = {this, &Game3_General::OnFieldController_PlayStart};
    _fieldController->Init();
}

void Game3_General::OnSceneStart() {
    Common_TimedGame::OnSceneStart();
    _fieldController->Play();
}

void Game3_General::OnTimer_TimeOut() { _fieldController->SetTimeOut(); }

}  // namespace kibu
