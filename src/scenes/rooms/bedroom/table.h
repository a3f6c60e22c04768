// The bedside table and what stands on it: the music box and the night-light. Each takes one tap a visit.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace kibu {

class ObjectPosition;
class ParticleSystem;
class SpriteRenderer;

/// The lid of the music box; its origin is the hinge.
class Bedroom_Musicbox_Cover final : public Component {
public:
    using actionCover = Callback<>;

    void Describe(Fields& f) override { f.Own("_transform", _transform); }
    bool OwnsTweens() const override { return true; }

    void Init() { _startAngle = _transform->Angle(); }
    /// Turns to `z` degrees in the world.
    void SetAngle(float z, actionCover onComplete);

private:
    void OnAngle_Update(float z) { _transform->SetAngle(z); }
    void OnAngle_Complete();

    Ref<SceneObject> _transform;
    actionCover _onCompleteAction;
    float _startAngle = 0;
};

class Bedroom_Musicbox final : public Component, public ITouchObject_Down {
public:
    using actionMusicbox = Callback<bool>;

    /// The lid has come to rest; true when it is open and the box plays.
    actionMusicbox OnMusicbox_Play;

    void Describe(Fields& f) override;

    void Init();
    void SetOpen();
    void SetClose();

    void OnTouch_Down(TouchObject&, Touches) override;

private:
    void SetOn(bool isOn);

    Ref<TouchObject> _touchObject;
    Ref<Bedroom_Musicbox_Cover> _cover;
    /// The rising notes; optional.
    Ref<ParticleSystem> _particleSystem;
    Ref<SceneObject> _tutorialPoint;
    bool _isOn = false;
};

class Bedroom_Nightlight final : public Component, public ITouchObject_Down {
public:
    using actionNightlight = Callback<bool>;

    /// True when it was switched on.
    actionNightlight OnNightlight_Turn;

    void Describe(Fields& f) override;

    void Init();
    void TurnOn() { SetOn(true); }
    void TurnOff();

    void OnTouch_Down(TouchObject&, Touches) override;

private:
    void SetOn(bool isOn);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TouchObject> _touchObject;
    SpritePtr _spriteOff;
    SpritePtr _spriteOn;
    Ref<SceneObject> _tutorialPoint;
    bool _isOn = true;
};

class Bedroom_Table final : public Component {
public:
    Ref<ObjectPosition> _objectPosition;
    Ref<Bedroom_Musicbox> _musicbox;
    Ref<Bedroom_Nightlight> _nightlight;

    void Describe(Fields& f) override;
    void Init();
};

}  // namespace kibu
