// The ostrich as the level sees it: it runs on the spot until the time is up, and then runs off.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class ObjectAnimation;
class Runner_Character_Mover;

class Runner_Character final : public Component {
public:
    using actionCharacter = Callback<>;

    /// It has left the view.
    actionCharacter OnCharacter_LevelComplete;

    void Describe(Fields& f) override;

    void Init();
    /// Takes no more taps, and leaves.
    void SetComplete();
    void SetFast(bool flag);

private:
    void OnHide_Complete(ObjectAnimation&);

    Ref<ObjectAnimation> _objectAnimation;
    Ref<Runner_Character_Mover> _mover;
};

}  // namespace kibu
