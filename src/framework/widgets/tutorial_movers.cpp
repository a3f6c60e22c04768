/*
 * Moves the hand by tweens along a path or around a circle, or simply places it on a point for a
 * tap. Targets are scene objects whose places are first converted to the hand's space. SetParams
 * stores a gesture and resets to its start, Play runs it, and the end is reported through
 * OnMove_Complete, which lets the hand leave. Init must come before all of these, because it
 * supplies the object that is moved.
 */
#include "framework/widgets/tutorial_movers.h"

#include "framework/flow/camera_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<TutorialFinger_MoveDrag> kDrag{"TutorialFinger_MoveDrag"};
static const ComponentType<TutorialFinger_MoveTouch> kTouch{"TutorialFinger_MoveTouch"};
static const ComponentType<TutorialFinger_MoveRotation> kRotation{"TutorialFinger_MoveRotation"};

void TutorialFinger_MoveMain::Init(TutorialFinger& finger) {
    _finger = &finger;
    _transform = finger._transform;
    Init_Virtual();
}

Vec3 TutorialFinger_MoveMain::GetPointPos(const Ref<SceneObject>& point) const {
    const Vec3 hand = _transform->Position();
    if (!point) {
        return hand;
    }
    if (point->GetLayer() == Layer::ui) {
        // A UI point already shares the hand's space, so its x and y are taken as they are. The
        // hand's own depth is kept in each case.
        return {Vec2(point->Position()), hand.z};
    }
    const CameraController& cameras = *CameraController::instance;
    // A point in the world is taken relative to the main camera and divided by the camera's size:
    // (2.5, 1) at size 5 becomes (0.5, 0.2). Zoom and camera movement are thus allowed for.
    return {Vec2(cameras.MainTransform()->WorldToLocal(point->Position())) / cameras.Main()->size, hand.z};
}

void TutorialFinger_MoveDrag::SetParams(std::vector<Ref<SceneObject>> points) {
    _path = std::move(points);
    Reset();
}

void TutorialFinger_MoveDrag::Reset() {
    Tween::Stop(Object());
    _pointId = 0;
    // The path needs at least one point; at() throws on an empty one.
    _posFrom = GetPointPos(_path.at(0));
    _transform->SetPosition(_posFrom);
}

void TutorialFinger_MoveDrag::MoveToPoint() {
    // The index is raised first, since the hand already stands on point 0. Three points give moves
    // to 1 and 2, and the third call completes; a single point completes at once.
    if (++_pointId >= _path.size()) {
        OnComplete();
        return;
    }
    _pointTo = _path[_pointId];
    // The duration is fixed from the distance at the start of this leg, and OnMove_Start is called
    // for each leg, not once for the path.
    Tween::Value(Object(), 0, 1, {this, &TutorialFinger_MoveDrag::OnMoveToPoint_Update},
                 {.time = Distance(_posFrom, GetPointPos(_pointTo)),
                  .ease = EaseType::easeInOutSine,
                  .onStart = {this, &TutorialFinger_MoveDrag::OnMoveToPoint_Start},
                  .onComplete = {this, &TutorialFinger_MoveDrag::OnMoveToPoint_Complete}});
}

void TutorialFinger_MoveDrag::OnMoveToPoint_Update(float t) {
    // The target is located again at each step, so the hand follows a point that moves or a camera
    // that scrolls.
    _transform->SetXY(Lerp(_posFrom, GetPointPos(_pointTo), t));
}

void TutorialFinger_MoveDrag::OnMoveToPoint_Complete() {
    // A second `Show` may have taken the hand past its last point meanwhile.
    if (_pointId < _path.size()) {
        _posFrom = GetPointPos(_path[_pointId]);
        MoveToPoint();
    }
}

void TutorialFinger_MoveTouch::SetParams(std::vector<Ref<SceneObject>> points) {
    _points = std::move(points);
    Reset();
}

// The pick is made at each reset, so repetitions may tap different points.
void TutorialFinger_MoveTouch::Reset() { _transform->SetPosition(GetPointPos(Random::Pick(_points))); }

void TutorialFinger_MoveRotation::SetParams(Ref<SceneObject> point, float rotationTime, float radius,
                                            float startAngle, float turnCount) {
    _point = point;
    _rotationTime = rotationTime;
    _radius = radius;
    _angleFrom = startAngle * kDegToRad;
    // Two turns from 90 degrees end at 2 * 360 + 90 = 810 degrees. A negative turn count makes the
    // end smaller than the start and so reverses the circling.
    _angleTo = (turnCount * 360 + startAngle) * kDegToRad;
    // Comes last, because the reset places the hand from the radius and start angle just stored.
    Reset();
}

void TutorialFinger_MoveRotation::Reset() {
    Tween::Stop(Object());
    // Uses the tween's own step, so the resting place and the first moment of the turn agree.
    OnRotation_Update(_angleFrom);
}

void TutorialFinger_MoveRotation::Play() {
    Tween::Value(Object(), _angleFrom, _angleTo, {this, &TutorialFinger_MoveRotation::OnRotation_Update},
                 {.time = _rotationTime,
                  .ease = EaseType::easeInOutSine,
                  .onStart = {this, &TutorialFinger_MoveRotation::OnRotation_Start},
                  .onComplete = {this, &TutorialFinger_MoveRotation::OnRotation_Complete}});
}

void TutorialFinger_MoveRotation::OnRotation_Update(float angle) {
    // Without its point the hand stays where it is, but the tween still runs its full time and
    // reports the end, so the loop goes on.
    if (_point) {
        _transform->SetXY(Vec2(GetPointPos(_point)) + Direction(angle * kRadToDeg) * _radius);
    }
}

}  // namespace kibu
