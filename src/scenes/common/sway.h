// The idle sway of things that should not all move in step.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/handle.h"

namespace kibu {

class Shake_Main;

/// Starts the shake, if there is one, with a time and an amplitude from these ranges, to a random side.
void Sway(const Ref<Shake_Main>& shake, Vec2 timeRange, Vec2 amplitudeRange);

}  // namespace kibu
