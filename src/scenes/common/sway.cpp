/*
 * Draws a fresh time and amplitude on each call, so objects given the same ranges need not sway
 * alike; without a shake nothing happens.
 */
#include "scenes/common/sway.h"

#include "framework/animation/helper.h"
#include "framework/animation/shake.h"

namespace kibu {

void Sway(const Ref<Shake_Main>& shake, Vec2 timeRange, Vec2 amplitudeRange) {
    if (!shake) {
        return;
    }
    const float time = Random::Float(timeRange);
    const float amplitude = Random::Float(amplitudeRange);
    shake->Play({"time", time, "amplitude", amplitude * static_cast<float>(Helper::GetSignRnd())});
}

}  // namespace kibu
