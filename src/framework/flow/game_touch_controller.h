// The root of a level as a receiver of every touch on the screen.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class GameTouchController : public Component, public ITouchController {
public:
    void Describe(Fields& f) override { f.Own("_transform", _transform); }

    /// Registers with the touch hub and calls `GameTouchInit`. It runs by itself on the first frame.
    void Start();
    virtual void GameTouchInit() {}

    /// The level's root.
    Ref<SceneObject> _transform;

protected:
    // An override of these calls them too.
    void OnFirstFrame() override { Start(); }
    void OnDestroy() override;
};

}  // namespace kibu
