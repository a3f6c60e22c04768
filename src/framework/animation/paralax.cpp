/*
 * Moves layers of items past the camera at their own rates and keeps the view filled. The
 * controller turns speed into a distance per frame and gives it to its layers, which multiply it
 * by their own factor, move their items, deal with hidden ones and append new ones. A layer holds
 * its items as a chain from the first to enter to the last, and only the last decides whether more
 * are needed. The direction sign per axis steers all of this, so it must be current before
 * positions or borders are worked out.
 */
#include "framework/animation/paralax.h"

#include <algorithm>
#include <ranges>

#include "framework/flow/camera_controller.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<ParalaxController> kController{"ParalaxController"};
static const ComponentType<ParalaxLayer> kLayer{"ParalaxLayer"};
static const ComponentType<ParalaxItem> kItem{"ParalaxItem"};

namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// More items than this in one move mean that they take up no room, and the view would never fill.
constexpr int kMostItemsAtOnce = 1000;

float Draw(ParalaxEnums::VALUE_TYPE type, float single, Vec2 range) {
    // Any type but `single` draws from the range, `none` included, so a caller that wants no
    // offset for `none` has to test for it first.
    return type == ParalaxEnums::VALUE_TYPE::single ? single : Random::Float(range);
}

int PivotOf(ParalaxEnums::ITEM_ALLIGN allign, int direction) {
    if (allign == ParalaxEnums::ITEM_ALLIGN::start) {
        // `start` is the side that trails: for an item moving right, direction 1, it is pivot -1,
        // the left side. On an axis without movement the direction is 0 and so is the pivot.
        return -direction;
    }
    return allign == ParalaxEnums::ITEM_ALLIGN::end ? direction : 0;
}

Vec2 CameraCentre() { return CameraController::instance->MainTransform()->Position(); }

}  // namespace

// Item

void ParalaxItem::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f.Own("_objectSize", _objectSize);
    f("_showCorrectionX", _showCorrectionX)("_showCorrectionY", _showCorrectionY);
    f("_hideCorrectionX", _hideCorrectionX)("_hideCorrectionY", _hideCorrectionY);
}

void ParalaxItem::CheckFields() const {
    // Placing an item and finding its state both use the size without a test.
    if (!_objectSize) {
        throw ContentError("a parallax item needs an _objectSize");
    }
}

void ParalaxItem::Init(Ref<ParalaxLayer> layer, Ref<ParalaxItem> itemNext, Vec3 pos) {
    // The layer comes first, because placing the item and finding its state both read the
    // direction from it.
    _paralaxLayer = layer;
    _itemNext = itemNext;
    _itemPrev = nullptr;
    // A pooled item still carries the state of its last use. Starting from `not_show` lets
    // `UpdateVisibleState` notice an item that begins in view and call `OnItem_Show`, which then
    // happens before `Init_Virtual`.
    _visibleState = VISIBLE_STATE::not_show;
    OnItem_SetStartPos(pos);
    UpdateVisibleState();
    Init_Virtual();
}

void ParalaxItem::OnItem_SetStartPos(Vec3 pos) {
    const IntVec2 sign = _paralaxLayer->_axisDirrectionSign;
    const Vec2 allign = GetItemAllign();
    // For followers `pos` is where the leading side belongs. Moving right, a centred item 2 wide
    // is put 1 to the left of it. An axis without movement is not shifted.
    _transform->SetPosition(pos + Vec3{sign.x != 0 ? allign.x : 0, sign.y != 0 ? allign.y : 0, 0});
}

Vec2 ParalaxItem::GetItemAllign() const {
    const ParalaxLayer& layer = *_paralaxLayer;
    const IntVec2 sign = layer._axisDirrectionSign;
    // `Append` calls `Init` before it makes the item the last one, so an empty chain here means
    // that this is the first item, and the layer's alignment applies.
    if (layer.ItemLast()) {
        return _objectSize->GetLocalDistance(sign.x, sign.y);
    }
    const Vec2 distance = _objectSize->GetLocalDistance(PivotOf(layer._firstItemAllignX, sign.x),
                                                        PivotOf(layer._firstItemAllignY, sign.y));
    return {layer._firstItemAllignX == ParalaxEnums::ITEM_ALLIGN::none ? 0 : distance.x,
            layer._firstItemAllignY == ParalaxEnums::ITEM_ALLIGN::none ? 0 : distance.y};
}

// Goes through the layer, so that the neighbours are joined again and the ends of the chain stay
// right.
void ParalaxItem::RemoveManual() { _paralaxLayer->RemoveItem(this); }

void ParalaxItem::SetDistance(Vec2 dist) {
    _transform->SetLocalPosition(_transform->LocalPosition() + Vec3(dist, 0));
    // The state is judged at the new place, so the show and hide hooks run before
    // `SetDistance_Virtual`.
    UpdateVisibleState();
    SetDistance_Virtual(dist);
}

ParalaxItem::VISIBLE_STATE ParalaxItem::StateOn(int axis) const {
    const IntVec2 sign = _paralaxLayer->_axisDirrectionSign;
    // Multiplying by the sign makes movement count upwards in either direction, so the tests below
    // need no second version. With the camera at 0, a view 10 wide and an item 2 wide moving
    // right, x = -7 has its lead at -6, before -5: `not_show`. At -5.5 the lead is -4.5: `show`.
    // At 6.5 the trail is 5.5, past 5: `hide`.
    const auto along = [&](Vec2 point) { return point[axis] * static_cast<float>(sign[axis]); };
    const float lead = along(_objectSize->GetObjectPosition(sign.x, sign.y));
    const float trail = along(_objectSize->GetObjectPosition(-sign.x, -sign.y));
    // A positive show correction makes the item count as entered earlier: a lead of -5.5 with 1
    // added passes the border at -5. A positive hide correction keeps it shown for longer.
    if (lead + (axis == kX ? _showCorrectionX : _showCorrectionY) <
        along(_paralaxLayer->GetCamBorder_Show())) {
        // An item that was in view and is now before the entry has gone back out, so it reports
        // `hide` once. At the next check it is `not_show` again.
        return _visibleState == VISIBLE_STATE::show ? VISIBLE_STATE::hide : VISIBLE_STATE::not_show;
    }
    const bool isGone = trail - (axis == kX ? _hideCorrectionX : _hideCorrectionY) >
                        along(_paralaxLayer->GetCamBorder_Hide());
    return isGone ? VISIBLE_STATE::hide : VISIBLE_STATE::show;
}

ParalaxItem::VISIBLE_STATE ParalaxItem::GetVisibleState() const {
    const IntVec2 sign = _paralaxLayer->_axisDirrectionSign;
    if (sign.x == 0) {
        return sign.y == 0 ? VISIBLE_STATE::not_show : StateOn(kY);
    }
    const VISIBLE_STATE x = StateOn(kX);
    const VISIBLE_STATE y = sign.y == 0 ? x : StateOn(kY);
    // With two moving axes, being past the view on one is enough to be gone, but an item is shown
    // only when both axes agree. For example, `show` on x and `not_show` on y give `not_show`.
    if (x == VISIBLE_STATE::hide || y == VISIBLE_STATE::hide) {
        return VISIBLE_STATE::hide;
    }
    return x == y ? x : VISIBLE_STATE::not_show;
}

void ParalaxItem::UpdateVisibleState() {
    const VISIBLE_STATE state = GetVisibleState();
    // The new state is stored before the hooks run, and an unchanged one calls none, so a hook
    // fires once per change. Going to `not_show` has no hook.
    if (std::exchange(_visibleState, state) == state) {
        return;
    }
    if (state == VISIBLE_STATE::hide) {
        OnItem_Hide();
    } else if (state == VISIBLE_STATE::show) {
        OnItem_Show();
    }
}

// Layer

void ParalaxLayer::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectPool", _objectPool)("_poolDefGet", _poolDefGet);
    f("_axisDirection", _axisDirection)("_axisSpeedKoeff", _axisSpeedKoeff);
    f("_axisDirrectionSign", _axisDirrectionSign)("_hideItemAction", _hideItemAction);
    f("_isActiveGeneration", _isActiveGeneration)("_isGenerationOutOfView", _isGenerationOutOfView);
    f("_firstItemAllignX", _firstItemAllignX)("_firstItemAllignY", _firstItemAllignY);

    f("_itemBetweenOffsetXType", _itemBetweenOffsetXType)("_itemBetweenOffsetYType", _itemBetweenOffsetYType);
    f("_itemBetweenOffsetX", _itemBetweenOffsetX)("_itemBetweenOffsetRangeX", _itemBetweenOffsetRangeX);
    f("_itemBetweenOffsetY", _itemBetweenOffsetY)("_itemBetweenOffsetRangeY", _itemBetweenOffsetRangeY);

    f("_startCameraOffsetXType", _startCameraOffsetXType)("_startCameraOffsetYType", _startCameraOffsetYType);
    f("_startCameraOffsetX", _startCameraOffsetX)("_startCameraOffsetRangeX", _startCameraOffsetRangeX);
    f("_startCameraOffsetY", _startCameraOffsetY)("_startCameraOffsetRangeY", _startCameraOffsetRangeY);

    f("_startPositionOffsetXType", _startPositionOffsetXType);
    f("_startPositionOffsetX", _startPositionOffsetX);
    f("_startPositionOffsetRangeX", _startPositionOffsetRangeX);
    f("_startPositionOffsetYType", _startPositionOffsetYType);
    f("_startPositionOffsetY", _startPositionOffsetY);
    f("_startPositionOffsetRangeY", _startPositionOffsetRangeY);
}

void ParalaxLayer::CheckFields() const {
    if (!_objectPool) {
        throw ContentError("a parallax layer needs an _objectPool");
    }
}

void ParalaxLayer::Init(Ref<ParalaxController> paralaxController) {
    _paralaxController = paralaxController;
    // The order counts: `DirectionOf` reads the controller, `CalcAxisDirrection` reads this
    // factor, and `Generation` needs the signs for its positions. Until `_isInit` is set,
    // `SetDistance` does nothing.
    _curAxisSpeedKoeff = _axisSpeedKoeff;
    CalcAxisDirrection();
    Generation();
    _isInit = true;
    Init_Virtual();
}

void ParalaxLayer::SetDistance(float dist) {
    if (!_isInit || dist == 0) {
        return;
    }
    // Compares the new factor and speed with the signs of the last move, so it must run before
    // `CalcAxisDirrection` overwrites them.
    if (CheckAxisDirrectionReverse()) {
        ReverseChain();
    }
    _curAxisSpeedKoeff = _axisSpeedKoeff;
    CalcAxisDirrection();
    const std::vector<Ref<ParalaxItem>> items = _items;  // an item may remove itself
    for (const auto& item : items | std::views::reverse) {
        item->SetDistance(_axisSpeedKoeff * dist);
    }
    // Hidden items leave before new ones are appended, so they are back in the pool when
    // `Generation` draws from it.
    CheckItemsVisible();
    Generation();
}

void ParalaxLayer::ReverseChain() {
    // With A, B, C moving right, A leads and new items join behind C on the left. After a turn C
    // leads, and new items have to join behind A on the right.
    std::swap(_itemFirst, _itemLast);
    for (const auto& item : _items) {
        item->Reverse();
    }
}

void ParalaxLayer::CheckItemsVisible() {
    using enum ParalaxItem::VISIBLE_STATE;
    if (_hideItemAction == HIDE_ITEM_ACTION::set_pool) {
        // The front item is the first to leave, so the walk stops at the first one not hidden.
        // `RemoveItem` moves `_itemFirst` on, which ends the loop; it takes its argument by value,
        // so the item stays at hand while that happens.
        while (_itemFirst && _itemFirst->VisibleState() == hide) {
            RemoveItem(_itemFirst);
        }
    } else if (_hideItemAction == HIDE_ITEM_ACTION::set_disable) {
        for (const auto& item : _items) {
            // Items still waiting outside keep the active state they have. Hidden ones are only
            // switched off and stay in the chain.
            if (item->VisibleState() != not_show) {
                item->Object().SetActive(item->VisibleState() == show);
            }
        }
    }
}

void ParalaxLayer::RemoveItem(Ref<ParalaxItem> item) {
    // Next means older and previous means newer. Both are read before the links are cleared;
    // taking B out of A, B, C joins A and C.
    const Ref<ParalaxItem> older = item->ItemNext();
    const Ref<ParalaxItem> newer = item->ItemPrev();
    item->SetPool();
    std::erase(_items, item);
    // Without its links, removing it a second time cannot disturb the chain.
    item->SetItemNext(nullptr);
    item->SetItemPrev(nullptr);
    if (older) {
        older->SetItemPrev(newer);
    }
    if (newer) {
        newer->SetItemNext(older);
    }
    if (item == _itemLast) {
        _itemLast = older;
    }
    if (item == _itemFirst) {
        _itemFirst = newer;
    }
    // Either both ends are set or neither is. `Generation` and `Append` rely on this, as they
    // decide by `_itemLast` whether the chain is empty.
    if (!_itemFirst || !_itemLast) {
        _itemFirst = _itemLast = _itemFirst ? _itemFirst : _itemLast;
    }
}

void ParalaxLayer::Generation() {
    if (!_isActiveGeneration) {
        return;
    }
    // Items are added until the newest one is still waiting outside the view. A last item that is
    // already shown or past means that there is room behind it.
    for (int count = 0; !_itemLast || _itemLast->VisibleState() != ParalaxItem::VISIBLE_STATE::not_show;
         ++count) {
        if (count == kMostItemsAtOnce) {
            // Switching off comes before the report, so the next move returns at the top instead
            // of adding another thousand items.
            _isActiveGeneration = false;
            Log::Fault(Object().Path() + ": its items never fill the view");
            return;
        }
        const Ref<ParalaxItem> item = GetItem();
        // With nothing to be had from the pool the chain stays as it is, and the next move tries
        // again.
        if (!item) {
            return;
        }
        Append(item);
    }
}

void ParalaxLayer::Append(const Ref<ParalaxItem>& item) {
    Vec3 position = GetItemPosition();
    const Vec3 gap = GetItemOffset();
    for (const int axis : {kX, kY}) {
        // The first item has no neighbour, so it takes a gap only on an axis without movement,
        // where the gap serves as sideways scatter. That scatter starts from the layer's own
        // position each time and does not add up along the chain.
        if (_itemLast || _axisDirrectionSign[axis] == 0) {
            position[axis] += gap[axis];
        }
    }
    ++_totalGenItemsCount;
    // `Init` must see the old `_itemLast`: it is the neighbour, and an empty one selects the
    // alignment for the first item.
    item->Init(this, _itemLast, position);
    if (!_itemFirst) {
        _itemFirst = item;
    }
    if (_itemLast) {
        _itemLast->SetItemPrev(item);
    }
    _itemLast = item;
}

Ref<ParalaxItem> ParalaxLayer::GetItemPool() { return _objectPool->Get<ParalaxItem>(_poolDefGet); }

Ref<ParalaxItem> ParalaxLayer::GetItem() {
    const Ref<ParalaxItem> item = GetItemPool();
    if (item) {
        _items.push_back(item);
        // The parent is set before `Init` places the item in the world, and later moves are made
        // in this parent's frame.
        item->_transform->SetParent(_transform);
    }
    return item;
}

Vec3 ParalaxLayer::GetItemPosition() {
    Vec3 position = _transform->Position();
    if (!_itemLast) {
        return {GetItemPositionFirst(), position.z};
    }
    const IntVec2 sign = _axisDirrectionSign;
    const Vec3 newest = _itemLast->_transform->Position();
    const Vec3 tail = _itemLast->_objectSize->GetLocalDistance(-sign.x, -sign.y);
    const Vec2 entry = GetCamBorder_Show();
    for (const int axis : {kX, kY}) {
        if (sign[axis] != 0) {
            // The trailing side of the newest item, where the next one begins. Moving right, an
            // item at -4 that is 2 wide gives -4 - 1 = -5.
            const float behind = newest[axis] - std::abs(tail[axis]) * static_cast<float>(sign[axis]);
            const bool isInView = std::abs(behind) < std::abs(entry[axis]);
            // With the camera at 0 and a view 10 wide, a trailing side at -3 would let the next
            // item appear in view. With `_isGenerationOutOfView` it starts at the border, -5,
            // instead.
            position[axis] = _isGenerationOutOfView && isInView ? entry[axis] : behind;
        }
    }
    return position;
}

Vec2 ParalaxLayer::GetItemPositionFirst() const {
    Vec2 position = _transform->Position();
    // Offsets are fractions of the view along the movement. With the camera at 2, a width of 10
    // and a camera offset of -0.5, the start is -3 when moving right and 7 when moving left, which
    // is the entry side both times.
    const Vec2 view = CameraController::CameraSize() * Vec2(_axisDirrectionSign);
    if (MovesOn(kX) && _startCameraOffsetXType != VALUE_TYPE::none) {
        position.x = CameraCentre().x +
                     view.x * Draw(_startCameraOffsetXType, _startCameraOffsetX, _startCameraOffsetRangeX);
    }
    if (MovesOn(kX) && _startPositionOffsetXType != VALUE_TYPE::none) {
        // The camera offset replaces the layer's position, while this one adds to whichever of the
        // two is in use.
        position.x +=
            view.x * Draw(_startPositionOffsetXType, _startPositionOffsetX, _startPositionOffsetRangeX);
    }
    if (MovesOn(kY) && _startCameraOffsetYType != VALUE_TYPE::none) {
        position.y = CameraCentre().y +
                     view.y * Draw(_startCameraOffsetYType, _startCameraOffsetY, _startCameraOffsetRangeY);
    }
    if (MovesOn(kY) && _startPositionOffsetYType != VALUE_TYPE::none) {
        position.y +=
            view.y * Draw(_startPositionOffsetYType, _startPositionOffsetY, _startPositionOffsetRangeY);
    }
    return position;
}

Vec3 ParalaxLayer::GetItemOffset() const {
    Vec3 gap{Draw(_itemBetweenOffsetXType, _itemBetweenOffsetX, _itemBetweenOffsetRangeX),
             Draw(_itemBetweenOffsetYType, _itemBetweenOffsetY, _itemBetweenOffsetRangeY), 0};
    for (const int axis : {kX, kY}) {
        if (_curAxisSpeedKoeff[axis] != 0) {
            // A positive gap lies behind the chain: 2 becomes -2 when moving right. An axis with
            // factor 0 keeps the gap as drawn, and one that has a factor but lies outside
            // `_axisDirection` has sign 0 and so no gap.
            gap[axis] *= static_cast<float>(-_axisDirrectionSign[axis]);
        }
    }
    return gap;
}

Vec2 ParalaxLayer::GetCamBorder(float sign_x, float sign_y) {
    // Gives a corner, with 0 taken as positive. Callers use only the coordinate of an axis that
    // moves, so the other one does not matter.
    return CameraCentre() +
           CameraController::CameraSize() * Vec2{sign_x >= 0 ? 0.5f : -0.5f, sign_y >= 0 ? 0.5f : -0.5f};
}

Vec2 ParalaxLayer::GetCamBorder_Show() const {
    // Items enter on the side they come from, so a layer moving right shows them at the left
    // border.
    const Vec2 against = -_axisDirrectionSign;
    return GetCamBorder(against.x, against.y);
}

Vec2 ParalaxLayer::GetCamBorder_Hide() const {
    const Vec2 along = _axisDirrectionSign;
    return GetCamBorder(along.x, along.y);
}

bool ParalaxLayer::MovesOn(int axis) const {
    return _axisDirection == AXIS_DIRECTION::xy ||
           _axisDirection == (axis == kX ? AXIS_DIRECTION::x : AXIS_DIRECTION::y);
}

/// A negative speed turns the layer round, just as a negative factor does.
int ParalaxLayer::DirectionOf(float koeff) const {
    // A factor of 0.5 at speed -2 gives -1, and -0.5 at -2 gives 1, the sign of their product.
    // Factor 0 counts as positive, and so does a missing controller. The distance passed to
    // `SetDistance` plays no part here.
    const bool isBackwards = _paralaxController && _paralaxController->CurSpeed() < 0;
    return (koeff < 0) == isBackwards ? 1 : -1;
}

void ParalaxLayer::CalcAxisDirrection() {
    constexpr float kLeastKoeff = 1e-5f;
    // With almost no factor there is no direction to read, so the last signs stay and the borders
    // keep their sides.
    if (Length(_curAxisSpeedKoeff) < kLeastKoeff) {
        return;
    }
    for (const int axis : {kX, kY}) {
        _axisDirrectionSign[axis] = MovesOn(axis) ? DirectionOf(_curAxisSpeedKoeff[axis]) : 0;
    }
}

bool ParalaxLayer::CheckAxisDirrectionReverse() const {
    const auto turnsOn = [this](int axis) {
        const float koeff = _axisSpeedKoeff[axis];
        // Factor 0 is left out, since a change of speed would turn its sign without the axis
        // moving. One turned axis is enough to reverse the whole chain.
        return MovesOn(axis) && koeff != 0 && DirectionOf(koeff) != _axisDirrectionSign[axis];
    };
    return turnsOn(kX) || turnsOn(kY);
}

// Controller

void ParalaxController::Describe(Fields& f) {
    f("_startSpeed", _startSpeed)("_isStartFromAwake", _isStartFromAwake).Own("_layers", _layers);
}

void ParalaxController::OnFirstFrame() {
    if (_isStartFromAwake) {
        Init();
    }
}

void ParalaxController::OnUpdate() {
    if (_curSpeed != 0) {
        // A speed of 3 over a frame of 0.02 seconds is 0.06, which a layer with factor 0.5 turns
        // into 0.03.
        SetDistance(_curSpeed * Time::Delta());
    }
}

void ParalaxController::Init(float speed) {
    // Set before the layers start, as they take their direction from it.
    _curSpeed = speed;
    for (const auto& layer : _layers) {
        // A layer that is inactive now is left without `Init`, so `SetDistance` passes over it
        // even if it is switched on later, until something calls its `Init`.
        if (layer && layer->Object().IsActiveInHierarchy()) {
            layer->Init(this);
        }
    }
}

void ParalaxController::SetDistance(float distance) {
    for (const auto& layer : _layers) {
        if (layer) {
            layer->SetDistance(distance);
        }
    }
}

void ParalaxController::SetSpeed(float speed, float time, float delay, EaseType easeType,
                                 actionParalaxController onSetSpeedComplete) {
    _onSetSpeedComplete = std::move(onSetSpeedComplete);
    // Stops a change still under way, so that two tweens do not write the speed in turn. The new
    // one starts from the speed reached so far, without a jump. Going from 2 to -2 needs nothing
    // special: the first move at a negative speed reverses the chains.
    Tween::Stop(Object());
    Tween::Value(Object(), _curSpeed, speed, {this, &ParalaxController::OnSetSpeed_Update},
                 {.time = time,
                  .delay = delay,
                  .ease = easeType,
                  .onComplete = {this, &ParalaxController::OnSetSpeed_Complete}});
}

}  // namespace kibu
