// The shower: a tap turns it on, the next one off.
#pragma once

#include "framework/animation/sprite_animation.h"
#include "framework/touch/receivers.h"

namespace kibu {

// Picture and animation are switched together, so no still frame of water hangs in the air once it
// is off.
class Bathroom_Bath_ShowerWater final : public Component {
public:
    void Describe(Fields& f) override;
    void Play(bool flag);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteAnimation> _spriteAnimation;
};

class Bathroom_Bath_ShowerHandle final : public Component {
public:
    bool OwnsTweens() const override { return true; }

    /// Turns it open or shut.
    void Play(bool flag);
    // Takes a world angle in degrees, not an amount to add.
    void SetRotation(float z);
};

class Bathroom_Bath_Shower final : public Component, public ITouchObject_Down {
public:
    using actionShower = Callback<bool>;

    // Gets true when the water starts and false when it stops, after the water and the handle have
    // been switched.
    actionShower OnShower_WaterFlows;

    void Describe(Fields& f) override;
    void Init();

    void OnTouch_Down(TouchObject&, Touches) override;

private:
    Ref<Bathroom_Bath_ShowerWater> _water;
    Ref<Bathroom_Bath_ShowerHandle> _handle;
    Ref<TouchObject> _touchObject;
    // Shut at first, so the first tap opens it.
    bool _isWaterFlows = false;
};

}  // namespace kibu
