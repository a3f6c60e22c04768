/*
 * Registers the component type; its behaviour comes from the swaying base class.
 */
#include "scenes/games/animals/bg_objects.h"

namespace kibu {

static const ComponentType<Game5_BgObjects> kGame5_BgObjects{"Game5_BgObjects"};

}  // namespace kibu
