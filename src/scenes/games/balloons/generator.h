// Lets balloons go, one after another, and reports when the last one is gone.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class Balloons_Balloon;
class ObjectPool;

class Balloons_Balloons final : public Component {
public:
    using actionBalloons = Callback<>;

    /// After `SetComplete`, when no balloon and no burst is left.
    actionBalloons OnBalloons_Complete;
    /// A balloon was popped.
    actionBalloons OnBalloons_TouchDown;

    void Describe(Fields& f) override;

    void Init() {}
    void Play();
    void Create();
    /// Closes the gaps in depth between the balloons in play, and gives a z in front of them all.
    float GetZ();
    /// No more balloons come; those in the air fly on.
    void SetComplete();
    void CheckComplete() const;

private:
    Routine OnGeneration_Loop();
    void OnBalloon_TouchDown(Balloons_Balloon&) { OnBalloons_TouchDown(); }
    void OnBalloon_Complete(Balloons_Balloon& balloon);

    /// Its z is that of the rearmost balloon.
    Ref<SceneObject> _transform;
    Ref<ObjectPool> _objectPool;
    bool _isComplete = false;
    /// From one balloon to the next in front.
    float zsteep = -0.1f;
    /// In play: flying or bursting.
    std::vector<Ref<Balloons_Balloon>> _balloons;
    RoutineHandle _generation;
};

}  // namespace kibu
