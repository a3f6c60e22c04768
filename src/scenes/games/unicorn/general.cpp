/*
 * Runs one game from start to result by steering two motions, the wheel and the straight scenery.
 * The scene's start asks both for a speed-up, and the clock or a fall asks both to coast to a
 * stop. The wheel's report that it has come to rest then hides the counters and shows the result.
 */
#include "scenes/games/unicorn/general.h"

#include "framework/animation/paralax.h"
#include "scenes/games/unicorn/character.h"
#include "scenes/games/unicorn/wheel.h"

namespace kibu {

static const ComponentType<Game6_General> kGeneral{"Game6_General"};

namespace {

constexpr float kWheelSpeed = 6;       // degrees a second
constexpr float kTopScenerySpeed = 1;  // units a second
constexpr float kSpeedUpTime = 60;
constexpr float kCoastTime = 1;

}  // namespace

void Game6_General::Describe(Fields& f) {
    Common_TimedGame::Describe(f);
    f("_radialParalax", _radialParalax)("_paralaxController", _paralaxController)("_character", _character);
}

void Game6_General::Init() {
    Common_TimedGame::Init();
    _paralaxController->Init();
    _radialParalax->OnParalaxController_SetSpeedComplete = {
        this, &Game6_General::OnParalaxController_SetSpeedComplete};
    _radialParalax->Init(kWheelSpeed);
    _character->OnCharacter_FallStart = {this, &Game6_General::OnCharacter_FallStart};
    _character->OnCharacter_FallComplete = {this, &Game6_General::OnCharacter_FallComplete};
    _character->Init();
}

void Game6_General::OnSceneStart() {
    Common_TimedGame::OnSceneStart();
    // The wheel turns at this speed already, but takes a request to stop only after one for another speed.
    _radialParalax->SetSpeed(kSpeedUpTime, kWheelSpeed, EaseType::easeInSine);
    // The target comes first here and the time second, the reverse of the wheel's `SetSpeed`.
    _paralaxController->SetSpeed(kTopScenerySpeed, kSpeedUpTime, 0, EaseType::easeInSine);
}

void Game6_General::OnTimer_TimeOut() {
    CoastToAStop();
    _character->SetTimeout();
}

void Game6_General::OnCharacter_FallStart() {
    StopClock();
    CoastToAStop();
}

// On a second call the wheel ignores the request, as its target is already 0, so its stop does not
// start over.
void Game6_General::CoastToAStop() {
    _radialParalax->SetSpeed(kCoastTime, 0, EaseType::easeOutSine);
    _paralaxController->SetSpeed(0, kCoastTime, 0, EaseType::easeOutSine);
}

void Game6_General::OnParalaxController_SetSpeedComplete() {
    // The wheel also reports the end of its speed-up request, at 6 degrees a second, and that must
    // not end the game.
    if (_radialParalax->Speed() == 0) {
        HideCounters();
        OnGameOver();
    }
}

}  // namespace kibu
