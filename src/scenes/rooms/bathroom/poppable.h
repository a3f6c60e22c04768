// What soap bubbles and water shots share: they come from a pool, and a tap bursts them.
#pragma once

#include "framework/animation/object_pool.h"
#include "framework/animation/sprite_animation.h"
#include "framework/sound/sound_types.h"
#include "framework/touch/receivers.h"

namespace kibu {

class Bathroom_Poppable : public ObjectPoolItem, public ITouchObject_Down {
public:
    /// An override calls this first.
    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    void OnTouch_Down(TouchObject&, Touches) override;

protected:
    virtual SOUND_TYPE PopSound() const = 0;
    /// An override calls this too.
    void SetPool_Virtual() override;

    /// Makes it whole and touchable, as a child of `point`.
    void AppearAt(Ref<SceneObject> point);
    /// How far above or below the middle of the view it is just out of sight.
    float OffScreenY() const;

    Ref<TouchObject> _touchObject;
    Ref<SpriteRenderer> _spriteRenderer;
    /// Has a renderer of its own, and must not loop.
    Ref<SpriteAnimation> _bangAnimation;
    /// It has been burst.
    bool _isTouchDown = false;
};

}  // namespace kibu
