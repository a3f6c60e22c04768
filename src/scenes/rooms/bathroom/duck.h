// The toy duck: it swims to and fro without end, and wobbles and quacks when tapped.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class Shake_Position;
class Shake_Rotation;

/// Its picture faces left.
class Bathroom_Bath_Duck final : public Component, public ITouchObject_Down {
public:
    void Describe(Fields& f) override;
    void Init();

    void OnTouch_Down(TouchObject&, Touches) override;

private:
    void SetMove();
    void OnMove_Start();
    void OnMove_Complete() { SetMove(); }
    void OnTouchDown_Update(float t);
    void OnTouchDown_Complete();
    void SetScaleX(float x) { _transform->SetLocalScaleXY({x, _transform->LocalScale().y}); }

    Ref<SceneObject> _transform;
    Ref<TouchObject> _touchObject;
    Ref<Shake_Position> _shakPosition;
    Ref<Shake_Rotation> _shakRotation;
    /// Ranges: units a second, and seconds of rest before each swim.
    Vec2 _moveSpeed;
    Vec2 _moveDelay;
    /// Local.
    float _leftPosX = 0;
    float _rightPosX = 0;
    /// It is wobbling.
    bool _isTouchDown = false;
};

}  // namespace kibu
