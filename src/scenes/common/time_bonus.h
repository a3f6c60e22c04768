// Counts a game's successes, and gives the clock a bonus after every 10th to 19th.
#pragma once

#include "platform/scene/fields.h"

namespace kibu {

/// A member of the component that hears of the successes, which passes its `Describe` on to it.
class TimeBonus {
public:
    void Describe(Fields& f) { f("_addtimeRange", _addtimeRange); }

    /// Draws how many successes the next bonus takes.
    void Init();
    /// One success. If it earns the bonus, the bubble rises from that world position.
    void Count(Vec3 position);

private:
    IntVec2 _addtimeRange{10, 20};  // without its upper end
    int _addTimeLeft = 0;
};

}  // namespace kibu
