// Makes a scene object touchable, and draggable if wanted. It takes touches only after `SetTouchable(true)`.
//
//     {"name": "Apple", "Apple": {}, "CircleCollider": {"radius": 0.2},
//      "TouchObject": {"_touchRegType": "collider2D", "_isCanMove": true}}
//
// The receiver (here `Apple`, see receivers.h), the single hit areas and the gesture components are found on
// the same object unless the template names others. On the ui layer, set "_cameraUsingType": "UI".
#pragma once

#include <vector>

#include "framework/touch/gestures.h"
#include "framework/touch/receivers.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

class Collider;
class ObjectSize;
class SpriteRenderer;

class TouchObject : public Component {
public:
    enum class TOUCH_REGESTRATION_TYPE {
        none,
        spriteRenderer,
        collider2D,
        objectSize,
        list_spriteRenderer,
        list_collider2D,
        list_objectSize
    };
    friend std::span<const EnumEntry> EnumMembers(TOUCH_REGESTRATION_TYPE) {
        using enum TOUCH_REGESTRATION_TYPE;
        static constexpr EnumEntry kNames[]{{"none", none},
                                            {"spriteRenderer", spriteRenderer},
                                            {"collider2D", collider2D},
                                            {"objectSize", objectSize},
                                            {"list_spriteRenderer", list_spriteRenderer},
                                            {"list_collider2D", list_collider2D},
                                            {"list_objectSize", list_objectSize}};
        return kNames;
    }
    enum class CAMERA_USING_TYPE { Main, UI, Custom };
    friend std::span<const EnumEntry> EnumMembers(CAMERA_USING_TYPE) {
        using enum CAMERA_USING_TYPE;
        static constexpr EnumEntry kNames[]{{"Main", Main}, {"UI", UI}, {"Custom", Custom}};
        return kNames;
    }
    using COORDINATE_USING_TYPE = kibu::COORDINATE_USING_TYPE;
    using actionTouchObject = Event<TouchObject&, Touches>;

    // Each is raised right after the receiver's call.
    actionTouchObject OnTouchObject_TouchDown;
    actionTouchObject OnTouchObject_TouchUp;
    actionTouchObject OnTouchObject_TouchUpOutside;
    actionTouchObject OnTouchObject_TouchUpUniversal;
    actionTouchObject OnTouchObject_DownMove_Update;
    actionTouchObject OnTouchObject_DownStay_Update;

    /// Its z decides between overlapping objects: the smallest wins.
    Ref<SceneObject> _transform;
    Ref<SceneObject> _objectEventReceiver;
    TOUCH_OBJECT_TAG _touchObjectTag = TOUCH_OBJECT_TAG::def;
    /// Which of the hit areas below counts. `none` is never hit.
    TOUCH_REGESTRATION_TYPE _touchRegType = TOUCH_REGESTRATION_TYPE::none;
    CAMERA_USING_TYPE _cameraUsingType = CAMERA_USING_TYPE::Main;
    Ref<Camera> _cameraCustom;
    bool _isCanMove = false;
    /// Not consulted: swipes are detected whenever there is a `_swipe`.
    bool _isCanSwipe = false;

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Collider> _collider2D;
    Ref<ObjectSize> _sizeGetter;
    std::vector<Ref<SpriteRenderer>> _spritesRenderer;
    std::vector<Ref<Collider>> _colliders2D;
    std::vector<Ref<ObjectSize>> _sizesGetter;

    COORDINATE_USING_TYPE _moveCoordUsing = COORDINATE_USING_TYPE::worldPoint;
    /// What a drag moves, when that is not `_transform`.
    Ref<SceneObject> _moveTransform;
    Ref<TouchObject_Lifter> _lifter;
    Ref<TouchObject_Velocity> _velocity;
    Ref<TouchObject_Swipe> _swipe;
    /// A grabbed object goes to this world z, and stays there until its owner puts it back.
    float _moveZOrder = -50;

    // `Init` fills those that are empty.
    Ref<ITouchObject_Down> _eventReceiverDown;
    Ref<ITouchObject_Up> _eventReceiverUp;
    Ref<ITouchObject_Update> _eventReceiverUpdate;
    Ref<ITouchObject_Swipe> _eventReceiverSwipe;
    Ref<ITouchObject_Lifter> _eventReceiverLifter;

    void Describe(Fields& f) override;

    // For the owner

    /// Registering does this too.
    void Init();
    void SetTouchable(bool flag);
    void AddTouchController();
    void RemoveTouchController();

    bool IsLockToCheck() const { return _isLockToCheck; }
    /// Whichever the value, the object lets go of its fingers without an up call.
    void SetLockToCheck(bool flag);

    Ref<SceneObject> MoveTransform();
    Ref<Camera> GetWatchCamera() const;
    bool CheckContainsPos(Vec2 pos, bool isScreenPos) const;
    /// The world rectangles around the hit areas that count now.
    std::vector<Rect> HitBounds() const;

    /// Null when the finger was never here or, with `onlyTouches`, is not down (as in every up call).
    TouchStruct* GetTouchStruct(int fingerID, bool onlyTouches);
    /// The fingers that are down.
    std::vector<int> GetTouchesFingerID() const;
    /// World units a second; zero without a `_velocity`.
    Vec2 GetShiftVelocity() const;
    float GetShiftVelocityMagnitude() const { return Length(GetShiftVelocity()); }
    /// How far all fingers, down or not, went in their last step.
    float GetUpdateTouchDistance() const;

    // These let go of fingers without any call.
    void SetTouchEnd();
    void SetTouchEnd(int fingerID);
    void SetTouchEndExcept(int fingerID);
    /// Lets go of all fingers and makes the up-outside call alone, with no touches if none was held.
    void SetTouchUpOutsideManual();

    // For the hub

    TouchStruct& SetTouchPosition(Vec2 screenPos, int fingerID, TouchSamplePhase touchPhase);
    /// Where that shift of the finger, which may be null, would put the object.
    Vec3 GetMovePosition(const PositionStruct* shiftStruct);
    void UpdateMovePosition(Vec3 newWorldPos);

    virtual float GetZOrder() const { return _transform->Position().z; }
    /// From the finger's touch-down point to `ReferencePoint`; `kNoTouchDistance` unless it is down.
    float GetStartTouchDistance(int fingerID);
    Vec2 ReferencePoint() const;

    void OnTouch_EventDown(Touches touches);
    Vec3 OnTouch_EventDownPosition(Vec3 newWorldPos);
    void OnTouch_EventMove_DownUpdate(Touches touches);
    void OnTouch_EventDown_StayUpdate(Touches touches);
    void OnTouch_EventUp(Touches touches);
    void OnTouch_EventUpOutside(Touches touches);
    void OnTouch_EventUpUniversal(Touches touches);

private:
    void OnTouch_EndAction(Touches touches);
    void OnLifter_PositionUpdate(Vec2 shift);
    void OnSwipe_Swipe(SWIPE_DIRECTION direction);
    void TakeOverLift();
    TouchStruct* FirstTrack(Touches touches, bool onlyTouches);

    bool _isLockToCheck = false;
    TouchTracks _touchesStruct;
};

}  // namespace kibu
