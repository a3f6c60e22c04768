/*
 * Turns touch data into a speed taken from the latest shifts, a swipe with a direction, or the
 * movement of a container that is lifted and put back. The three classes share no state. Speed and
 * swipe only measure, while the lifter moves its container. A swipe needs `OnTouch_Down` first, as
 * it sets the place and time that later positions are measured against.
 */
#include "framework/touch/gestures.h"

#include <cmath>

#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<TouchObject_Velocity> kVelocity{"TouchObject_Velocity"};
static const ComponentType<TouchObject_Swipe> kSwipe{"TouchObject_Swipe"};
static const ComponentType<TouchObject_Lifter> kLifter{"TouchObject_Lifter"};

void TouchObject_Velocity::Describe(Fields& f) {
    f("velocityDircetionType", velocityDircetionType)("timeCollect", timeCollect);
    f("isResetWhenReverse", isResetWhenReverse)("isResetWhenStop", isResetWhenStop);
}

void TouchObject_Velocity::ClearShift() {
    if (SamplesX()) {
        list_VelocityStructX.clear();
        velocityDirectionX = 0;
    }
    if (SamplesY()) {
        list_VelocityStructY.clear();
        velocityDirectionY = 0;
    }
}

void TouchObject_Velocity::AddShift(Vec3 shift) {
    AddShiftX(shift);
    AddShiftY(shift);
}

void TouchObject_Velocity::AddShiftX(Vec3 shift) {
    if (SamplesX()) {
        Sample(list_VelocityStructX, velocityDirectionX, shift.x, shift);
    }
}

void TouchObject_Velocity::AddShiftY(Vec3 shift) {
    if (SamplesY()) {
        Sample(list_VelocityStructY, velocityDirectionY, shift.y, shift);
    }
}

void TouchObject_Velocity::Sample(Samples& list, int& direction, float along, Vec3 shift) const {
    if (along == 0 && (direction == 0 || isResetWhenStop)) {
        list.clear();
        direction = 0;
        return;
    }
    const int sign = along < 0 ? -1 : 1;
    // After a turn the older shifts would cancel the new ones, so the sum restarts: after x shifts
    // of 5, 5 and -5, only the -5 counts.
    if (along != 0 && isResetWhenReverse && direction == -sign) {
        list.clear();
    }
    direction = sign;
    // Drops at most one sample per call, before the new one is added, so the window may run past
    // `timeCollect`: with a limit of 0.1 s and samples of 0.03 s it settles at four, or 0.12 s.
    if (!list.empty() && GetCollectSumm(list).deltaTime > timeCollect) {
        list.erase(list.begin());
    }
    list.emplace_back(shift);
}

TouchObject_VelocityStruct TouchObject_Velocity::GetCollectSumm(const Samples& list) {
    TouchObject_VelocityStruct sum({}, 0);
    for (const TouchObject_VelocityStruct& sample : list) {
        sum.shift += sample.shift;
        sum.deltaTime += sample.deltaTime;
    }
    return sum;
}

Vec2 TouchObject_Velocity::GetVelocity(const Samples& list) {
    const TouchObject_VelocityStruct sum = GetCollectSumm(list);
    // Total shift by total time, so long samples weigh more: 3 units in 0.1 s and 1 in 0.3 s give
    // 10 per second. An empty list gives zero instead of a division by 0.
    return sum.deltaTime == 0 ? Vec2{} : Vec2(sum.shift) / sum.deltaTime;
}

Vec2 TouchObject_Velocity::GetVelocity() const {
    // Each axis reads its own list, since a turn in x must not discard the samples of y.
    return {SamplesX() ? GetVelocity(VELOCITY_DIRECTION_TYPE::x) : 0,
            SamplesY() ? GetVelocity(VELOCITY_DIRECTION_TYPE::y) : 0};
}

float TouchObject_Velocity::GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const {
    switch (vdType) {
        case VELOCITY_DIRECTION_TYPE::x: return GetVelocity(list_VelocityStructX).x;
        case VELOCITY_DIRECTION_TYPE::y: return GetVelocity(list_VelocityStructY).y;
        default: return GetVelocityMagnitude();
    }
}

void TouchObject_Swipe::OnTouch_Down(const PositionStruct& ps) {
    _startPs = ps;
    _touchDownTime = Time::SinceStart();
    _isTouchDown = true;
}

void TouchObject_Swipe::OnTouch_Update(const PositionStruct& ps) {
    if (_isTouchDown && _detectType == DETECT_TYPE::touch_update) {
        CheckSwipe(ps);
    }
}

void TouchObject_Swipe::OnTouch_Up(const PositionStruct& ps) {
    if (_detectType == DETECT_TYPE::touch_up) {
        CheckSwipe(ps);
    }
    _isTouchDown = false;
}

void TouchObject_Swipe::CheckSwipe(const PositionStruct& ps) {
    const Vec2 d = GetSwipeDirection(ps);
    if (Time::SinceStart() - _touchDownTime > _swipeMaxTime || d == Vec2{}) {
        return;
    }
    // Cleared before the report, so in `touch_update` mode one touch gives at most one swipe.
    _isTouchDown = false;
    // The larger part decides: (3, -4) is Down. A tie counts as vertical, so (2, 2) is Up.
    if (std::abs(d.x) > std::abs(d.y)) {
        OnSwipe_Swipe(d.x > 0 ? SWIPE_DIRECTION::Right : SWIPE_DIRECTION::Left);
    } else {
        OnSwipe_Swipe(d.y > 0 ? SWIPE_DIRECTION::Up : SWIPE_DIRECTION::Down);
    }
}

Vec2 TouchObject_Swipe::GetSwipeDirection(const PositionStruct& curPs) const {
    const Vec2 d(curPs.worldPos - _startPs.worldPos);
    return Length(d) < _swipeMinMagnitude ? Vec2{} : d;
}

void TouchObject_Lifter::Init() {
    // Taken once, so that a touch during a lift does not make the lifted place the rest position.
    if (!isInit) {
        startLocalPosition = _transformContainer->LocalPosition();
        isInit = true;
    }
}

void TouchObject_Lifter::OnTouch_Down(Vec3 globalPos) {
    Init();
    OnLocalMove(_transformContainer->WorldToLocal(globalPos) + startLocalPosition, _speed);
}

Vec3 TouchObject_Lifter::OnTouch_Up() {
    Init();
    // Measured before the move below, which puts the container back at once and would leave a lift
    // of 0. A lift of (10, 5) at a world scale of 2 returns (20, 10, 0).
    const Vec2 lift(_transformContainer->LocalPosition() - startLocalPosition);
    OnLocalMove(startLocalPosition, 0);
    return {lift * Vec2(_transformContainer->WorldScale()), 0};
}

void TouchObject_Lifter::OnLocalMove(Vec2 pos, float speed) {
    SceneObject& container = *_transformContainer;
    Tween::Stop(container);
    if (speed == 0) {
        container.SetLocalPosition({pos, 0});
        return;
    }
    // The tween belongs to the container, so that a release always ends a lift that is still under way.
    const Vec2 from(container.LocalPosition());
    // A positive speed is units per second, so 30 units at 60 take 0.5 s; a negative one is the
    // duration itself, so -0.2 takes 0.2 s whatever the distance.
    Tween::Value(container, 0, 1,
                 {this, [this, from, pos](float t) { OnLocalMove_Update(Lerp(from, pos, t)); }},
                 {.time = speed > 0 ? Distance(from, pos) / speed : -speed, .ease = EaseType::easeInOutSine});
}

void TouchObject_Lifter::OnLocalMove_Update(Vec2 localPos) {
    // Read before the write, since `OnLifter_PositionUpdate` gets the step and not the total. The
    // jump at speed 0 does not pass through here.
    const Vec2 before(_transformContainer->LocalPosition());
    _transformContainer->SetLocalXY(localPos);
    OnLifter_PositionUpdate(localPos - before);
}

}  // namespace kibu
