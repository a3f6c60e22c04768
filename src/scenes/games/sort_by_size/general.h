// Sort by size: each copy of a picture goes onto the trailer of its size, against the clock.
#pragma once

#include "scenes/common/timed_game.h"

namespace kibu {

class Game3_FieldController;

class Game3_General final : public Common_TimedGame {
public:
    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override;
    void OnTimer_TimeOut() override;
    void OnFieldController_PlayStart() { StartClock(); }
    void OnFieldController_FailStart() { HideCounters(); }
    void OnFieldController_FailComplete() { ShowResult(); }

    Ref<Game3_FieldController> _fieldController;
};

}  // namespace kibu
