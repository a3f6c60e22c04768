// The foods as they stand on the table. Letting go of one, wherever that is, is a bite.
#pragma once

#include <vector>

#include "framework/sound/sound_types.h"
#include "framework/touch/touch_object.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/rooms/kitchen/food_type.h"

namespace kibu {

class Kitchen_TableFood : public Component, public ITouchObject_Down, public ITouchObject_Up {
public:
    using actionTableFood = Callback<Kitchen_TableFood&>;

    actionTableFood OnTableFood_EatStart;
    /// Where the tutorial hand starts.
    Ref<SceneObject> _tutorialPoint;
    FOOD_TYPE _foodType = FOOD_TYPE::apple;

    void Describe(Fields& f) override;

    /// Puts it on the table.
    void Init();
    void Destroy();
    /// True once it is finished.
    bool IsEating() const { return _isEating; }

    void OnTouch_Down(TouchObject&, Touches) override;

protected:
    virtual void Init_Virtual() {}

    /// One bite.
    void SetEatStart();
    /// Takes it off the table, which moves with the baby's skeleton.
    void PickUp();
    void PutBack();
    /// Leaves it out of the reach of fingers and of the tutorial hand.
    void Withdraw();

    /// What is dragged.
    Ref<SceneObject> _transform;
    bool _isEating = false;

private:
    Ref<TouchObject> _touchObject;
    SOUND_TYPE _soundType{};
    Ref<SceneObject> _startTransformParent;
    Vec3 _startLocalPos;
};

/// A food that is carried to the mouth and gets smaller with each bite.
class Kitchen_TableFood_Bitten : public Kitchen_TableFood {
public:
    void Describe(Fields& f) override;

    void OnTouch_Down(TouchObject& touchObject, Touches touches) override;
    void OnTouch_UpUniversal(TouchObject&, Touches) override;

protected:
    virtual void OnLastBite() = 0;

    Ref<SpriteRenderer> _spriteRenderer;

private:
    /// One for each bite; the first is the whole food.
    std::vector<SpritePtr> _sprites;
    std::size_t _curSpriteId = 0;
};

class Kitchen_TableFood_Apple final : public Kitchen_TableFood_Bitten {
    void OnLastBite() override { Destroy(); }
};

class Kitchen_TableFood_Cake final : public Kitchen_TableFood_Bitten {
    void OnLastBite() override;
};

/// Gone in one gulp.
class Kitchen_TableFood_Milk final : public Kitchen_TableFood {
public:
    void OnTouch_UpUniversal(TouchObject&, Touches) override;
};

/// The spoon is dragged and the plate stays. The empty spoon can still be played with.
class Kitchen_TableFood_Porridge final : public Kitchen_TableFood {
public:
    void Describe(Fields& f) override;

    void OnTouch_Down(TouchObject& touchObject, Touches touches) override;
    void OnTouch_UpUniversal(TouchObject&, Touches) override;

private:
    void Init_Virtual() override;
    void SetSpoon(Vec3 scale, Vec3 rotation, bool isFull);

    Ref<SpriteRenderer> _palteSR;
    /// One for each spoonful; the first is the full plate.
    std::vector<SpritePtr> _palteSprites;
    Ref<SpriteRenderer> _spoonSR;
    SpritePtr _spoonEmpty;
    SpritePtr _spoonFull;
    Vec3 _spoonStartScale;
    Vec3 _spoonStartRotation;
    std::size_t _curSpriteId = 0;
};

}  // namespace kibu
