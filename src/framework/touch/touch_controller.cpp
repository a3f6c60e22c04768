/*
 * Sorts the fingers of a frame into began, moved and ended samples and runs one pass for each
 * group that is not empty. A pass records the fingers on the whole-screen tracks, finds the
 * registered objects concerned, then calls those objects and the whole-screen receivers in a fixed
 * order. The objects' own tracks link the passes: a press records the finger there, and later
 * passes look for the objects that hold it. TouchesResetAll and the two manual calls feed the same
 * passes.
 */
#include "framework/touch/touch_controller.h"

#include <algorithm>

#include "framework/flow/camera_controller.h"
#include "framework/touch/object_sort.h"
#include "platform/input/input.h"

namespace kibu {

static const ComponentType<TouchController> kTouchController{"TouchController"};

namespace {

/// One object's samples come in a row, so its entry can only be the last.
void AddShare(TouchedObjects& list, TouchObject& object, const TouchSample& touch) {
    if (!list.empty() && list.back().touchObject.Get() == &object) {
        list.back().AddTouch(touch);
    } else {
        list.emplace_back(object, touch);
    }
}

// The hit area plays no part, so a finger that has slid off the object still counts. A lock
// overrides the hold.
bool Holds(TouchObject& object, const TouchSample& touch) {
    return !object.IsLockToCheck() && object.GetTouchStruct(touch.fingerId, true) != nullptr;
}

TouchSample ReleaseOf(const TouchStruct& track) {
    return {track.fingerID, Vec2(track.curPositionStruct.screenPos), TouchSamplePhase::Ended};
}

/// Moves the object's tracks on and, if it is movable, the object by their average step.
void Follow(TouchObject& object, Touches touches) {
    // Shifts are gathered from all holding fingers before the object moves once. If one finger
    // moves 4 units and a second rests, the object moves 2; a separate move for each finger would
    // add the steps up instead.
    std::vector<PositionStruct> shifts;
    for (const TouchSample& touch : touches) {
        if (Holds(object, touch)) {
            shifts.push_back(object.SetTouchPosition(touch.position, touch.fingerId, touch.phase).Shift());
        }
    }
    if (object._isCanMove && !shifts.empty()) {
        PositionStruct average;
        average.SetAverage(shifts);
        object.UpdateMovePosition(object.OnTouch_EventDownPosition(object.GetMovePosition(&average)));
    }
}

const TouchStruct& RecordOnScreen(TouchTracks& tracks, const TouchSample& touch, const Camera& camera) {
    const bool isNew = tracks.Find(touch.fingerId) == nullptr;
    TouchStruct& track = tracks.FindOrAdd(touch.fingerId);
    track.Record(touch.position, touch.phase, camera);
    if (isNew) {  // it may be met in mid-move, when an older finger is lifted
        // Makes the first shift zero, so that the finger's appearance is not counted as movement.
        track.prevPositionStruct = track.curPositionStruct;
    }
    return track;
}

int Count(const TouchedObjects& list) { return static_cast<int>(list.size()); }

}  // namespace

void TouchController::Describe(Fields& f) {
    f("_isUseMultitouch", _isUseMultitouch).Own("_objectSort", _objectSort).Own("_velocity", _velocity);
}

void TouchController::Init() {
    instance = this;
    SetActive(true);
}

void TouchController::AddObject(Ref<TouchObject> obj) {
    if (!obj) {
        return;
    }
    obj->Init();
    const auto coversObject = [&](TOUCH_OBJECT_TAG tag) {
        return tag == TOUCH_OBJECT_TAG::all || tag == obj->_touchObjectTag;
    };
    if (std::ranges::any_of(_lockTag, coversObject)) {
        obj->SetLockToCheck(true);
    }
    // New objects go to the end. Hits of a press are listed in this order, so it also decides ties
    // in the sort.
    if (!CheckObjectAdd(obj)) {
        std::erase(_watchTouchObject, nullptr);
        // The object is watched again, so a finger that it still holds is now released by the
        // ended pass, with the usual calls.
        std::erase(_removedWhileHeld, obj);
        _watchTouchObject.push_back(obj);
    }
}

void TouchController::AddObjectWithTouch(Ref<TouchObject> obj, Touches touches) {
    if (!obj || touches.empty()) {
        return;
    }
    obj->MoveTransform()->SetPosition(CameraController::instance->Main()->ScreenToWorld(touches[0].position));
    AddObject(obj);
    // These fingers are already down, so no began pass will bring them to the object. The tracks
    // made here let the next moved pass find it as a holder.
    for (const TouchSample& touch : touches) {
        obj->SetTouchPosition(touch.position, touch.fingerId, TouchSamplePhase::Began);
    }
    obj->OnTouch_EventDown(touches);
}

void TouchController::RemoveObject(Ref<TouchObject> obj) {
    if (std::erase(_watchTouchObject, obj) > 0 && obj && !obj->GetTouchesFingerID().empty()) {
        _removedWhileHeld.push_back(obj);
    }
}

bool TouchController::CheckObjectAdd(Ref<TouchObject> obj) const {
    return obj && std::ranges::find(_watchTouchObject, obj) != _watchTouchObject.end();
}

std::vector<Ref<TouchObject>> TouchController::LiveObjects() const {
    std::vector<Ref<TouchObject>> objects = _watchTouchObject;
    std::erase(objects, nullptr);
    return objects;
}

void TouchController::LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag) {
    const bool isAll = objectTag == TOUCH_OBJECT_TAG::all;
    if (flag) {
        // The tag is remembered as well as applied below, so that objects added later start
        // locked.
        _lockTag.push_back(objectTag);
    } else if (isAll) {
        _lockTag.clear();
    } else if (const auto lock = std::ranges::find(_lockTag, objectTag); lock != _lockTag.end()) {
        _lockTag.erase(lock);
    }
    for (const auto& object : LiveObjects()) {
        if (isAll || object->_touchObjectTag == objectTag) {
            object->SetLockToCheck(flag);
        }
    }
}

void TouchController::AddEventReceiver(Ref<ITouchController> e) {
    if (e && GetEventStruct(e) == nullptr) {
        std::erase_if(_eventStruct, [](const auto& record) { return !record->eventReceiver; });
        _eventStruct.push_back(std::make_shared<TouchController_EventStruct>(e));
    }
}

void TouchController::RemoveEventReceiver(Ref<ITouchController> e) {
    std::erase_if(_eventStruct, [&](const auto& record) { return record->eventReceiver == e; });
}

void TouchController::EnableEventReceiver(Ref<ITouchController> e, bool flag) {
    if (TouchController_EventStruct* record = GetEventStruct(e)) {
        record->isReceiveEnable = flag;
    }
}

// The records are held by shared pointers, so the result stays valid while other receivers come
// and go, until this record itself is dropped.
TouchController_EventStruct* TouchController::GetEventStruct(Ref<ITouchController> e) {
    const auto found = std::ranges::find(_eventStruct, e, &TouchController_EventStruct::eventReceiver);
    return found == _eventStruct.end() ? nullptr : found->get();
}

template <class Call>
void TouchController::TellReceivers(Call call) {
    // The copy keeps the walk valid while receivers change the list. One added during a call is
    // first told in the next round, and one removed is still called in this round. Disabling works
    // at once, because the copy shares the records and their flags.
    const auto records = _eventStruct;
    for (const auto& record : records) {
        if (record->isReceiveEnable && record->eventReceiver) {
            call(*record->eventReceiver);
        }
    }
}

void TouchController::OnUpdate() {
    if (!_isWatchEnable) {
        return;
    }
    std::vector<TouchSample> began;
    std::vector<TouchSample> moved;
    std::vector<TouchSample> ended;
    for (const Finger& finger : Input::UnblockedFingers()) {
        if (finger.phase == FingerPhase::Began) {
            began.push_back({finger.id, finger.position, TouchSamplePhase::Began});
        } else if (finger.phase == FingerPhase::Moved || finger.phase == FingerPhase::Stationary) {
            moved.push_back({finger.id, finger.position, TouchSamplePhase::Moved});
        } else {
            ended.push_back({finger.id, finger.position, TouchSamplePhase::Ended});
        }
        if (!_isUseMultitouch) {
            // Stops after the first listed finger, whatever its phase. A second finger reaches no
            // pass until it is the first in the list.
            break;
        }
    }
    if (!began.empty()) {
        BeganPass(began);
    }
    if (!moved.empty()) {
        MovedPass(moved);
    }
    if (!ended.empty()) {
        EndedPass(ended);
    }
}

void TouchController::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        TouchesResetAll();
    }
}

void TouchController::TrackWholeScreen(Touches touches) {
    Vec3 shift;
    bool hasNewFinger = false;
    for (const TouchSample& touch : touches) {
        // Shifts are summed over the fingers, not averaged: two fingers that each move 3 units
        // give a step of 6.
        shift +=
            RecordOnScreen(_simpleTouchStructGUI, touch, *CameraController::instance->UI()).Shift().worldPos;
        RecordOnScreen(_simpleTouchStructMAIN, touch, *CameraController::instance->Main());
        hasNewFinger = hasNewFinger || touch.phase == TouchSamplePhase::Began;
    }
    if (_velocity) {
        if (hasNewFinger) {
            _velocity->ClearShift();
        }
        _velocity->AddShift(shift);
    }
}

void TouchController::BeganPass(Touches touches) {
    TrackWholeScreen(touches);
    TouchedObjects hits;
    for (const auto& object : LiveObjects()) {
        for (const TouchSample& touch : touches) {
            if (IsHit(*object, touch.position)) {
                // Tracks are written before the sort, because the sort ends the fingers that an
                // object loses.
                object->SetTouchPosition(touch.position, touch.fingerId, touch.phase);
                AddShare(hits, *object, touch);
            }
        }
    }
    if (_objectSort) {
        _objectSort->OnTouch_Began_ListSort(hits);
    }
    for (const auto& [share, object] : hits) {
        if (object->_isCanMove) {
            // Comes after the sort, so that only objects which kept a finger move, and before the
            // down calls, which therefore see the object already in place.
            object->UpdateMovePosition(object->GetMovePosition(nullptr));
        }
    }

    if (!hits.empty()) {
        TellReceivers([&](ITouchController& receiver) { receiver.OnTouch_Down(hits); });
    }
    for (const auto& [share, object] : hits) {
        object->OnTouch_EventDown(share);
    }
    TellReceivers([&](ITouchController& receiver) { receiver.OnTouchSimple_Down(touches, Count(hits)); });
}

void TouchController::MovedPass(Touches touches) {
    TrackWholeScreen(touches);
    const auto objects = LiveObjects();
    TouchedObjects moving;
    TouchedObjects staying;
    // The groups are formed before the first call, so both updates report the same counts even if
    // a receiver changes a hold or a lock in between.
    for (const auto& object : objects) {
        for (const TouchSample& touch : touches) {
            if (Holds(*object, touch)) {
                AddShare(object->_isCanMove ? moving : staying, *object, touch);
            }
        }
    }
    const auto tellUpdate = [&](EVENT_SENDING_POSITION position) {
        TellReceivers([&](ITouchController& receiver) {
            receiver.OnTouchSimple_DownUpdate(touches, Count(moving), Count(staying), position);
        });
    };

    tellUpdate(EVENT_SENDING_POSITION::update_start);
    // Follow checks the holds again, so an object that a receiver locked during the first update
    // is not dragged.
    for (const auto& object : objects) {
        Follow(*object, touches);
    }
    for (const auto& [share, object] : moving) {
        object->OnTouch_EventMove_DownUpdate(share);
    }
    for (const auto& [share, object] : staying) {
        object->OnTouch_EventDown_StayUpdate(share);
    }
    tellUpdate(EVENT_SENDING_POSITION::update_end);
}

void TouchController::EndedPass(Touches touches) {
    TrackWholeScreen(touches);
    ReleaseRemovedObjects(touches);
    TouchedObjects inside;
    TouchedObjects outside;
    for (const auto& object : LiveObjects()) {
        for (const TouchSample& touch : touches) {
            if (Holds(*object, touch)) {
                object->SetTouchPosition(touch.position, touch.fingerId, touch.phase);
                // Judged for each finger: an object held by two fingers can land in both lists,
                // and then gets an inside and an outside release, each followed by the universal
                // call.
                AddShare(object->CheckContainsPos(touch.position, true) ? inside : outside, *object, touch);
            }
        }
    }

    if (!inside.empty()) {
        TellReceivers([&](ITouchController& receiver) { receiver.OnTouch_Up(inside); });
    }
    for (const auto& [share, object] : inside) {
        object->OnTouch_EventUp(share);
        object->OnTouch_EventUpUniversal(share);
    }
    for (const auto& [share, object] : outside) {
        object->OnTouch_EventUpOutside(share);
        object->OnTouch_EventUpUniversal(share);
    }
    TellReceivers([&](ITouchController& receiver) {
        receiver.OnTouchSimple_Up(touches, Count(inside), Count(outside));
    });
}

// Finger ids are reused: an object that came back with an old finger would follow the next touch anywhere.
void TouchController::ReleaseRemovedObjects(Touches touches) {
    std::erase(_removedWhileHeld, nullptr);
    for (const auto& object : _removedWhileHeld) {
        for (const TouchSample& touch : touches) {
            object->SetTouchEnd(touch.fingerId);
        }
    }
    // An object held by two fingers stays listed when the first is lifted and goes when the second
    // is.
    std::erase_if(_removedWhileHeld, [](const auto& object) { return object->GetTouchesFingerID().empty(); });
}

// Being active matters only for a new press. Holds does not ask for it, so an object that is
// switched off while held can still be released.
bool TouchController::IsHit(const TouchObject& object, Vec2 screenPos) {
    return !object.IsLockToCheck() && object.Object().IsActiveInHierarchy() &&
           object.CheckContainsPos(screenPos, true);
}

void TouchController::TouchesResetAll(Ref<TouchObject> objectExcept) {
    std::vector<TouchSample> releases;
    for (const auto& object : LiveObjects()) {
        if (object == objectExcept) {
            continue;
        }
        for (const int finger : object->GetTouchesFingerID()) {
            // A finger that several objects hold is listed once, because the ended pass visits all
            // holders for each sample; a second entry would repeat the release.
            if (std::ranges::find(releases, finger, &TouchSample::fingerId) == releases.end()) {
                releases.push_back(ReleaseOf(*object->GetTouchStruct(finger, true)));
            }
        }
    }
    // With nothing held there is no pass, so the receivers get no up call with zero counts.
    if (!releases.empty()) {
        EndedPass(releases);
    }
}

TouchStruct* TouchController::TouchObjectUp_Manual(TouchObject& obj) {
    const std::vector<int> fingers = obj.GetTouchesFingerID();
    if (fingers.empty()) {
        return nullptr;
    }
    TouchStruct* track = obj.GetTouchStruct(fingers.front(), true);
    // The pass knows only the finger, so other objects that hold it are released too. Further
    // fingers on this object stay down.
    const TouchSample release[] = {ReleaseOf(*track)};
    EndedPass(release);
    return track;
}

void TouchController::TouchObjectDown_Manual(TouchObject& obj, int fingerId, Vec2 screenPos) {
    if (obj.GetTouchStruct(fingerId, false) != nullptr) {
        // Goes through the normal hit test and sort, so the object gets the press only if it lies
        // under the point and wins it.
        const TouchSample press[] = {{fingerId, screenPos, TouchSamplePhase::Began}};
        BeganPass(press);
    }
}

int TouchController::GetTouchesCount() const { return static_cast<int>(Input::UnblockedFingers().size()); }

float TouchController::GetScrollVelocity() const { return _velocity ? _velocity->GetVelocityMagnitude() : 0; }

PositionStruct TouchController::GetSimpleUpdatPositionShift(Touches touches) {
    std::vector<PositionStruct> shifts;
    for (const TouchSample& touch : touches) {
        if (const TouchStruct* track = _simpleTouchStructGUI.Find(touch.fingerId)) {
            // The new element is a copy of the previous position and is turned into the difference
            // in place, so the track stays as it is. A finger that went from x 5 to x 8 gives -3.
            shifts.emplace_back(track->prevPositionStruct).SetDiff(track->curPositionStruct);
        }
    }
    PositionStruct average;
    average.SetAverage(shifts);
    return average;
}

std::vector<Ref<TouchObject>> TouchController::GetTouchesObjects(std::span<const int> fingers) const {
    std::vector<Ref<TouchObject>> holders;
    for (const int finger : fingers) {
        for (const auto& object : LiveObjects()) {
            if (object->GetTouchStruct(finger, true) != nullptr) {
                // The result is grouped by finger, and an object held by two of them appears
                // twice.
                holders.push_back(object);
            }
        }
    }
    return holders;
}

int TouchController::GetMovingObjectCount() const {
    // Counts by hold, not by motion: a movable object under a resting finger is included.
    return static_cast<int>(std::ranges::count_if(LiveObjects(), [](const auto& object) {
        return !object->IsLockToCheck() && object->_isCanMove && !object->GetTouchesFingerID().empty();
    }));
}

}  // namespace kibu
