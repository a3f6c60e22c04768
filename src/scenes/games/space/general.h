// The space game: a rocket gathers stars at a speed that slowly grows, and stalls when it meets an asteroid.
#pragma once

#include "scenes/common/timed_game.h"

namespace kibu {

class Game8_Rocket;
class ParalaxController;

class Game8_General final : public Common_TimedGame {
public:
    void Describe(Fields& f) override;

    /// Seconds that the slow change from one speed to another takes.
    float GetTime(float speedFrom, float speedTo) const;

private:
    void Init() override;
    void OnSceneStart() override;
    void OnTimer_TimeOut() override;

    void OnRocket_ShowComplete() { StartClock(); }
    void OnRocket_HideComplete() { ShowResult(); }
    void OnRocket_AsteroidCollision();
    Routine OnSpeedIncrease(float delay);

    Ref<ParalaxController> _paralaxController;
    Ref<Game8_Rocket> _rocket;
    // Units a second.
    float _speedMin = 1;
    float _speedMax = 2.5f;
    // Their change in a second.
    float _speedIncrease = 0.025f;
    float _speedDecrease = 0.025f;
    /// The highest speed at which an asteroid was hit; a recovery returns to it.
    float _prevSpeed = 0;
    RoutineHandle _recovery;
};

}  // namespace kibu
