// The touch hub: reads the fingers every frame, hands them to the registered objects and drags those.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/touch/receivers.h"
#include "framework/touch/touch_object.h"
#include "platform/scene/component.h"

namespace kibu {

class TouchController_ObjectSort;

/// The hub's record of one whole-screen receiver.
struct TouchController_EventStruct {
    explicit TouchController_EventStruct(Ref<ITouchController> receiver) : eventReceiver(receiver) {}

    Ref<ITouchController> eventReceiver;
    bool isReceiveEnable = true;
};

/// An object that would take a touch now, and a screen point at which it would.
struct TouchTarget {
    Ref<TouchObject> touchObject;
    Vec2 screenPos;
};

/// Each frame handles the new fingers, then the held ones, then the lifted ones. Receivers may register,
/// remove and lock from inside their calls. Losing the focus releases whatever is held.
class TouchController final : public Component {
public:
    using EVENT_SENDING_POSITION = kibu::EVENT_SENDING_POSITION;

    static inline Ref<TouchController> instance;

    /// Off: only the oldest finger is read.
    bool _isUseMultitouch = false;
    /// Both are optional, and found on the hub's own object.
    Ref<TouchController_ObjectSort> _objectSort;
    Ref<TouchObject_Velocity> _velocity;

    void Describe(Fields& f) override;

    void Init();
    /// Switches the hub's object. While it is off, or not watching, held fingers are not released.
    void SetActive(bool flag) { Object().SetActive(flag); }
    bool IsWatchEnable() const { return _isWatchEnable; }
    void SetWatchEnable(bool flag) { _isWatchEnable = flag; }

    // Touchable objects; a destroyed one drops out by itself

    /// The object starts locked while its tag, or `all`, is locked.
    void AddObject(Ref<TouchObject> obj);
    /// Gives fingers that are already down to an object that was just made; it is placed under the first.
    void AddObjectWithTouch(Ref<TouchObject> obj, Touches touches);
    /// An object that is removed while held keeps that finger until it is lifted, and hears of no release.
    void RemoveObject(Ref<TouchObject> obj);
    void RemoveAllObjects() { _watchTouchObject.clear(); }
    /// Removes nothing: a level calls it after its buttons have registered, and they must stay.
    void RemoveObjects(TOUCH_OBJECT_TAG) {}
    bool CheckObjectAdd(Ref<TouchObject> obj) const;

    /// Unlocking one tag frees its objects even while `all` is locked; unlocking `all` clears every lock.
    /// Either way the objects let go of their fingers, without an up call.
    void LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag);

    // Whole-screen receivers

    void AddEventReceiver(Ref<ITouchController> e);
    void RemoveEventReceiver(Ref<ITouchController> e);
    void EnableEventReceiver(Ref<ITouchController> e, bool flag);
    /// Null for one that is not registered.
    TouchController_EventStruct* GetEventStruct(Ref<ITouchController> e);

    // Releases and presses made by code

    /// Releases every finger that an object holds where it was last seen, with all the usual calls.
    void TouchesResetAll(Ref<TouchObject> objectExcept = nullptr);
    /// Releases the object's first finger and gives its track; null when it holds none.
    TouchStruct* TouchObjectUp_Manual(TouchObject& obj);
    /// Presses the screen with a finger that has been on `obj` before.
    void TouchObjectDown_Manual(TouchObject& obj, int fingerId, Vec2 screenPos);

    // Queries

    /// The finger's whole-screen track as the main camera sees it; null for a finger never seen.
    TouchStruct* GetSimpleTouchStruct(int fingerID) { return _simpleTouchStructMAIN.Find(fingerID); }
    int GetTouchesCount() const;
    /// In units of the UI camera a second.
    float GetScrollVelocity() const;
    /// Previous minus current position, averaged over the fingers, as the UI camera sees it.
    PositionStruct GetSimpleUpdatPositionShift(Touches touches);
    /// For each finger, the objects that hold it.
    std::vector<Ref<TouchObject>> GetTouchesObjects(std::span<const int> fingers) const;
    int GetMovingObjectCount() const;
    static Vec3 GetScreenTouchPos(const TouchSample& touch) { return {touch.position, 0}; }
    /// What would take a touch now: on screen, unlocked and not wholly covered. Changes nothing.
    std::vector<TouchTarget> GetTouchTargets() const;

private:
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

    void BeganPass(Touches touches);
    void MovedPass(Touches touches);
    void EndedPass(Touches touches);
    void ReleaseRemovedObjects(Touches touches);
    void TrackWholeScreen(Touches touches);
    static bool IsHit(const TouchObject& object, Vec2 screenPos);
    bool WouldTake(const TouchObject& object, Vec2 screenPos) const;
    /// A copy, so that a walk survives what the receivers do to the list.
    std::vector<Ref<TouchObject>> LiveObjects() const;
    template <class Call>
    void TellReceivers(Call call);

    std::vector<Ref<TouchObject>> _watchTouchObject;
    std::vector<Ref<TouchObject>> _removedWhileHeld;
    std::vector<std::shared_ptr<TouchController_EventStruct>> _eventStruct;
    bool _isWatchEnable = true;
    TouchTracks _simpleTouchStructGUI;
    TouchTracks _simpleTouchStructMAIN;
    /// May hold a tag more than once.
    std::vector<TOUCH_OBJECT_TAG> _lockTag;
};

}  // namespace kibu
