// Soap bubbles: they rise from the bath while a finger rubs the water.
#pragma once

#include <vector>

#include "scenes/rooms/bathroom/poppable.h"

namespace kibu {

class Shake_Position;
class Shake_Scale;

/// Fades in, wobbles and drifts up out of sight.
class Bathroom_Bath_Bubble final : public Bathroom_Poppable {
public:
    void Describe(Fields& f) override;
    void Show(Ref<SceneObject> point);

private:
    SOUND_TYPE PopSound() const override { return SOUND_TYPE::bathroom_bubble_pop; }
    void SetPool_Virtual() override;
    void OnColor_Update(float alpha) { _spriteRenderer->SetAlpha(alpha); }

    Ref<Shake_Position> _shakePosition;
    Ref<Shake_Scale> _shakeScale;
};

class Bathroom_Bath_BubbleController final : public Component,
                                             public ITouchObject_Down,
                                             public ITouchObject_Up,
                                             public ITouchObject_Update {
public:
    void Describe(Fields& f) override;
    void CheckFields() const override;
    void Init();

    void OnTouch_Down(TouchObject&, Touches) override;
    void OnTouch_DownStay_Update(TouchObject&, Touches touches) override;
    void OnTouch_UpUniversal(TouchObject&, Touches) override;

private:
    /// Every point is used once before any is used again.
    Ref<SceneObject> GetPoint();

    Ref<ObjectPool> _objectPool;
    Ref<TouchObject> _touchObject;
    /// Where bubbles appear.
    std::vector<Ref<SceneObject>> _points;
    /// The finger's travel since the last bubble, and the travel that one bubble takes.
    float _curDist = 0;
    float _needDist = 1;
    std::vector<Ref<SceneObject>> _pointsHistory;
};

}  // namespace kibu
