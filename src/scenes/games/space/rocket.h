// The rocket: it follows a finger's movement up and down, anywhere on the screen, and takes what it meets.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/physics/physics.h"

namespace kibu {

class Game8_RocketFire;
class ObjectAnimation;

class Game8_Rocket final : public Component, public ITouchController, public ITriggerReceiver {
public:
    using actionRocket = Callback<>;

    actionRocket OnRocket_ShowComplete;
    actionRocket OnRocket_HideComplete;
    actionRocket OnRocket_AsteroidCollision;

    void Describe(Fields& f) override;

    void Init();
    /// Flies in from the left; it can be steered once it has arrived.
    void Show();
    /// Flies off to the right, and takes nothing more.
    void SetTimeOut();
    Ref<Game8_RocketFire> Fire() const { return _fire; }

    static bool CheckFingerId(int fid, Touches touches);

    void OnTouchSimple_Down(Touches touches, int objectDownCount) override;
    void OnTouchSimple_Up(Touches touches, int objectUpCount, int objectUpOutsideCount) override;
    void OnTouchSimple_DownUpdate(Touches touches, int objectMoveCount, int objectTouchDownCount,
                                  EVENT_SENDING_POSITION evendSendingPosition) override;
    void OnTriggerEnter(Collider& other) override;

private:
    static constexpr int kNoFinger = -1;

    void OnDestroy() override { LeaveTouchHub(); }
    void OnShow_Complete(ObjectAnimation&);
    void OnHide_Complete(ObjectAnimation&) { OnRocket_HideComplete(); }
    void LeaveTouchHub();

    Ref<SceneObject> _transform;
    Ref<Game8_RocketFire> _fire;
    Ref<Collider> _collider2D;
    Ref<ObjectAnimation> _objectAnimation;
    int _touchFingerId = kNoFinger;
};

}  // namespace kibu
