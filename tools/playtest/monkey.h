// Random taps, drags and flicks, half of them on touchable things. It never confirms quitting.
#pragma once

#include <random>

#include "playtest/driver.h"

namespace kibu {

class Monkey {
public:
    enum class Range {
        anywhere,
        /// It keeps off all buttons and off the kit.
        inLevel
    };

    /// It has a generator of its own, so the game draws the same numbers with and without it.
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.options.seed) {}

    /// The last gesture is finished, even if that takes a little longer.
    void Play(float seconds, Range range = Range::anywhere);
    /// Where it would put a finger now; none when that place is out of its range.
    std::optional<Vec2> PickPoint(Range range) { return PickPoint(Driver::Touchables(), range); }

private:
    void Gesture(Range range);
    std::optional<Vec2> PickPoint(const std::vector<Touchable>& touchables, Range range);
    float Between(float from, float to);

    Driver& _driver;
    std::mt19937 _random;
};

}  // namespace kibu
