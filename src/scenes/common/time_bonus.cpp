/*
 * Counts successes down to the next bonus; without Init first, the very first success would
 * already earn one.
 */
#include "scenes/common/time_bonus.h"

#include "framework/widgets/timer.h"
#include "platform/scene/random.h"

namespace kibu {

void TimeBonus::Init() { _addTimeLeft = Random::Int(_addtimeRange); }

void TimeBonus::Count(Vec3 position) {
    if (--_addTimeLeft <= 0) {
        UICounter_Timer::instance->Add(position, nullptr);
        Init();
    }
}

}  // namespace kibu
