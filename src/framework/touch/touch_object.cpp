/*
 * Decides whether a point hits an object, keeps a track for each finger on it, works out where a
 * drag puts it, and passes touches on to gesture components, receivers and event subscribers.
 * `Init` links the receivers and gesture callbacks, and registration goes through
 * `TouchController::instance`. `SetTouchPosition` has to record a sample before the matching event
 * method runs, because the gestures read the track of the batch's first finger. Letting go of a
 * finger clears `isTouches` but keeps the track, so its last position can still be read in the up
 * calls.
 */
#include "framework/touch/touch_object.h"

#include <algorithm>

#include "framework/animation/object_size.h"
#include "framework/flow/camera_controller.h"
#include "framework/touch/touch_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<TouchObject> kTouchObject{"TouchObject"};

namespace {

Rect BoundsOf(const SpriteRenderer& area) { return area.Bounds(); }
Rect BoundsOf(const Collider& area) { return area.Bounds(); }
Rect BoundsOf(ObjectSize& area) { return area.GetObjectRect(); }

bool Contains(const SpriteRenderer& area, Vec2 point) { return area.Bounds().Contains(point); }
bool Contains(const Collider& area, Vec2 point) {
    // `ForEachHitArea` asks only for `IsActiveSelf`, so this test adds the rest of the hierarchy
    // for colliders.
    return area.Object().IsActiveInHierarchy() && area.Contains(point);
}
/// The right and top edges are outside, so that neighbours never share a point.
bool Contains(ObjectSize& area, Vec2 point) {
    // With boxes spanning x 0 to 1 and 1 to 2, the left one turns down x = 1 because 1 < 1 is
    // false, which leaves the shared edge to its neighbour.
    const Rect rect = area.GetObjectRect();
    return rect.Contains(point) && point.x < rect.Max().x && point.y < rect.Max().y;
}

/// Visits the hit areas of the chosen kind that are switched on.
template <class Visit>
void ForEachHitArea(const TouchObject& object, Visit visit) {
    // Generic, so that single references and list elements of all three kinds pass the same test.
    // Empty references are skipped.
    const auto one = [&](const auto& area) {
        if (area && area->IsEnabled() && area->Object().IsActiveSelf()) {
            visit(*area);
        }
    };
    using enum TouchObject::TOUCH_REGESTRATION_TYPE;
    // Fields of the other kinds are ignored even when filled: a `_collider2D` counts for nothing
    // while the type is `spriteRenderer`.
    switch (object._touchRegType) {
        case none: break;
        case spriteRenderer: one(object._spriteRenderer); break;
        case collider2D: one(object._collider2D); break;
        case objectSize: one(object._sizeGetter); break;
        case list_spriteRenderer: std::ranges::for_each(object._spritesRenderer, one); break;
        case list_collider2D: std::ranges::for_each(object._colliders2D, one); break;
        case list_objectSize: std::ranges::for_each(object._sizesGetter, one); break;
    }
}

template <class Receiver>
void FindIfEmpty(Ref<Receiver>& receiver, const SceneObject& object) {
    // A receiver that the owner has already set is kept.
    if (!receiver) {
        receiver = object.Get<Receiver>();
    }
}

}  // namespace

// The strings are the keys that templates use, so renaming one breaks the templates that name it.
// `Own` is used for the references that are looked up on the same object by default.
void TouchObject::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectEventReceiver", _objectEventReceiver);
    f("_touchObjectTag", _touchObjectTag)("_touchRegType", _touchRegType);
    f("_cameraUsingType", _cameraUsingType)("_cameraCustom", _cameraCustom);
    f("_isCanMove", _isCanMove)("_isCanSwipe", _isCanSwipe);
    f.Own("_spriteRenderer", _spriteRenderer).Own("_collider2D", _collider2D).Own("_sizeGetter", _sizeGetter);
    f("_spritesRenderer", _spritesRenderer)("_colliders2D", _colliders2D)("_sizesGetter", _sizesGetter);
    f("_moveCoordUsing", _moveCoordUsing)("_moveTransform", _moveTransform)("_moveZOrder", _moveZOrder);
    f.Own("_lifter", _lifter).Own("_velocity", _velocity).Own("_swipe", _swipe);
}

void TouchObject::Init() {
    // Without this object, only receivers that were assigned directly get calls.
    if (_objectEventReceiver) {
        FindIfEmpty(_eventReceiverDown, *_objectEventReceiver);
        FindIfEmpty(_eventReceiverUp, *_objectEventReceiver);
        FindIfEmpty(_eventReceiverUpdate, *_objectEventReceiver);
        FindIfEmpty(_eventReceiverSwipe, *_objectEventReceiver);
        FindIfEmpty(_eventReceiverLifter, *_objectEventReceiver);
    }
    if (_lifter) {
        // Assigned and not added, so that running `Init` again on registration leaves a single
        // handler.
        _lifter->OnLifter_PositionUpdate = {this, &TouchObject::OnLifter_PositionUpdate};
    }
    if (_swipe) {
        _swipe->OnSwipe_Swipe = {this, &TouchObject::OnSwipe_Swipe};
    }
}

void TouchObject::SetTouchable(bool flag) {
    if (flag) {
        AddTouchController();
    } else {
        RemoveTouchController();
    }
}

void TouchObject::AddTouchController() {
    // Without a hub the request is dropped, not remembered: the owner has to call again once there
    // is one.
    if (TouchController::instance) {
        TouchController::instance->AddObject(this);
    }
}

void TouchObject::RemoveTouchController() {
    if (TouchController::instance) {
        TouchController::instance->RemoveObject(this);
    }
}

void TouchObject::SetLockToCheck(bool flag) {
    _isLockToCheck = flag;
    SetTouchEnd();
}

Ref<SceneObject> TouchObject::MoveTransform() {
    if (!_moveTransform) {
        // The default is stored on first use, so a later change of `_transform` no longer changes
        // what a drag moves.
        _moveTransform = _transform;
    }
    return _moveTransform;
}

Ref<Camera> TouchObject::GetWatchCamera() const {
    switch (_cameraUsingType) {
        case CAMERA_USING_TYPE::UI: return CameraController::instance->UI();
        // `Custom` needs `_cameraCustom` to be set, because the methods here dereference the
        // result without a check.
        case CAMERA_USING_TYPE::Custom: return _cameraCustom;
        default: return CameraController::instance->Main();
    }
}

bool TouchObject::CheckContainsPos(Vec2 pos, bool isScreenPos) const {
    // The pixel goes through this object's own camera, so one finger can stand at different world
    // points for a ui object and a main one. Any other `pos` is taken as a world point.
    const Vec2 point = isScreenPos ? Vec2(GetWatchCamera()->ScreenToWorld(pos)) : pos;
    bool isInside = false;
    // One area is enough. With no area switched on, the answer stays false.
    ForEachHitArea(*this, [&](auto& area) { isInside = isInside || Contains(area, point); });
    return isInside;
}

std::vector<Rect> TouchObject::HitBounds() const {
    std::vector<Rect> bounds;
    ForEachHitArea(*this, [&](auto& area) { bounds.push_back(BoundsOf(area)); });
    return bounds;
}

TouchStruct* TouchObject::GetTouchStruct(int fingerID, bool onlyTouches) {
    TouchStruct* track = _touchesStruct.Find(fingerID);
    return track != nullptr && (track->isTouches || !onlyTouches) ? track : nullptr;
}

TouchStruct* TouchObject::FirstTrack(Touches touches, bool onlyTouches) {
    // Gestures follow a single finger, the first of the batch, however many are down.
    return touches.empty() ? nullptr : GetTouchStruct(touches.front().fingerId, onlyTouches);
}

std::vector<int> TouchObject::GetTouchesFingerID() const {
    std::vector<int> fingers;
    for (const TouchStruct& track : _touchesStruct) {
        if (track.isTouches) {
            fingers.push_back(track.fingerID);
        }
    }
    return fingers;
}

Vec2 TouchObject::GetShiftVelocity() const { return _velocity ? _velocity->GetVelocity() : Vec2{}; }

float TouchObject::GetUpdateTouchDistance() const {
    float distance = 0;
    for (const TouchStruct& track : _touchesStruct) {
        // Lengths are summed finger by finger, so opposite moves don't cancel out: one finger
        // going 3 left and another 3 right give 6, not 0.
        distance += Length(Vec2(track.Shift().worldPos));
    }
    return distance;
}

void TouchObject::SetTouchEnd() {
    for (TouchStruct& track : _touchesStruct) {
        track.isTouches = false;
    }
}

void TouchObject::SetTouchEnd(int fingerID) {
    if (TouchStruct* track = _touchesStruct.Find(fingerID)) {
        track->isTouches = false;
    }
}

void TouchObject::SetTouchEndExcept(int fingerID) {
    for (TouchStruct& track : _touchesStruct) {
        // The old flag is part of the test, so a finger that has already lifted is not brought
        // back to life by its ID.
        track.isTouches = track.isTouches && track.fingerID == fingerID;
    }
}

void TouchObject::SetTouchUpOutsideManual() {
    std::vector<TouchSample> releases;
    // The fingers have to be gathered before `SetTouchEnd`, which clears the flags that
    // `GetTouchesFingerID` reads. The samples carry a zero position, so a receiver that needs the
    // real one must take it from the track, with `onlyTouches` false.
    for (const int finger : GetTouchesFingerID()) {
        releases.push_back({finger, {}, TouchSamplePhase::Ended});
    }
    SetTouchEnd();
    // Done before the call, so that the receiver finds the object at its final position.
    TakeOverLift();
    OnTouch_EventUpOutside(releases);
}

TouchStruct& TouchObject::SetTouchPosition(Vec2 screenPos, int fingerID, TouchSamplePhase touchPhase) {
    const Camera& camera = *GetWatchCamera();
    TouchStruct& track = _touchesStruct.FindOrAdd(fingerID);
    track.Record(screenPos, touchPhase, camera);
    if (touchPhase == TouchSamplePhase::Began) {
        // This is the object's place and not the finger's. It is taken at `Began` only, so
        // dragging leaves it alone and a reused track gets a fresh start with each touch.
        track.startPositionStruct.SetWorldPos(MoveTransform()->Position(), camera);
    }
    return track;
}

Vec3 TouchObject::GetMovePosition(const PositionStruct* shiftStruct) {
    const Vec2 position(MoveTransform()->Position());
    if (shiftStruct == nullptr) {
        // Without a shift the object keeps its x and y but still goes to the drag z.
        return {position, _moveZOrder};
    }
    // The shift is added in the space in which it was measured, and the sum is converted back to
    // world. With `screenPoint`, an object at pixel x 300 and a finger step of 20 give the world
    // point under pixel 320.
    const Vec2 shift(shiftStruct->GetPos(_moveCoordUsing));
    const Camera& camera = *GetWatchCamera();
    switch (_moveCoordUsing) {
        case COORDINATE_USING_TYPE::viewportPoint:
            return {Vec2(camera.ViewportToWorld(camera.WorldToViewport(position) + shift)), _moveZOrder};
        case COORDINATE_USING_TYPE::screenPoint:
            return {Vec2(camera.ScreenToWorld(camera.WorldToScreen(position) + shift)), _moveZOrder};
        default: return {position + shift, _moveZOrder};
    }
}

void TouchObject::UpdateMovePosition(Vec3 newWorldPos) {
    if (_velocity) {
        // Must come before `SetPosition`: afterwards the difference would be zero and the velocity
        // would see no movement.
        _velocity->AddShift(newWorldPos - MoveTransform()->Position());
    }
    MoveTransform()->SetPosition(newWorldPos);
}

float TouchObject::GetStartTouchDistance(int fingerID) {
    const TouchStruct* track = GetTouchStruct(fingerID, true);
    return track != nullptr ? Distance(Vec2(track->touchDownPositionStruct.worldPos), ReferencePoint())
                            : kNoTouchDistance;
}

Vec2 TouchObject::ReferencePoint() const {
    // Only the single `objectSize` kind has a point of its own. The list kinds, like sprites and
    // colliders, use `_transform`.
    const bool isBox = _touchRegType == TOUCH_REGESTRATION_TYPE::objectSize && _sizeGetter;
    return isBox ? _sizeGetter->GetObjectPosition(0, 0) : _transform->Position();
}

void TouchObject::OnTouch_EventDown(Touches touches) {
    // A receiver that was told earlier may have locked this object, which ends the track.
    if (const TouchStruct* track = FirstTrack(touches, true)) {
        if (_swipe) {
            _swipe->OnTouch_Down(track->touchDownPositionStruct);
        }
        if (_isCanMove && _lifter) {
            // Covers a `_lifter` that was set after `Init`. A handler that is already there stays.
            if (!_lifter->OnLifter_PositionUpdate) {
                _lifter->OnLifter_PositionUpdate = {this, &TouchObject::OnLifter_PositionUpdate};
            }
            _lifter->OnTouch_Down(track->curPositionStruct.worldPos);
        }
        // Shifts of the previous drag are dropped before the receiver is told of the new touch.
        if (_isCanMove && _velocity) {
            _velocity->ClearShift();
        }
    }
    if (_eventReceiverDown) {
        _eventReceiverDown->OnTouch_Down(*this, touches);
    }
    OnTouchObject_TouchDown.Raise(*this, touches);
}

Vec3 TouchObject::OnTouch_EventDownPosition(Vec3 newWorldPos) {
    // The receiver may replace the position, for example to keep the object within bounds. Without
    // one it passes through unchanged.
    return _eventReceiverUpdate ? _eventReceiverUpdate->OnTouch_DownPosition(*this, newWorldPos)
                                : newWorldPos;
}

void TouchObject::OnTouch_EventMove_DownUpdate(Touches touches) {
    if (_eventReceiverUpdate) {
        _eventReceiverUpdate->OnTouch_DownMove_Update(*this, touches);
    }
    OnTouchObject_DownMove_Update.Raise(*this, touches);
}

void TouchObject::OnTouch_EventDown_StayUpdate(Touches touches) {
    // The swipe gets its samples here and not in `OnTouch_EventMove_DownUpdate`, so a drag step
    // alone does not advance it.
    if (const TouchStruct* track = FirstTrack(touches, true); track != nullptr && _swipe) {
        _swipe->OnTouch_Update(track->curPositionStruct);
    }
    if (_eventReceiverUpdate) {
        _eventReceiverUpdate->OnTouch_DownStay_Update(*this, touches);
    }
    OnTouchObject_DownStay_Update.Raise(*this, touches);
}

void TouchObject::OnTouch_EventUp(Touches touches) {
    if (_eventReceiverUp) {
        _eventReceiverUp->OnTouch_Up(*this, touches);
    }
    OnTouchObject_TouchUp.Raise(*this, touches);
}

void TouchObject::OnTouch_EventUpOutside(Touches touches) {
    if (_eventReceiverUp) {
        _eventReceiverUp->OnTouch_UpOutside(*this, touches);
    }
    OnTouchObject_TouchUpOutside.Raise(*this, touches);
}

void TouchObject::OnTouch_EventUpUniversal(Touches touches) {
    // Gestures end first, so the swipe is reported and the lift is settled before the universal up
    // call. `OnTouch_EventUp` and `OnTouch_EventUpOutside` leave the gestures alone.
    OnTouch_EndAction(touches);
    if (_eventReceiverUp) {
        _eventReceiverUp->OnTouch_UpUniversal(*this, touches);
    }
    OnTouchObject_TouchUpUniversal.Raise(*this, touches);
}

void TouchObject::OnTouch_EndAction(Touches touches) {
    // The finger is no longer down at this point. Asking for `onlyTouches` would give null, and
    // the swipe would never learn of the release.
    if (const TouchStruct* track = FirstTrack(touches, false); track != nullptr && _swipe) {
        _swipe->OnTouch_Up(track->curPositionStruct);
    }
    if (_isCanMove) {
        TakeOverLift();
    }
}

void TouchObject::TakeOverLift() {
    if (_lifter) {
        // The lift becomes part of the real position: an object at y 2 with an offset of 0.5 ends
        // at 2.5. It bypasses `UpdateMovePosition`, so it does not count as drag velocity.
        const Vec3 offset = _lifter->OnTouch_Up();
        MoveTransform()->SetPosition(MoveTransform()->Position() + offset);
    }
}

void TouchObject::OnLifter_PositionUpdate(Vec2 shift) {
    if (_eventReceiverLifter) {
        _eventReceiverLifter->OnTouch_LifterUpdate(*this, {shift, 0});
    }
}

void TouchObject::OnSwipe_Swipe(SWIPE_DIRECTION direction) {
    if (_eventReceiverSwipe) {
        _eventReceiverSwipe->OnTouch_Swipe(*this, direction);
    }
}

}  // namespace kibu
