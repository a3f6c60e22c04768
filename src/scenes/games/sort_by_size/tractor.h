// The whole train: it couples its parts, drives in from the left and leaves to the right.
#pragma once

#include <vector>

#include "scenes/games/sort_by_size/trailer.h"

namespace kibu {

class ObjectAnimation;

/// Its origin is its left edge.
class Game3_Tractor final : public Component {
public:
    using actionTractor = Callback<>;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Couples the trailers in a random order, and parks out of sight.
    void Init();
    void Show(actionTractor onActionComplete);
    void Hide(actionTractor onActionComplete);
    /// That trailer pulses and no other; it may be absent.
    void Select(const Ref<Game3_TailerMain>& trailer);

    /// The trailer that the copy is over, whatever its size.
    Ref<Game3_TailerMain> GetIntesectTrailer(const Game3_Object& obj) const;
    /// The trailer that the copy is over, if it belongs there.
    Ref<Game3_TailerMain> GetObjectTrailer(const Game3_Object& obj) const;

private:
    void Couple();
    void OnDrive_Start(ObjectAnimation&);
    void OnShow_Complete(ObjectAnimation&);
    void OnHide_Complete(ObjectAnimation&);
    void Halt();
    void OnAnimationEngine_Update();

    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<ObjectSize> _objectSize;
    std::vector<Ref<Game3_TailerMain>> _trailers;  // the head first
    actionTractor _onActionStart;
    actionTractor _onActionComplete;
    float _prevPosX = 0;
};

}  // namespace kibu
