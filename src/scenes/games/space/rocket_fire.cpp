/*
 * Drives the flame and its sparks from one strength value. Init must run first, because it saves
 * the particle system's own rate, which OnValue_Update then scales.
 */
#include "scenes/games/space/rocket_fire.h"

#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Game8_RocketFire> kRocketFire{"Game8_RocketFire"};

void Game8_RocketFire::Describe(Fields& f) {
    f.Own("_transform", _transform)("_spriteRenderer", _spriteRenderer)("_particleSystem", _particleSystem);
}

void Game8_RocketFire::Init() {
    _curValue = 1;
    _emissionCount = _particleSystem->rate;
}

// Setting out from `_curValue` avoids a jump when Show interrupts Hide: a flame that has sunk to
// 0.4 grows again from 0.4.
void Game8_RocketFire::SetValue(float time, float to) {
    Tween::Stop(Object());
    Tween::Value(Object(), _curValue, to, {this, &Game8_RocketFire::OnValue_Update},
                 {.time = time, .ease = EaseType::easeInOutSine});
}

void Game8_RocketFire::OnValue_Update(float t) {
    _curValue = t;
    const float strength = Clamp01(t);
    _particleSystem->rate = strength * _emissionCount;
    _spriteRenderer->SetAlpha(strength);
    _transform->SetLocalScaleXY({_transform->LocalScale().x, strength});
}

}  // namespace kibu
