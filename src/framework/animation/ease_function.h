// Eases a value from a start to an end, for code that animates by itself.
#pragma once

#include "platform/tween/ease.h"

namespace kibu {

/// `value` normally runs from 0 to 1; only `linear` and `spring` clamp it.
class EaseFunction {
    template <EaseType Type>
    static float Eased(float start, float end, float value) {
        return GetValue(Type, start, end, value);
    }

public:
    /// 0 for a value that is no `EaseType`.
    static float GetValue(EaseType easeType, float start, float end, float value);

    // Each ease by its name: `EaseFunction::easeOutQuad(start, end, value)`.
    static constexpr auto easeInQuad = Eased<EaseType::easeInQuad>;
    static constexpr auto easeOutQuad = Eased<EaseType::easeOutQuad>;
    static constexpr auto easeInOutQuad = Eased<EaseType::easeInOutQuad>;
    static constexpr auto easeInCubic = Eased<EaseType::easeInCubic>;
    static constexpr auto easeOutCubic = Eased<EaseType::easeOutCubic>;
    static constexpr auto easeInOutCubic = Eased<EaseType::easeInOutCubic>;
    static constexpr auto easeInQuart = Eased<EaseType::easeInQuart>;
    static constexpr auto easeOutQuart = Eased<EaseType::easeOutQuart>;
    static constexpr auto easeInOutQuart = Eased<EaseType::easeInOutQuart>;
    static constexpr auto easeInQuint = Eased<EaseType::easeInQuint>;
    static constexpr auto easeOutQuint = Eased<EaseType::easeOutQuint>;
    static constexpr auto easeInOutQuint = Eased<EaseType::easeInOutQuint>;
    static constexpr auto easeInSine = Eased<EaseType::easeInSine>;
    static constexpr auto easeOutSine = Eased<EaseType::easeOutSine>;
    static constexpr auto easeInOutSine = Eased<EaseType::easeInOutSine>;
    static constexpr auto easeInExpo = Eased<EaseType::easeInExpo>;
    static constexpr auto easeOutExpo = Eased<EaseType::easeOutExpo>;
    static constexpr auto easeInOutExpo = Eased<EaseType::easeInOutExpo>;
    static constexpr auto easeInCirc = Eased<EaseType::easeInCirc>;
    static constexpr auto easeOutCirc = Eased<EaseType::easeOutCirc>;
    static constexpr auto easeInOutCirc = Eased<EaseType::easeInOutCirc>;
    static constexpr auto linear = Eased<EaseType::linear>;
    static constexpr auto spring = Eased<EaseType::spring>;
    static constexpr auto easeInBounce = Eased<EaseType::easeInBounce>;
    static constexpr auto easeOutBounce = Eased<EaseType::easeOutBounce>;
    static constexpr auto easeInOutBounce = Eased<EaseType::easeInOutBounce>;
    static constexpr auto easeInBack = Eased<EaseType::easeInBack>;
    static constexpr auto easeOutBack = Eased<EaseType::easeOutBack>;
    static constexpr auto easeInOutBack = Eased<EaseType::easeInOutBack>;
    static constexpr auto easeInElastic = Eased<EaseType::easeInElastic>;
    static constexpr auto easeOutElastic = Eased<EaseType::easeOutElastic>;
    static constexpr auto easeInOutElastic = Eased<EaseType::easeInOutElastic>;

    /// Between two angles in degrees, the short way round.
    static float clerp(float start, float end, float value);
    /// A swing about 0 that dies away.
    static float punch(float amplitude, float value);
};

}  // namespace kibu
