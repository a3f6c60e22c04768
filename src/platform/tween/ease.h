// The easing table, shared by tweens, skeleton keys and the game.
#pragma once

#include "platform/base/enum_names.h"

namespace kibu {

// The values are positions in the table of functions in ease.cpp, so a member added or moved here
// needs the same change there, as well as a name in EnumMembers and a matching kEaseTypeCount. For
// example, easeOutCubic is 4 and picks the fifth entry, Out<Cubic>.
enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    // This and spring have no in, out and in-out forms, so the pattern of three shifts here:
    // easeInBounce is 23, not a multiple of 3.
    linear,
    // Passes the target and comes back: about 1.08 at 0.6, then exactly 1 at the end.
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    // Goes below 0 first, so a value moves away from its target before it approaches; easeOutBack
    // mirrors this by passing 1.
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic
};

// The argument's value is unused; its type alone selects this overload. The span refers to a
// static array, so it stays valid after the return.
inline std::span<const EnumEntry> EnumMembers(EaseType) {
    using enum EaseType;
    static constexpr EnumEntry kNames[]{{"easeInQuad", easeInQuad},
                                        {"easeOutQuad", easeOutQuad},
                                        {"easeInOutQuad", easeInOutQuad},
                                        {"easeInCubic", easeInCubic},
                                        {"easeOutCubic", easeOutCubic},
                                        {"easeInOutCubic", easeInOutCubic},
                                        {"easeInQuart", easeInQuart},
                                        {"easeOutQuart", easeOutQuart},
                                        {"easeInOutQuart", easeInOutQuart},
                                        {"easeInQuint", easeInQuint},
                                        {"easeOutQuint", easeOutQuint},
                                        {"easeInOutQuint", easeInOutQuint},
                                        {"easeInSine", easeInSine},
                                        {"easeOutSine", easeOutSine},
                                        {"easeInOutSine", easeInOutSine},
                                        {"easeInExpo", easeInExpo},
                                        {"easeOutExpo", easeOutExpo},
                                        {"easeInOutExpo", easeInOutExpo},
                                        {"easeInCirc", easeInCirc},
                                        {"easeOutCirc", easeOutCirc},
                                        {"easeInOutCirc", easeInOutCirc},
                                        {"linear", linear},
                                        {"spring", spring},
                                        {"easeInBounce", easeInBounce},
                                        {"easeOutBounce", easeOutBounce},
                                        {"easeInOutBounce", easeInOutBounce},
                                        {"easeInBack", easeInBack},
                                        {"easeOutBack", easeOutBack},
                                        {"easeInOutBack", easeInOutBack},
                                        {"easeInElastic", easeInElastic},
                                        {"easeOutElastic", easeOutElastic},
                                        {"easeInOutElastic", easeInOutElastic}};
    return kNames;
}

// Sizes the function table. Too small a count does not compile, but too large a one fills the rest
// with null pointers, which Ease would call because it tests just the index.
inline constexpr int kEaseTypeCount = 32;

/// The share of the way that is done at `t`, normally from 0 to 1. A value that is no `EaseType` gives 0.
float Ease(EaseType type, float t);

}  // namespace kibu
