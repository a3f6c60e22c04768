/*
 * Keeps rings of pooled items turning past the view. The controller eases one speed and hands it
 * to its layers; each layer turns its items every frame by that speed times its own factor. An
 * item compares its angles with the edges of the view and reports when it enters or leaves. The
 * layer answers an entry by adding items behind the newest, and an exit by returning the item to
 * the pool. An item needs `Init` before `Draw`, as its placing depends on the edges found there.
 */
#include "scenes/games/unicorn/wheel.h"

#include <algorithm>

#include "framework/flow/camera_controller.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Game6_PadialParalax_Controller> kController{"Game6_PadialParalax_Controller"};

// Item

void Game6_PadialParalax_Item::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f("_rotationTransform", _rotationTransform);
}

void Game6_PadialParalax_Item::Init(float radius) {
    // From `none`, the first `Shift` can report neither an entry nor an exit, so placing an item
    // raises no events.
    _visibleState = VISIBLE_STATE::none;
    _radius = radius;
    Init_Virtual();
}

void Game6_PadialParalax_Item::Draw(Vec2 angleBetween) {
    // A pooled item still has the turn of its last ride, which would be added to the new angles.
    _transform->SetEuler({0, 0, 0});
    _rotationTransform->SetEuler({0, 0, 0});
    _angleBetween = angleBetween;
    Draw_Virtual();
}

void Game6_PadialParalax_Item::Shift(float a) {
    _rotationTransform->SetLocalAngle(_rotationTransform->LocalAngle() + a);
    // Stored before the event: the layer answers it by adding items until its newest one is hidden.
    const VISIBLE_STATE before = std::exchange(_visibleState, GetState());
    if (before == VISIBLE_STATE::hide && _visibleState == VISIBLE_STATE::show) {
        OnShow_Virtual();
        OnItem_Show(*this);
    } else if (before == VISIBLE_STATE::show && _visibleState == VISIBLE_STATE::hide) {
        HideManual();
    }
}

void Game6_PadialParalax_Item::HideManual() {
    _visibleState = VISIBLE_STATE::hide;
    OnHide_Virtual();
    OnItem_Hide(*this);
}

// Also refreshes `_itemBorderAngle`, which the layer reads to place the next item. With a view
// from 110 down to 70, an item at 105 to 115 shows, while 112 to 120 and 60 to 69 are hidden.
VISIBLE_STATE Game6_PadialParalax_Item::GetState() {
    _itemBorderAngle = _angleBetween + _rotationTransform->LocalAngle();
    const auto [start, end] = std::minmax(_itemBorderAngle.x, _itemBorderAngle.y);
    const bool isBeyondAnEdge = start > _screenBorderAngle.x || end < _screenBorderAngle.y;
    return isBeyondAnEdge ? VISIBLE_STATE::hide : VISIBLE_STATE::show;
}

float Game6_PadialParalax_Item::GetBorderAngle(Vec2 point) const {
    const Vec2 spoke = point - Vec2(_transform->Position());
    return std::atan2(spoke.y, spoke.x);
}

Vec2 Game6_PadialParalax_Item::GetBorderPoint(float x, float r) const {
    const Vec2 pivot = _rotationTransform->Position();
    const float across = x - pivot.x;
    // A view that is wider than the wheel sees its whole upper half.
    return {x, pivot.y + std::sqrt(std::max(0.0f, r * r - across * across))};
}

void Game6_PadialParalax_Item::InitScreenBorders(float height) {
    const float edge = CameraController::CameraSize().x / 2;
    // The inner edge is the last part to leave the view. With the wheel's centre at x 0 and the
    // view's edge at x 3, a radius of 5 crosses it at about 53 degrees, but a radius of 6 at 60.
    // The view is taken to be centred on world x 0.
    _radiusBottom = _radius - height / 2;
    _screenBorderPointL = GetBorderPoint(-edge, _radiusBottom);
    _screenBorderPointR = GetBorderPoint(edge, _radiusBottom);
    _screenBorderAngle =
        Vec2(GetBorderAngle(_screenBorderPointL), GetBorderAngle(_screenBorderPointR)) * kRadToDeg;
}

void Game6_PadialParalax_Item::Place(SceneObject& part, float angle, float radius) {
    constexpr float kStraightUp = 90;
    part.SetLocalXY(Direction(angle) * radius);
    part.SetLocalAngle(angle - kStraightUp);
}

// Layer

void Game6_PadialParalax_Layer::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectPool", _objectPool);
    f("_speedKoeff", _speedKoeff)("_radius", _radius)("_itemLenRange", _itemLenRange);
    f("_holeLen", _holeLen)("_isGeneration", _isGeneration);
}

void Game6_PadialParalax_Layer::Init(float startSpeed) {
    // Equal flags mark this as an ordinary start, so the first items may lie within the view.
    _isGenerationPrev = _isGeneration;
    Init_Virtual();
    Generation();
    _layerSpeed = startSpeed;
    Update_Virtual();
}

void Game6_PadialParalax_Layer::OnUpdate() {
    if (_layerSpeed == 0 || !_items) {
        return;
    }
    const std::vector<Ref<Item>> items = *_items;  // they come and go as they turn
    for (const auto& item : items) {
        item->Shift(_layerSpeed * _speedKoeff * Time::Delta());
    }
    if (_isGeneration && !_isGenerationPrev) {
        Generation();
    }
    _isGenerationPrev = _isGeneration;
    Update_Virtual();
}

void Game6_PadialParalax_Layer::Generation() {
    if (_isGeneration) {
        // Ends once the newest item is hidden, so `Draw` must leave each new item with a
        // worked-out state. With a view from 110 to 70, lengths of 10 and holes of 2, the items
        // start at 95, 83, 71 and 59; the last ends at 69 and stops the loop.
        while (!_lastItem || _lastItem->VisibleState() != VISIBLE_STATE::hide) {
            AddItem();
        }
    } else if (!_items) {
        // An empty list, unlike an absent one, lets `OnUpdate` run and notice when generation is
        // switched on. It also keeps the first late item from being laid at the left edge.
        _items.emplace();
    }
}

void Game6_PadialParalax_Layer::AddItem() {
    const Ref<Item> item = GetItem();
    item->Init(_radius);
    // Needs the view's edges from `Init`, and must come before the list is created, because an
    // absent list marks the very first item.
    const Vec2 angles = GetPos(*item, _isGenerationPrev != _isGeneration);
    if (!_items) {
        _items.emplace();
    }
    _items->push_back(item);
    _lastItem = item;
    item->Draw(angles);
    // Just the first item after generation is switched on is forced out of view; those after it
    // follow their neighbour.
    _isGenerationPrev = _isGeneration;
}

Ref<Game6_PadialParalax_Item> Game6_PadialParalax_Layer::GetItem() {
    const Ref<Item> item = _objectPool->Get<Item>();
    item->_transform->SetParent(_transform);
    item->_transform->SetLocalPosition({0, 0, 0});
    item->OnItem_Hide = {this, &Game6_PadialParalax_Layer::OnItem_Hide};
    item->OnItem_Show = {this, &Game6_PadialParalax_Layer::OnItem_Show};
    return item;
}

Vec2 Game6_PadialParalax_Layer::GetPos(const Item& item, bool isoutofview) const {
    constexpr float kFirstItemLengths = 1.5f;
    const float len = Random::Float(_itemLenRange);
    if (!_items) {
        // The very first item ends exactly at the left edge and is one and a half lengths long, so
        // the ring is filled from there to the right.
        const float leftEdge = item.ScreenBorderAngle().x;
        return {leftEdge - kFirstItemLengths * len, leftEdge};
    }
    float anchor = item.ScreenBorderAngle().y;
    if (_lastItem) {
        const float lastStart = _lastItem->ItemBorderAngle().x;
        // When generation resumes, the last item may be well inside the view. Then the right edge
        // stays the anchor, unless that item already starts beyond it.
        if (!isoutofview || lastStart < _lastItem->ScreenBorderAngle().y) {
            anchor = lastStart;
        }
    }
    return {anchor - _holeLen - len, anchor - _holeLen};
}

void Game6_PadialParalax_Layer::OnItem_Show(Item& item) {
    Generation();
    OnItem_Show_Virtual(item);
}

void Game6_PadialParalax_Layer::OnItem_Hide(Item& item) {
    const Ref<Item> gone = &item;
    if (_items) {
        std::erase(*_items, gone);
    }
    // A pooled item must not serve as an anchor. With none left, the next item is placed from the
    // right edge.
    if (_lastItem == gone) {
        _lastItem = nullptr;
    }
    item.SetPool();
    OnItem_Hide_Virtual(item);
}

// Controller

void Game6_PadialParalax_Controller::Init(float startSpeed) {
    _speed = startSpeed;
    for (const auto& layer : _layers) {
        layer->Init(startSpeed);
    }
}

void Game6_PadialParalax_Controller::SetSpeed(float time, float speedTo, EaseType easeType) {
    // A repeated target neither restarts the easing nor brings another completion call.
    if (std::exchange(_speedTo, speedTo) == speedTo) {
        return;
    }
    Tween::Stop(Object());
    // Starts from the current speed, so a request made halfway through an earlier one causes no
    // jump.
    Tween::Value(Object(), _speed, speedTo, {this, &Game6_PadialParalax_Controller::OnSpeed_Update},
                 {.time = time,
                  .ease = easeType,
                  .onComplete = {this, &Game6_PadialParalax_Controller::OnSpeed_Complete}});
}

void Game6_PadialParalax_Controller::OnSpeed_Update(float val) {
    _speed = val;
    for (const auto& layer : _layers) {
        layer->SetSpeed(val);
    }
}

}  // namespace kibu
