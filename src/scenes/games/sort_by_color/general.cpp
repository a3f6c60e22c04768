/*
 * Connects the room to the clock and the result. The room starts with the scene, and its callback
 * sets the clock going. When the time is out the room is merely told so; the counters go and the
 * result appears once it reports that play is complete.
 */
#include "scenes/games/sort_by_color/general.h"

#include "scenes/common/bg_object.h"
#include "scenes/games/sort_by_color/room_controller.h"

namespace kibu {

static const ComponentType<Game4_General> kGeneral{"Game4_General"};

void Game4_General::Describe(Fields& f) {
    Common_TimedGame::Describe(f);
    f("_roomController", _roomController)("_bgObjects", _bgObjects);
}

void Game4_General::Init() {
    Common_TimedGame::Init();
    // Nothing the room reports reaches the game until these three are set, so they come before its
    // Init and Play.
    _roomController->OnRoomController_PlayStart = {this, &Game4_General::OnRoomController_PlayStart};
    _roomController->OnRoomController_PlayComplete = {this, &Game4_General::OnRoomController_PlayComplete};
    _roomController->OnRoomController_LateScore = {this, &Game4_General::OnRoomController_LateScore};
    _roomController->Init();
    for (const auto& decoration : _bgObjects) {
        decoration->Init();
    }
}

void Game4_General::OnSceneStart() {
    Common_TimedGame::OnSceneStart();
    _roomController->Play();
}

void Game4_General::OnTimer_TimeOut() { _roomController->SetTimeOut(); }

void Game4_General::OnRoomController_PlayComplete() {
    HideCounters();
    ShowResult();
}

}  // namespace kibu
