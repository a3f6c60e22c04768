/*
 * Blends two numbers by an ease, turns an angle the short way round and computes a decaying swing.
 */
#include "framework/animation/ease_function.h"

#include "platform/base/math.h"

namespace kibu {

float EaseFunction::GetValue(EaseType easeType, float start, float end, float value) {
    const int index = static_cast<int>(easeType);
    return index < 0 || index >= kEaseTypeCount ? 0 : LerpUnclamped(start, end, Ease(easeType, value));
}

float EaseFunction::clerp(float start, float end, float value) {
    constexpr float kTurn = 360;
    float way = end - start;
    // From 350 to 10 the way is -340, which becomes 20: value 1 then gives 370, not 10.
    if (std::abs(way) > kTurn / 2) {
        way -= std::copysign(kTurn, way);
    }
    return start + way * value;
}

float EaseFunction::punch(float amplitude, float value) {
    constexpr float kPeriod = 0.3f;
    // Without this the swing would end short of 0, since exp2(-10) is about 0.001.
    if (value == 0 || value == 1) {
        return 0;
    }
    return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kPeriod);
}

}  // namespace kibu
