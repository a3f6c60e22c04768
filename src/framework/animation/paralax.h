// Endless scrolling: a controller moves layers, and each layer keeps the view filled with items from a pool.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/animation/object_pool.h"
#include "framework/animation/object_size.h"
#include "platform/base/enum_names.h"
#include "platform/tween/ease.h"

namespace kibu {

class ParalaxController;
class ParalaxLayer;

struct ParalaxEnums {
    enum class AXIS_DIRECTION { x, y, xy, none };
    /// Whether a setting takes its single value, or draws from its range.
    enum class VALUE_TYPE { none, single, range };
    enum class HIDE_ITEM_ACTION { set_pool, set_disable, none = 99 };
    /// `end` is the edge that leads in the direction of motion, `start` the one that trails.
    enum class ITEM_ALLIGN { none, center, start, end };
};

inline std::span<const EnumEntry> EnumMembers(ParalaxEnums::HIDE_ITEM_ACTION) {
    using enum ParalaxEnums::HIDE_ITEM_ACTION;
    static constexpr EnumEntry kNames[]{{"set_pool", set_pool}, {"set_disable", set_disable}, {"none", none}};
    return kNames;
}

inline std::span<const EnumEntry> EnumMembers(ParalaxEnums::AXIS_DIRECTION) {
    using enum ParalaxEnums::AXIS_DIRECTION;
    static constexpr EnumEntry kNames[]{{"x", x}, {"y", y}, {"xy", xy}, {"none", none}};
    return kNames;
}

inline std::span<const EnumEntry> EnumMembers(ParalaxEnums::ITEM_ALLIGN) {
    using enum ParalaxEnums::ITEM_ALLIGN;
    static constexpr EnumEntry kNames[]{{"none", none}, {"center", center}, {"start", start}, {"end", end}};
    return kNames;
}

inline std::span<const EnumEntry> EnumMembers(ParalaxEnums::VALUE_TYPE) {
    using enum ParalaxEnums::VALUE_TYPE;
    static constexpr EnumEntry kNames[]{{"none", none}, {"single", single}, {"range", range}};
    return kNames;
}

/// One link in a layer's chain, which runs from the oldest item to the newest.
class ParalaxItem : public ObjectPoolItem {
public:
    /// Not yet in view, in view, and gone.
    enum class VISIBLE_STATE { not_show, show, hide };

    /// By default this object's.
    Ref<ObjectSize> _objectSize;
    // Units by which the item counts as shown sooner, and as gone later.
    float _showCorrectionX = 0;
    float _showCorrectionY = 0;
    float _hideCorrectionX = 0;
    float _hideCorrectionY = 0;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Places the item as the newest of `layer`, behind `itemNext`.
    void Init(Ref<ParalaxLayer> layer, Ref<ParalaxItem> itemNext, Vec3 pos);
    /// Back to the pool at once.
    virtual void RemoveManual();
    virtual void SetDistance(Vec2 dist);

    VISIBLE_STATE VisibleState() const { return _visibleState; }
    /// Worked out from where it is now.
    VISIBLE_STATE GetVisibleState() const;
    void UpdateVisibleState();
    /// From the point that the layer gives to the item's position.
    Vec2 GetItemAllign() const;

    /// The older neighbour, which travels ahead.
    Ref<ParalaxItem> ItemNext() const { return _itemNext; }
    void SetItemNext(Ref<ParalaxItem> item) { _itemNext = item; }
    /// The newer neighbour, which follows.
    Ref<ParalaxItem> ItemPrev() const { return _itemPrev; }
    void SetItemPrev(Ref<ParalaxItem> item) { _itemPrev = item; }
    void Reverse() { std::swap(_itemNext, _itemPrev); }

protected:
    /// After every move.
    virtual void SetDistance_Virtual(Vec2 /*dist*/) {}
    /// For an item that is placed in view, this comes before `Init_Virtual`.
    virtual void OnItem_Show() {}
    virtual void OnItem_Hide() {}
    /// Each time the item has been placed.
    virtual void Init_Virtual() {}
    virtual void OnItem_SetStartPos(Vec3 pos);

    Ref<ParalaxLayer> _paralaxLayer;

private:
    VISIBLE_STATE StateOn(int axis) const;

    Ref<ParalaxItem> _itemNext;
    Ref<ParalaxItem> _itemPrev;
    VISIBLE_STATE _visibleState = VISIBLE_STATE::not_show;
};

/// With the defaults it fills the view with items, edge to edge, that travel to the right.
class ParalaxLayer : public Component {
public:
    using AXIS_DIRECTION = ParalaxEnums::AXIS_DIRECTION;
    using VALUE_TYPE = ParalaxEnums::VALUE_TYPE;
    using HIDE_ITEM_ACTION = ParalaxEnums::HIDE_ITEM_ACTION;
    using ITEM_ALLIGN = ParalaxEnums::ITEM_ALLIGN;

    /// The parent of the items, which take its depth; by default this object.
    Ref<SceneObject> _transform;
    AXIS_DIRECTION _axisDirection = AXIS_DIRECTION::x;
    /// The share of the controller's distance on each axis; (-1, 0) travels to the left.
    Vec2 _axisSpeedKoeff{1, 0};
    /// The direction of motion, -1, 0 or 1; worked out from the factor unless that is zero.
    IntVec2 _axisDirrectionSign{1, 0};
    bool _isActiveGeneration = true;
    /// By default this object's.
    Ref<ObjectPool> _objectPool;
    /// Optional.
    Ref<ObjectPool_DefGet> _poolDefGet;
    HIDE_ITEM_ACTION _hideItemAction = HIDE_ITEM_ACTION::set_pool;
    /// A new item never appears inside the view, even after a pause in generation. For a camera that stays
    /// at the origin.
    bool _isGenerationOutOfView = false;

    // The gap before each item, in units; on an axis that does not move, its offset from the layer.
    VALUE_TYPE _itemBetweenOffsetXType = VALUE_TYPE::single;
    float _itemBetweenOffsetX = 0;
    Vec2 _itemBetweenOffsetRangeX;
    VALUE_TYPE _itemBetweenOffsetYType = VALUE_TYPE::single;
    float _itemBetweenOffsetY = 0;
    Vec2 _itemBetweenOffsetRangeY;

    // Where the first item starts, in views from the camera along the motion: 0.5 is the edge where items
    // leave and -0.5 the one where they come in. With `none` it starts at the layer.
    VALUE_TYPE _startCameraOffsetXType = VALUE_TYPE::single;
    float _startCameraOffsetX = 0.5f;
    Vec2 _startCameraOffsetRangeX;
    VALUE_TYPE _startCameraOffsetYType = VALUE_TYPE::single;
    float _startCameraOffsetY = 0.5f;
    Vec2 _startCameraOffsetRangeY;

    // Added to that, in views too.
    VALUE_TYPE _startPositionOffsetXType = VALUE_TYPE::none;
    float _startPositionOffsetX = 0;
    Vec2 _startPositionOffsetRangeX;
    VALUE_TYPE _startPositionOffsetYType = VALUE_TYPE::none;
    float _startPositionOffsetY = 0;
    Vec2 _startPositionOffsetRangeY;

    // Which point of the first item lies there.
    ITEM_ALLIGN _firstItemAllignX = ITEM_ALLIGN::end;
    ITEM_ALLIGN _firstItemAllignY = ITEM_ALLIGN::end;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Fills the view. Until then the layer does not move.
    void Init(Ref<ParalaxController> paralaxController);
    virtual void SetDistance(float dist);
    /// Adds items until the newest is not yet in view.
    void Generation();
    void CheckItemsVisible();
    void RemoveItem(Ref<ParalaxItem> item);

    /// The oldest.
    Ref<ParalaxItem> ItemFirst() const { return _itemFirst; }
    /// The newest.
    Ref<ParalaxItem> ItemLast() const { return _itemLast; }
    const std::vector<Ref<ParalaxItem>>& Items() const { return _items; }
    std::int64_t TotalGenItemsCount() const { return _totalGenItemsCount; }

    Vec3 GetItemOffset() const;
    Vec2 GetItemPositionFirst() const;
    /// A corner of the main camera's view.
    static Vec2 GetCamBorder(float sign_x, float sign_y);
    /// Where items come in.
    Vec2 GetCamBorder_Show() const;
    /// Where they leave.
    Vec2 GetCamBorder_Hide() const;
    void CalcAxisDirrection();
    bool CheckAxisDirrectionReverse() const;

protected:
    /// Takes the next item from the pool; none ends generation for this move.
    virtual Ref<ParalaxItem> GetItemPool();
    /// `GetItemPool`, with the item made one of the layer's.
    virtual Ref<ParalaxItem> GetItem();
    /// Where the next item begins, without the gap.
    virtual Vec3 GetItemPosition();
    virtual void Init_Virtual() {}

    std::vector<Ref<ParalaxItem>> _items;
    Ref<ParalaxController> _paralaxController;
    Vec2 _curAxisSpeedKoeff;
    Ref<ParalaxItem> _itemFirst;
    Ref<ParalaxItem> _itemLast;
    bool _isInit = false;
    std::int64_t _totalGenItemsCount = 0;

private:
    bool MovesOn(int axis) const;
    int DirectionOf(float koeff) const;
    void Append(const Ref<ParalaxItem>& item);
    void ReverseChain();
};

/// Moves its layers by its speed every frame; a level that moves them itself leaves the speed at 0.
class ParalaxController final : public Component {
public:
    using actionParalaxController = Callback<>;

    /// Units a second.
    float _startSpeed = 0;
    /// Calls `Init` in its first frame.
    bool _isStartFromAwake = true;
    /// By default the layer on this object.
    std::vector<Ref<ParalaxLayer>> _layers;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    void Init() { Init(_startSpeed); }
    /// Leaves out the layers that are inactive.
    void Init(float speed);
    void SetDistance(float distance);

    float CurSpeed() const { return _curSpeed; }
    /// A change of speed that is under way goes on.
    void SetSpeed(float speed) { _curSpeed = speed; }
    void SetSpeed(float speed, float time, float delay, EaseType easeType,
                  actionParalaxController onSetSpeedComplete = nullptr);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnSetSpeed_Update(float speed) { _curSpeed = speed; }
    void OnSetSpeed_Complete() const { _onSetSpeedComplete(); }

    float _curSpeed = 0;
    actionParalaxController _onSetSpeedComplete;
};

}  // namespace kibu
