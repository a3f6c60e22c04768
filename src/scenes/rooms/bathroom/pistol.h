// The water pistol in the baby's hand, and the blobs of water that it squirts.
#pragma once

#include <vector>

#include "scenes/rooms/bathroom/poppable.h"

namespace kibu {

/// Swells at the muzzle, then falls out of sight.
class Bathroom_Character_PistolShot final : public Bathroom_Poppable {
public:
    void Describe(Fields& f) override;
    void Show(Ref<SceneObject> point);

private:
    SOUND_TYPE PopSound() const override { return SOUND_TYPE::bathroom_water_pop; }
    void OnShow_Complete();

    Ref<SceneObject> _scaleTransform;
    std::vector<SpritePtr> _sprites;
    float _showTime = 0.25f;  // seconds
    float _fallDelay = 0.2f;  // seconds
    float _fallSpeed = 1;     // units a second
};

class Bathroom_Character_Pistol final : public Component {
public:
    void Describe(Fields& f) override;

    void Play() { Restart(_firing, OnShot_Loop()); }
    void Stop() { _firing.Stop(); }

private:
    Routine OnShot_Loop();

    /// Shots stay its children while they fall, so it must not follow her hand.
    Ref<SceneObject> _shotPoint;
    Ref<ObjectPool> _objectPool;
    float _startDelay = 1;  // seconds
    float _loopDelay = 1;   // seconds
    RoutineHandle _firing;
};

}  // namespace kibu
