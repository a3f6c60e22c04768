// Sort by colour: toys go into the box of their colour, against the clock.
#pragma once

#include <vector>

#include "scenes/common/timed_game.h"

namespace kibu {

class Common_BgObject;
class Game4_RoomController;

class Game4_General final : public Common_TimedGame {
public:
    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override;
    void OnTimer_TimeOut() override;
    void OnRoomController_PlayStart() { StartClock(); }
    void OnRoomController_PlayComplete();
    void OnRoomController_LateScore() { ShowResult(); }

    Ref<Game4_RoomController> _roomController;
    std::vector<Ref<Common_BgObject>> _bgObjects;
};

}  // namespace kibu
