// The unicorn game: a run along a rainbow that ends with the clock, or with a fall through a gap.
#pragma once

#include "scenes/common/timed_game.h"

namespace kibu {

class Game6_Character;
class Game6_PadialParalax_Controller;
class ParalaxController;

class Game6_General final : public Common_TimedGame {
public:
    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override;
    void OnTimer_ShowComplete() override { StartClock(); }
    void OnTimer_TimeOut() override;
    void OnCharacter_FallStart();
    void OnCharacter_FallComplete() {}
    void CoastToAStop();
    void OnParalaxController_SetSpeedComplete();
    void OnGameOver() { ShowResult(); }

    Ref<Game6_PadialParalax_Controller> _radialParalax;
    Ref<ParalaxController> _paralaxController;
    Ref<Game6_Character> _character;
};

}  // namespace kibu
