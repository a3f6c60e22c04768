// The huge wheel whose rim crosses the screen: its speed, its rings, and the pooled items that ride on them.
//
// Angles are degrees, counter-clockwise from the x axis around the wheel's centre. Items come in on the
// right, at small angles, and leave on the left.
#pragma once

#include <optional>
#include <vector>

#include "framework/animation/object_pool.h"
#include "framework/animation/visible_state.h"
#include "platform/tween/ease.h"

namespace kibu {

class Game6_PadialParalax_Item : public ObjectPoolItem {
public:
    using actionItem = Callback<Game6_PadialParalax_Item&>;

    actionItem OnItem_Show;
    actionItem OnItem_Hide;

    void Describe(Fields& f) override;

    void Init(float radius);
    /// Lays the item between a start angle and a greater end angle.
    void Draw(Vec2 angleBetween);
    /// Turns it, and reports when it has entered or left the view.
    void Shift(float a);
    void HideManual();

    /// Worked out from where it is now: `hide` beyond either edge of the view.
    VISIBLE_STATE GetState();
    /// In radians.
    float GetBorderAngle(Vec2 point) const;
    /// The point with that world x on the upper half of the circle of radius `r`.
    Vec2 GetBorderPoint(float x, float r) const;

    VISIBLE_STATE VisibleState() const { return _visibleState; }
    /// Where it starts and ends now.
    Vec2 ItemBorderAngle() const { return _itemBorderAngle; }
    /// Where its inner edge meets the left and the right edge of the view.
    Vec2 ScreenBorderAngle() const { return _screenBorderAngle; }

protected:
    virtual void OnHide_Virtual() {}
    virtual void OnShow_Virtual() {}
    virtual void Draw_Virtual() {}
    virtual void Init_Virtual() {}

    /// Finds the edges of the view for an item that is `height` thick.
    void InitScreenBorders(float height);
    /// Stands `part` upright on the wheel.
    static void Place(SceneObject& part, float angle, float radius);

    float _radius = 5.5f;
    float _radiusBottom = 0;
    Vec2 _angleBetween;

private:
    Ref<SceneObject> _rotationTransform;
    VISIBLE_STATE _visibleState = VISIBLE_STATE::none;
    Vec2 _itemBorderAngle;
    Vec2 _screenBorderAngle;
    Vec2 _screenBorderPointL;
    Vec2 _screenBorderPointR;
};

/// One ring. It sits at the wheel's centre, and keeps one item waiting beyond the right edge.
class Game6_PadialParalax_Layer : public Component {
public:
    using Item = Game6_PadialParalax_Item;

    void Describe(Fields& f) override;

    void Init(float startSpeed);
    void SetSpeed(float layerSpeed) { _layerSpeed = layerSpeed; }
    void Generation();
    void AddItem();
    /// The start and end angle of a new item; `isoutofview` keeps it from appearing within the view.
    Vec2 GetPos(const Item& item, bool isoutofview) const;

protected:
    virtual void OnItem_Hide_Virtual(Item&) {}
    virtual void OnItem_Show_Virtual(Item&) {}
    virtual void Update_Virtual() {}
    virtual Ref<Item> GetItem();
    virtual void Init_Virtual() {}

    Ref<SceneObject> _transform;
    float _radius = 5.5f;
    bool _isGeneration = true;
    /// The oldest first; absent until the first generation.
    std::optional<std::vector<Ref<Item>>> _items;

private:
    void OnUpdate() override;
    void OnItem_Show(Item& item);
    void OnItem_Hide(Item& item);

    Ref<ObjectPool> _objectPool;
    float _speedKoeff = 1;
    Vec2 _itemLenRange;  // degrees
    float _holeLen = 1;  // degrees before each new item
    Ref<Item> _lastItem;
    float _layerSpeed = 0;
    bool _isGenerationPrev = true;
};

class Game6_PadialParalax_Controller final : public Component {
public:
    using actionParalaxController = Callback<>;

    actionParalaxController OnParalaxController_SetSpeedComplete;

    void Describe(Fields& f) override { f("_layers", _layers); }
    bool OwnsTweens() const override { return true; }

    void Init(float startSpeed);
    /// Ignored when `speedTo` is what was asked for last, or 0 at first.
    void SetSpeed(float time, float speedTo, EaseType easeType);
    /// Degrees a second, before each layer's factor.
    float Speed() const { return _speed; }

private:
    void OnSpeed_Update(float val);
    void OnSpeed_Complete() const { OnParalaxController_SetSpeedComplete(); }

    std::vector<Ref<Game6_PadialParalax_Layer>> _layers;
    float _speed = 0;
    float _speedTo = 0;
};

}  // namespace kibu
