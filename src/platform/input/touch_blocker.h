// Keeps the touches that begin on its object's collider from the game.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

/// It blocks while it and the collider are enabled, as seen through the camera of its layer.
class TouchBlocker final : public Component {
public:
    /// `point` is in screen pixels.
    static bool AnyCovers(Vec2 point);
};

}  // namespace kibu
