// What a component implements to hear of touches. Override only the calls that you need.
#pragma once

#include "framework/touch/touch_model.h"

namespace kibu {

/// Hears of every touch on the screen, once given to `TouchController::AddEventReceiver`.
class ITouchController {
public:
    virtual ~ITouchController() = default;

    /// After the objects' own calls. A count of 0: the fingers landed on nothing touchable.
    virtual void OnTouchSimple_Down(Touches, int /*objectDownCount*/) {}
    /// After the objects' own calls.
    virtual void OnTouchSimple_Up(Touches, int /*objectUpCount*/, int /*objectUpOutsideCount*/) {}
    /// Twice in every frame with held fingers; the counts are the movable and the fixed objects they hold.
    virtual void OnTouchSimple_DownUpdate(Touches, int /*objectMoveCount*/, int /*objectTouchDownCount*/,
                                          EVENT_SENDING_POSITION) {}
    /// The objects that new fingers hit, before their own calls.
    virtual void OnTouch_Down(const TouchedObjects&) {}
    /// The objects that were released inside their hit area, before their own calls.
    virtual void OnTouch_Up(const TouchedObjects&) {}
};

// A `TouchObject` looks for the following on its `_objectEventReceiver`, by default its own object.

class ITouchObject_Down {
public:
    virtual ~ITouchObject_Down() = default;

    virtual void OnTouch_Down(TouchObject&, Touches) {}
};

class ITouchObject_Up {
public:
    virtual ~ITouchObject_Up() = default;

    /// Released inside the hit area.
    virtual void OnTouch_Up(TouchObject&, Touches) {}
    virtual void OnTouch_UpOutside(TouchObject&, Touches) {}
    /// Any release, after one of the two above.
    virtual void OnTouch_UpUniversal(TouchObject&, Touches) {}
};

class ITouchObject_Update {
public:
    virtual ~ITouchObject_Update() = default;

    /// Every frame in which a movable object is held, after it was dragged.
    virtual void OnTouch_DownMove_Update(TouchObject&, Touches) {}
    /// Every frame in which a fixed object is held, wherever the finger is by now.
    virtual void OnTouch_DownStay_Update(TouchObject&, Touches) {}
    /// Asked before each step of a drag; the object goes to the world position that this returns.
    virtual Vec3 OnTouch_DownPosition(TouchObject&, Vec3 newWorldPos) { return newWorldPos; }
};

class ITouchObject_Swipe {
public:
    virtual ~ITouchObject_Swipe() = default;

    virtual void OnTouch_Swipe(TouchObject&, SWIPE_DIRECTION) {}
};

class ITouchObject_Lifter {
public:
    virtual ~ITouchObject_Lifter() = default;

    /// The lifter moved its container by `shift`, in local units.
    virtual void OnTouch_LifterUpdate(TouchObject&, Vec3 /*shift*/) {}
};

}  // namespace kibu
