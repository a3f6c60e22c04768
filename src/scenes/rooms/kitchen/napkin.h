// The napkin box, and the napkins that are pulled out of it, wipe the baby's face and are tossed away.
#pragma once

#include <vector>

#include "framework/touch/touch_object.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

class Kitchen_Character;
class Kitchen_Character_Cleaner;

class Kitchen_Napkin final : public Component, public ITouchObject_Up, public ITouchObject_Update {
public:
    void Describe(Fields& f) override;

    /// Takes over the finger that pulled it out.
    void Init(Ref<Kitchen_Character> character, Touches touches);

    void OnTouch_UpUniversal(TouchObject&, Touches) override;
    void OnTouch_DownMove_Update(TouchObject&, Touches) override;

private:
    void OnUpdate() override;
    void OnDirty_Update();
    void OnFall_Complete() { Object().Destroy(); }

    Ref<SceneObject> _transform;
    /// The spot that wipes.
    Ref<SceneObject> _workingPoint;
    Ref<TouchObject> _touchObject;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Body> _rigidbody2D;
    Color _colorClean;
    Color _colorDirty;
    Ref<Kitchen_Character> _character;
    Ref<Kitchen_Character_Cleaner> _cleaner;
    bool _isFall = false;
    float _dirtyProgress = 0;  // 0 to 1, in a second of wiping
};

class Kitchen_Napkinbox final : public Component, public ITouchObject_Down {
public:
    void Describe(Fields& f) override;

    void Init(Ref<Kitchen_Character> character);
    void OnTouch_Down(TouchObject&, Touches touches) override;

private:
    /// Another picture than the last, so that the next napkin is seen to come up.
    void ChangeSkin();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TouchObject> _touchObject;
    /// A template.
    Ref<Kitchen_Napkin> _napkin;
    std::vector<SpritePtr> _skins;
    Ref<Kitchen_Character> _character;
    SpritePtr _prevSkins;
};

}  // namespace kibu
