/*
 * Runs a round by setting one scroll speed and listening to the rocket. Init hooks up the rocket's
 * callbacks before anything can raise them. The scene start shows the rocket and begins the climb
 * to `_speedMax`; the clock waits until the rocket has arrived, and the result until it has flown
 * off. A hit replaces the climb with a stall, and a routine then brings the speed back.
 */
#include "scenes/games/space/general.h"

#include <algorithm>

#include "framework/animation/paralax.h"
#include "scenes/games/space/rocket.h"
#include "scenes/games/space/rocket_fire.h"

namespace kibu {

static const ComponentType<Game8_General> kGeneral{"Game8_General"};

namespace {

/// The first climb is timed as if it set out from this speed.
constexpr float kNominalSpeed = 1;

// Seconds.
constexpr float kClimbDelay = 1;
constexpr float kFlameOutTime = 0.5f;
constexpr float kStallTime = 2;
constexpr float kRecoveryTime = 2;

}  // namespace

void Game8_General::Describe(Fields& f) {
    Common_TimedGame::Describe(f);
    f("_paralaxController", _paralaxController)("_rocket", _rocket);
    f("_speedMin", _speedMin)("_speedMax", _speedMax);
    f("_speedIncrease", _speedIncrease)("_speedDecrease", _speedDecrease);
}

void Game8_General::Init() {
    Common_TimedGame::Init();
    _rocket->OnRocket_AsteroidCollision = {this, &Game8_General::OnRocket_AsteroidCollision};
    _rocket->OnRocket_ShowComplete = {this, &Game8_General::OnRocket_ShowComplete};
    _rocket->OnRocket_HideComplete = {this, &Game8_General::OnRocket_HideComplete};
    _rocket->Init();
    _paralaxController->Init();
}

void Game8_General::OnSceneStart() {
    Common_TimedGame::OnSceneStart();
    _rocket->Show();
    _paralaxController->SetSpeed(_speedMax, GetTime(kNominalSpeed, _speedMax), kClimbDelay,
                                 EaseType::easeInSine);
}

// Distance over rate, with the target clamped first: by the default fields, 1 to 2.5 takes 1.5 /
// 0.025 = 60 seconds. Neither rate may be zero.
float Game8_General::GetTime(float speedFrom, float speedTo) const {
    const float rate = speedTo >= speedFrom ? _speedIncrease : _speedDecrease;
    return std::abs(std::clamp(speedTo, _speedMin, _speedMax) - speedFrom) / rate;
}

void Game8_General::OnRocket_AsteroidCollision() {
    // A second hit may land while the speed is still low. After hits at 2 and then at 0.4, the
    // recovery still aims for 2.
    _prevSpeed = std::max(_prevSpeed, _paralaxController->CurSpeed());
    _paralaxController->SetSpeed(0, kStallTime, 0, EaseType::easeOutSine);
    _rocket->Fire()->Hide(kFlameOutTime);
    Restart(_recovery, OnSpeedIncrease(kStallTime));
}

Routine Game8_General::OnSpeedIncrease(float delay) {
    co_await Seconds(delay);
    _rocket->Fire()->Show(kRecoveryTime);
    _paralaxController->SetSpeed(_prevSpeed, kRecoveryTime, 0, EaseType::easeInOutSine);
    co_await Seconds(kRecoveryTime);
    // The climb's length depends on where the recovery ended: from 2 to 2.5 it is 20 seconds by
    // default.
    _paralaxController->SetSpeed(_speedMax, GetTime(_paralaxController->CurSpeed(), _speedMax), 0,
                                 EaseType::easeOutSine);
}

void Game8_General::OnTimer_TimeOut() {
    HideCounters();
    _rocket->SetTimeOut();
}

}  // namespace kibu
