// Optional companions of a `TouchObject`: the speed of a drag, swipes, and lifting a thing to the finger.
#pragma once

#include <vector>

#include "framework/touch/touch_model.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

/// One step of a movement.
struct TouchObject_VelocityStruct {
    TouchObject_VelocityStruct(Vec3 step, float seconds) : shift(step), deltaTime(seconds) {}
    explicit TouchObject_VelocityStruct(Vec3 step) : shift(step), deltaTime(Time::Delta()) {}

    Vec3 shift;
    float deltaTime;
};

/// The recent speed of a drag, in world units a second.
class TouchObject_Velocity final : public Component {
public:
    enum class VELOCITY_DIRECTION_TYPE { x, y, xy };
    friend std::span<const EnumEntry> EnumMembers(VELOCITY_DIRECTION_TYPE) {
        using enum VELOCITY_DIRECTION_TYPE;
        static constexpr EnumEntry kNames[]{{"x", x}, {"y", y}, {"xy", xy}};
        return kNames;
    }
    using Samples = std::vector<TouchObject_VelocityStruct>;

    /// The axes that are sampled; another reads as 0.
    VELOCITY_DIRECTION_TYPE velocityDircetionType = VELOCITY_DIRECTION_TYPE::x;
    /// Seconds over which the speed is averaged.
    float timeCollect = 0.5f;
    bool isResetWhenReverse = true;
    bool isResetWhenStop = true;

    void Describe(Fields& f) override;

    void ClearShift();
    void AddShift(Vec3 shift);
    void AddShiftX(Vec3 shift);
    void AddShiftY(Vec3 shift);

    Vec2 GetVelocity() const;
    /// For `xy`, the magnitude.
    float GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const;
    float GetVelocityMagnitude() const { return Length(GetVelocity()); }
    static Vec2 GetVelocity(const Samples& list);
    static TouchObject_VelocityStruct GetCollectSumm(const Samples& list);

private:
    bool SamplesX() const { return velocityDircetionType != VELOCITY_DIRECTION_TYPE::y; }
    bool SamplesY() const { return velocityDircetionType != VELOCITY_DIRECTION_TYPE::x; }
    void Sample(Samples& list, int& direction, float along, Vec3 shift) const;

    // Oldest first.
    Samples list_VelocityStructX;
    Samples list_VelocityStructY;
    // The sign of the last shift; 0 at rest.
    int velocityDirectionX = 0;
    int velocityDirectionY = 0;
};

/// Turns a quick move into one of four directions, at most once for each touch-down.
class TouchObject_Swipe final : public Component {
public:
    /// Judged at the release, or in every held frame; the latter only works on an object that cannot move.
    enum class DETECT_TYPE { touch_up, touch_update };
    friend std::span<const EnumEntry> EnumMembers(DETECT_TYPE) {
        using enum DETECT_TYPE;
        static constexpr EnumEntry kNames[]{{"touch_up", touch_up}, {"touch_update", touch_update}};
        return kNames;
    }
    using SWIPE_DIRECTION = kibu::SWIPE_DIRECTION;
    using actionSwipe = Callback<SWIPE_DIRECTION>;

    /// The touch object binds this; implement `ITouchObject_Swipe` to hear of swipes.
    actionSwipe OnSwipe_Swipe;
    DETECT_TYPE _detectType = DETECT_TYPE::touch_update;

    void Describe(Fields& f) override { f("_detectType", _detectType); }

    void OnTouch_Down(const PositionStruct& ps);
    void OnTouch_Update(const PositionStruct& ps);
    void OnTouch_Up(const PositionStruct& ps);
    void CheckSwipe(const PositionStruct& ps);
    /// The way from the touch-down point; zero while it is too short for a swipe.
    Vec2 GetSwipeDirection(const PositionStruct& curPs) const;

private:
    static constexpr float _swipeMinMagnitude = 0.125f;  // world units
    static constexpr float _swipeMaxTime = 0.35f;        // seconds

    bool _isTouchDown = false;
    PositionStruct _startPs;
    double _touchDownTime = 0;
};

/// Slides a child of a grabbed object to the finger. At the release the child jumps back and the object takes
/// over its offset, so nothing is seen to move. Put it on that child and name it in the `_lifter` field.
class TouchObject_Lifter final : public Component {
public:
    using actionLifter = Callback<Vec2>;

    /// The touch object binds this; implement `ITouchObject_Lifter` to hear of the steps.
    actionLifter OnLifter_PositionUpdate;
    /// What is lifted; by default the lifter's own object.
    Ref<SceneObject> _transformContainer;
    /// Above 0: local units a second. Below 0: that many seconds. 0: a jump.
    float _speed = 2;

    void Describe(Fields& f) override { f.Own("_transformContainer", _transformContainer)("_speed", _speed); }
    bool OwnsTweens() const override { return _transformContainer.Get() == &Object(); }

    void Init();
    void OnTouch_Down(Vec3 globalPos);
    /// Gives the world offset that the container had.
    Vec3 OnTouch_Up();
    void OnLocalMove(Vec2 pos, float speed);
    void OnLocalMove_Update(Vec2 localPos);

private:
    Vec3 startLocalPosition;
    bool isInit = false;
};

}  // namespace kibu
