/*
 * Derives an object's shown and hidden positions from the camera's view, the safe insets and the
 * object's measured box, and moves the object to either. `Init` starts from where the object
 * stands, works out the shown position and then the hidden one from that. Both go through
 * `GetPos`, where a margin rule proposes a place and a filter may then hold back single axes. In
 * local mode both steps are skipped, and the stored positions are relative to the parent.
 */
#include "framework/animation/object_position.h"

#include "framework/animation/object_size.h"
#include "platform/base/log.h"

namespace kibu {

static const ComponentType<ObjectPosition> kObjectPosition{"ObjectPosition"};

namespace {

// Each points from the view's centre to its edge, with y growing upwards. `AtEdge` takes the axis
// from the part that is not 0 and the direction from its sign.
constexpr IntVec2 kLeft{-1, 0};
constexpr IntVec2 kRight{1, 0};
constexpr IntVec2 kTop{0, 1};
constexpr IntVec2 kBottom{0, -1};

/// How much of that edge a notch may hide.
float SafeInset(IntVec2 edge) {
    const Orientation orientation = CameraController::ScreenOrientation();
    // In this orientation the inset counts at the left and the right edge alike, since only
    // `edge.x != 0` is tested.
    if (edge.x != 0 && orientation == Orientation::LandscapeLeft) {
        return CameraController::SafeAres().x;
    }
    return edge == kTop && orientation == Orientation::Portrait ? CameraController::SafeAres().y : 0;
}

bool NeedsBox(ObjectPosition::MARGIN_TYPE type) {
    using enum ObjectPosition::MARGIN_TYPE;
    return type != None && type != Center && type != Current;
}

}  // namespace

void ObjectPosition::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectSize", _objectSize);
    f("_showMarginType", _showMarginType)("_showUsingType", _showUsingType)("_showOffset", _showOffset);
    f("_hideMarginType", _hideMarginType)("_hideUsingType", _hideUsingType)("_hideOffset", _hideOffset);
    f("_useCameraType", _useCameraType)("_startVisibleState", _startVisibleState)("_isLocal", _isLocal);
}

void ObjectPosition::CheckFields() const {
    // `AtEdge` uses `_objectSize` without a test, so the margins that lead there are checked up
    // front. Local mode leaves `GetPos` before the margin for both looks and needs no box.
    if (!_objectSize && !_isLocal && (NeedsBox(_showMarginType) || NeedsBox(_hideMarginType))) {
        throw ContentError("a margin at an edge needs an _objectSize");
    }
}

void ObjectPosition::Init() {
    if (std::exchange(_isInit, true)) {
        return;
    }
    // The hidden position builds on `_showPos`, so the shown one comes first. Both are read from
    // the present place of the object, so the move has to come last.
    CalculateShowPos();
    CalculateHidePos();
    MoveTo(_startVisibleState == VISIBLE_STATE::show ? _showPos : _hidePos);
}

void ObjectPosition::ReInit() {
    // The next `Init` measures from where the object stands now, which matters for `None`,
    // `Current` and local mode: an object that is hidden at that moment gives its hidden place as
    // the starting point.
    _isInit = false;
    Init();
}

void ObjectPosition::CalculateShowPos() {
    _showPos = GetPos(_showMarginType, VISIBLE_STATE::show, _transform->Position());
}

void ObjectPosition::CalculateHidePos() { _hidePos = GetPos(_hideMarginType, VISIBLE_STATE::hide, _showPos); }

Vec3 ObjectPosition::GetPos(MARGIN_TYPE type, VISIBLE_STATE visibleType, Vec3 position) const {
    if (_isLocal && visibleType != VISIBLE_STATE::none) {
        return _transform->LocalPosition() + Vec3(OffsetOf(visibleType), 0);
    }
    return CheckByUsing(ApplyMargin(type, visibleType, position), position, visibleType);
}

Vec3 ObjectPosition::ApplyMargin(MARGIN_TYPE type, VISIBLE_STATE look, Vec3 position) const {
    using enum MARGIN_TYPE;
    switch (type) {
        case None: break;
        case Left: return {AtEdge(kLeft, look), position.y, position.z};
        case Right: return {AtEdge(kRight, look), position.y, position.z};
        case Top: return {position.x, AtEdge(kTop, look), position.z};
        case Bottom: return {position.x, AtEdge(kBottom, look), position.z};
        // A corner is two edges in turn: the inner call settles y, the outer one takes that result
        // and settles x. Each call also passes the filter.
        case Top_left: return GetPos(Left, look, GetPos(Top, look, position));
        case Top_right: return GetPos(Right, look, GetPos(Top, look, position));
        case Bottom_left: return GetPos(Left, look, GetPos(Bottom, look, position));
        case Bottom_right: return GetPos(Right, look, GetPos(Bottom, look, position));
        case Center: return {Vec2(GetCameraPosition()) + OffsetOf(look), position.z};
        case Current: return position + Vec3(OffsetOf(look), 0);
    }
    return position;
}

/// The coordinate across that edge of the view.
float ObjectPosition::AtEdge(IntVec2 edge, VISIBLE_STATE look) const {
    const int axis = edge.x != 0 ? 0 : 1;
    const bool isInside = look == VISIBLE_STATE::show;
    const IntVec2 touchingSide = isInside ? edge : -edge;
    // With the view's centre at 0, a width of 10, no inset, an offset of 1 and a centred box 2
    // wide, the right edge gives 0 + (5 - 1) - 1 = 3 when shown, so the box spans 2 to 4. Hidden,
    // the box touches with its left side: 0 + (5 + 1) + 1 = 7, and it spans 6 to 8.
    const float gap = isInside ? -OffsetOf(look)[axis] : OffsetOf(look)[axis];
    const float fromCentre = CameraController::CameraSize()[axis] / 2 - SafeInset(edge) + gap;
    return GetCameraPosition()[axis] + static_cast<float>(edge[axis]) * fromCentre +
           _objectSize->GetLocalDistance(touchingSide.x, touchingSide.y)[axis];
}

Vec3 ObjectPosition::CheckByUsing(Vec3 newpos, Vec3 oldpos, VISIBLE_STATE visibleType) const {
    const bool isShown = visibleType == VISIBLE_STATE::show;
    const USING_TYPE rule = isShown ? _showUsingType : _hideUsingType;
    if (visibleType == VISIBLE_STATE::none || rule == USING_TYPE::allways) {
        return newpos;
    }
    if (rule == USING_TYPE::never) {
        return oldpos;
    }
    const Vec3 centre = GetCameraPosition();
    const auto filtered = [&](int axis) {
        const float newDistance = std::abs(centre[axis] - newpos[axis]);
        const float oldDistance = std::abs(centre[axis] - oldpos[axis]);
        // Shown with the centre at 0, an old x of 3 and a new one of 4, the object keeps 3, as 4
        // lies further out. Hidden, an old 7 beats a new 6. Equal distances take the new value.
        return (isShown ? newDistance > oldDistance : newDistance < oldDistance) ? oldpos[axis]
                                                                                 : newpos[axis];
    };
    // The axis that the rule does not name takes the new value unfiltered, and so does z.
    return {rule == USING_TYPE::outside_y ? newpos.x : filtered(0),
            rule == USING_TYPE::outside_x ? newpos.y : filtered(1), newpos.z};
}

Vec3 ObjectPosition::GetCameraPosition() const {
    // The instance is used without a test, so the camera controller must exist before a position
    // is worked out with a margin or filter that asks for the centre.
    const CameraController& cameras = *CameraController::instance;
    return (_useCameraType == CAMERA_TYPE::Ui ? cameras.UITransform() : cameras.MainTransform())->Position();
}

void ObjectPosition::MoveTo(Vec3 position) {
    // Stored positions are in the same frame that is written here, so one handed to `SetShowPos`
    // or `SetHidePos` counts as local when `_isLocal` is set.
    if (_isLocal) {
        _transform->SetLocalPosition(position);
    } else {
        _transform->SetPosition(position);
    }
}

}  // namespace kibu
