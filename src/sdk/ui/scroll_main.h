// The scroll area that stacks a list of rows or tiles along its axis.
#pragma once

#include <vector>

#include "sdk/ui/scroll.h"

namespace kibu {

class IScrollRowOrItem {
public:
    virtual ~IScrollRowOrItem() = default;

    virtual Ref<SceneObject> _trans() const = 0;
    // Valid after `CreateSprite`.
    virtual float _height() const = 0;
    virtual float _width() const = 0;
    /// Builds its sprites for the present orientation.
    virtual void CreateSprite() = 0;
    virtual void SetLanguage() = 0;
    /// Its collider is on only while a click looks for it, so that presses and drags find the list.
    virtual void SetStatusCollider(bool status) = 0;
};

/// A tile that takes clicks. It sits on the object of its collider.
class IScrollItemCliker {
public:
    virtual ~IScrollItemCliker() = default;
    virtual void Click() = 0;
};

using ScrollItems = std::vector<Ref<IScrollRowOrItem>>;

class IScrollMain : public virtual IAScroll {
public:
    // Of the first item; 0 without one.
    virtual float _widthItem() const = 0;
    virtual float _heightItem() const = 0;
    /// Binds a list that was made at run time.
    virtual void SetParams(Ref<Camera> camera, Ref<SceneObject> transObj, Ref<BoxCollider> boxCollider2D,
                           Ref<SceneObject> transScrolling) = 0;
    virtual void AddItem(Ref<IScrollRowOrItem> item) = 0;
    /// Rebuilds and stacks the items. On a layout it comes before `SetParams`.
    virtual void ApplyPosition() = 0;
    virtual void SetParams(Vec2 posTransObj, Vec2 size) = 0;
    virtual const ScrollItems& _items() const = 0;
    /// Turns the items' colliders on and the list's own off, or the other way round.
    virtual void SetStatusColliderItems(bool status) = 0;
};

class ScrollMain final : public AScroll, public IScrollMain {
public:
    float _widthItem() const override { return HasContent() ? ml_items.front()->_width() : 0; }
    float _heightItem() const override { return HasContent() ? ml_items.front()->_height() : 0; }
    void SetParams(Ref<Camera> camera, Ref<SceneObject> transObj, Ref<BoxCollider> boxCollider2D,
                   Ref<SceneObject> transScrolling) override;
    void AddItem(Ref<IScrollRowOrItem> item) override;
    void ApplyPosition() override;
    void SetParams(Vec2 posTransObj, Vec2 size) override;
    const ScrollItems& _items() const override { return ml_items; }
    void SetStatusColliderItems(bool status) override;

private:
    void OnInit() override;
    bool HasContent() const override { return !ml_items.empty(); }
    void ClickTile();

    ScrollItems ml_items;
};

}  // namespace kibu
