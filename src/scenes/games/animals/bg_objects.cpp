#include "scenes/games/animals/bg_objects.h"

#include "framework/animation/shake.h"

namespace kibu {

static const ComponentType<Game5_BgObjects> kGame5_BgObjects{"Game5_BgObjects"};

void Game5_BgObjects::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    f("_timeRange", _timeRange)("_amplitudeRange", _amplitudeRange)("_shakeMain", _shakeMain);
}

}  // namespace kibu
