// The bed, and the coverlet that a swipe pulls up over the baby.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class ObjectPosition;

class Bedroom_Bed_Coverlet final : public Component, public ITouchObject_Down, public ITouchObject_Swipe {
public:
    using actionBedCoverlet = Callback<bool>;

    /// It has come to rest; true when it covers her.
    actionBedCoverlet OnBedCoverlet_Complete;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    void Init();
    void Cover();
    void Uncover();

    void OnTouch_Swipe(TouchObject&, SWIPE_DIRECTION direction) override;

private:
    void SlideTo(float localY, Callback<> onComplete);
    void OnCoverlet_CoverComplete();
    void OnCoverlet_UncoverComplete() { OnBedCoverlet_Complete(false); }

    Ref<SceneObject> _transform;
    Ref<TouchObject> _touchObject;
    Vec3 _startLocalPos;
};

class Bedroom_Bed final : public Component {
public:
    Ref<ObjectPosition> _objectPosition;
    Ref<Bedroom_Bed_Coverlet> _coverlet;

    void Describe(Fields& f) override;
    void Init();
};

}  // namespace kibu
