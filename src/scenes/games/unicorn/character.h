// The unicorn. It gallops on the spot, jumps at a tap, collects what it touches and falls through gaps.
#pragma once

#include <vector>

#include "framework/touch/receivers.h"
#include "platform/physics/physics.h"
#include "platform/tween/ease.h"

namespace kibu {

class Animator_Player;
class Game6_PadialParalax_LayerRainbow;
class ObjectSize;

class Game6_Character final : public Component, public ITouchController, public ITriggerReceiver {
public:
    using actionCharacter = Callback<>;

    // Neither is raised once the time is out.
    actionCharacter OnCharacter_FallStart;
    actionCharacter OnCharacter_FallComplete;

    void Describe(Fields& f) override;

    void Init();
    /// Only from the rainbow, and while there is time.
    void Jump();
    void Fall();
    /// Whether all of its feet are over one gap.
    bool CheckHole() const;
    void SetTimeout();

    void OnTouchSimple_Down(Touches, int objectDownCount) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnUpdate() override;
    void OnDestroy() override { StopListening(); }
    void StopListening();
    /// Goes to that world y in half the time of a jump.
    void SetPos(float y, EaseType easeType, Callback<> oncomplete, Callback<> onstart = nullptr);
    void OnJump_Update(float val);
    void OnJump_UpComplete();
    void OnJump_DownComplete();
    void OnFall_Start() const;
    void OnFall_Complete() const;
    Routine OnTimeout_Delay(float delay);

    Ref<SceneObject> _transform;
    Ref<ObjectSize> _objectSize;
    Ref<Animator_Player> _player;
    Ref<Game6_PadialParalax_LayerRainbow> _layerRainbow;
    std::vector<Ref<SceneObject>> _holeDetector;  // its feet
    float _jumpHeight = 0;
    float _jumpTime = 0;  // seconds, up and down
    Vec3 _startPos;
    bool _isJump = false;
    bool _isTimeOut = false;
    bool _isFall = false;
};

}  // namespace kibu
