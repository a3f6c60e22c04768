// A toy box. It has a back and a front, so that a toy can drop in between them.
#pragma once

#include <vector>

#include "framework/animation/object_animation.h"
#include "platform/render/sprite.h"
#include "scenes/games/sort_by_color/color_type.h"

namespace kibu {

class Collider;
class Object_Jelly;
class ObjectAnimator_Path;
class ParticleSystem;
class Shake_Scale;
class SpriteRenderer;

struct Game4_BoxSide_Info {
    Game4_ColorType _colorType = Game4_ColorType::r;
    SpritePtr _sprite;

    void Describe(Fields& f) { f("_colorType", _colorType)("_sprite", _sprite); }
};

class Game4_BoxSide final : public Component {
public:
    void Describe(Fields& f) override;
    /// Without a picture for that colour it keeps the one it has.
    void Init(Game4_ColorType colorType);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Game4_BoxSide_Info> _infos;
};

class Game4_Box final : public Component {
public:
    void Describe(Fields& f) override;

    void Init(Game4_ColorType colorType);
    void Show(ObjectAnimation::actionObjectAnimation onActionComplete);
    /// The boxes stay in the room behind the result.
    void Hide() {}
    /// It pulses while a toy is held over it.
    void Select(bool flag);
    /// Cheers for a toy that has landed.
    void SetJelly();

    /// Whether that world position is over the drop area.
    bool CheckIntesection(Vec2 pos) const;
    /// The way in for a toy of that colour, let go there; none when it does not belong here.
    Ref<ObjectAnimator_Path> GetPath(Game4_ColorType colorType, Vec2 pos) const;

    Game4_ColorType ColorType() const { return _colorType; }
    ANIMATION_STATE AnimationState() const { return _objectAnimation->AnimationState(); }

private:
    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<ObjectAnimator_Path> _animPath;
    Ref<Collider> _areaCollider;
    Ref<Object_Jelly> _jelly;
    Ref<Shake_Scale> _shakeScale;
    Ref<ParticleSystem> _particleSystem;  // optional
    std::vector<Ref<Game4_BoxSide>> _sides;
    Game4_ColorType _colorType = Game4_ColorType::r;
};

}  // namespace kibu
