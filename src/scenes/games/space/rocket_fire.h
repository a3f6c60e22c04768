// The rocket's exhaust: a flame and its sparks, which die down and come back together.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class ParticleSystem;
class SpriteRenderer;

class Game8_RocketFire final : public Component {
public:
    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    void Init();
    /// Goes to the strength `to`, from 0 to 1, in `time` seconds.
    void SetValue(float time, float to);
    void Show(float time) { SetValue(time, 1); }
    void Hide(float time) { SetValue(time, 0); }

private:
    void OnValue_Update(float t);

    /// It sits at the nozzle, and its y scale is the flame's length.
    Ref<SceneObject> _transform;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ParticleSystem> _particleSystem;
    float _curValue = 0;
    float _emissionCount = 0;  // sparks a second at full strength
};

}  // namespace kibu
