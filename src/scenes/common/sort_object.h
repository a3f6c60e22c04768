// What the things of the sorting games share: they pop up at their place, wobble there, and can be dragged.
#pragma once

#include "framework/sound/sound_types.h"
#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class Object_Jelly;
class ObjectAnimation;
class ObjectAnimator;
class ObjectTransformer;
class Shake_Position;
class Shake_Rotation;
class SpriteRenderer;

/// Its template is scenes/common/sort_object. A subclass reports the drag and the release to its game.
class Common_SortObject : public Component,
                          public ITouchObject_Down,
                          public ITouchObject_Up,
                          public ITouchObject_Update {
public:
    /// An override calls this first.
    void Describe(Fields& f) override;

    /// Remembers where it stands as its place.
    void Init();
    /// Takes it off the field, unless it is collected.
    void Hide();
    /// Starts or stops the idle wobble.
    void Shaker(bool flag);

    /// True from the moment it sets off for where it belongs.
    virtual bool IsCollect() const = 0;
    Vec3 Position() const { return _transform->Position(); }
    /// Where the bubble of a time bonus starts, when it has earned one.
    Vec3 BonusPosition() const {
        constexpr Vec3 kAbove{0, 0.25f, 0};
        return Position() + kAbove;
    }

    void OnTouch_Down(TouchObject&, Touches) override;

protected:
    virtual SOUND_TYPE TakeSound() const = 0;
    /// It is touchable by now.
    virtual void OnShow_Complete() = 0;

    /// Pops up at its place, wherever it was.
    void Appear();
    /// Jumps back to its place after a miss.
    void Return(bool isLocal);

    Ref<SceneObject> _transform;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TouchObject> _touchObject;
    Ref<ObjectTransformer> _objectTransformer;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<ObjectAnimator> _objectAnimator;
    Ref<Object_Jelly> _jelly;
    Ref<Shake_Position> _shakePosition;
    Ref<Shake_Rotation> _shakeRotation;

private:
    void OnAppeared(ObjectAnimation&);
};

}  // namespace kibu
