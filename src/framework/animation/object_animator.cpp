/*
 * Runs a path as a chain of tweens on the animator's own scene object, one tween for each point.
 * `Begin` leads to `OnPoint_Next`, which picks a point and starts a tween from 0 to 1; the tween's
 * start records the pose, its updates blend from that pose towards the target, and its completion
 * moves on to the next point. The target is read anew at each update, so one that moves is still
 * met. User callbacks may start another path from inside a step, and the counter `_run` lets the
 * interrupted step notice it. `Init` has to come first, because the duration of a point is
 * measured through the transformer.
 */
#include "framework/animation/object_animator.h"

#include <glm/gtc/quaternion.hpp>

#include "framework/animation/ease_function.h"
#include "framework/animation/object_transformer.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<ObjectAnimator> kAnimator{"ObjectAnimator"};
static const ComponentType<ObjectAnimator_Path> kPath{"ObjectAnimator_Path"};
static const ComponentType<ObjectAnimator_Point> kPoint{"ObjectAnimator_Point"};

namespace {

using ANIMATOR_TYPE = ObjectAnimator_Point::ANIMATOR_TYPE;

glm::quat FromEuler(Vec3 degrees) { return {degrees * kDegToRad}; }

// The dot product of two unit quaternions is the cosine of half the angle between them: 90 degrees
// apart gives 0.707, whose arc cosine is 45, doubled to 90. The absolute value is taken because a
// quaternion and its negative are the same turn. Rounding can lift the product just above 1, where
// `acos` gives NaN, so anything under about 0.16 degrees counts as no turn.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    constexpr float kSameTurn = 0.999999f;
    const float alike = std::abs(glm::dot(a, b));
    return alike > kSameTurn ? 0 : 2 * std::acos(alike) * kRadToDeg;
}

/// The short way round, as Euler angles.
Vec3 TurnBetween(const glm::quat& from, const glm::quat& to, float t) {
    // Negating a quaternion keeps its orientation but puts it on the near side; without this the
    // blend could take the long way round.
    const glm::quat nearer = glm::dot(from, to) < 0 ? -to : to;
    // A linear blend of two unit quaternions is shorter than 1 in between, hence the normalizing
    // before the conversion.
    return glm::eulerAngles(glm::normalize(Lerp(from, nearer, t))) * kRadToDeg;
}

}  // namespace

void ObjectAnimator_Point::Describe(Fields& f) {
    f.Own("_transform", _transform)("_completeContainer", _completeContainer);
    f("_speed", _speed)("_delay", _delay)("_easeType", _easeType)("_isLocal", _isLocal);
    f("_timecalcType", _timecalcType)("_animTypes", _animTypes);
}

float ObjectAnimator_Point::GetTime(const ObjectTransformer& objectTransformer) const {
    // 500 units at a speed of 200 take 2.5 s. A speed of 0 gives 0 s and never reaches the
    // division.
    return _speed <= 0 ? std::abs(_speed) : WayFrom(objectTransformer) / _speed;
}

// Measures in world space and leaves out depth, for position and scale alike. If the transformer
// lacks the part that `_timecalcType` names, the way is 0, and so is the time at a positive speed.
float ObjectAnimator_Point::WayFrom(const ObjectTransformer& objectTransformer) const {
    if (const auto part = objectTransformer.GetObjectPosition();
        part && _timecalcType == ANIMATOR_TYPE::position) {
        return Length(Vec2(part->_transform->Position() - _transform->Position()));
    }
    if (const auto part = objectTransformer.GetObjectRotation();
        part && _timecalcType == ANIMATOR_TYPE::rotation) {
        return DegreesBetween(FromEuler(part->_transform->Euler()), FromEuler(_transform->Euler()));
    }
    if (const auto part = objectTransformer.GetObjectScale(); part && _timecalcType == ANIMATOR_TYPE::scale) {
        return Length(Vec2(part->_transform->WorldScale() - _transform->WorldScale()));
    }
    return 0;
}

Vec3 ObjectAnimator_Point::GetValue(ANIMATOR_TYPE type) const {
    switch (type) {
        // For a local point the carried object is already the target's child, so arriving means a
        // local position and rotation of zero. Scale is given in world terms either way.
        case ANIMATOR_TYPE::position: return _isLocal ? Vec3{} : _transform->Position();
        case ANIMATOR_TYPE::rotation: return _isLocal ? Vec3{} : _transform->Euler();
        case ANIMATOR_TYPE::scale: return _transform->WorldScale();
        case ANIMATOR_TYPE::alpha: break;
    }
    return {};
}

glm::quat ObjectAnimator_Point::GetQuaternion() const { return FromEuler(GetValue(ANIMATOR_TYPE::rotation)); }

Ref<ObjectAnimator_Point> ObjectAnimator_Path::Next() {
    return _curPoint < std::ssize(_points) ? _points.at(_curPoint++) : nullptr;
}

void ObjectAnimator::Describe(Fields& f) {
    f("_transform", _transform)("_transformPosition", _transformPosition);
    f("_transformRotation", _transformRotation)("_transformScale", _transformScale);
}

void ObjectAnimator::Init(Ref<ObjectTransformer> objectTransformer) {
    _objectTransformer = objectTransformer;
    // Fills only the fields that are still empty, so references set beforehand win. The first part
    // adopted also becomes `_transform` if that is empty, which makes the order of the calls below
    // matter: position, then rotation, then scale.
    const auto adopt = [this](Ref<SceneObject>& moved, const Ref<ObjectTransformer_Main>& part) {
        if (!moved && part) {
            moved = part->_transform;
            _transform = _transform ? _transform : moved;
        }
    };
    adopt(_transformPosition, objectTransformer->GetObjectPosition());
    adopt(_transformRotation, objectTransformer->GetObjectRotation());
    adopt(_transformScale, objectTransformer->GetObjectScale());
    Tween::Stop(Object());
    Init_Virtual();
    _isInit = true;
}

void ObjectAnimator::Play(Ref<ObjectAnimator_Path> path, actionObjectAnimatorPath onActionPathComplete,
                          actionObjectAnimatorPoint onActionPointComplete,
                          actionObjectAnimatorPoint onActionPointStart) {
    // The callbacks are stored before `Begin`, because an absent or empty path completes inside
    // that call.
    _onActionPathComplete = std::move(onActionPathComplete);
    _onActionPointComplete = std::move(onActionPointComplete);
    _onActionPointStart = std::move(onActionPointStart);
    Begin(path);
}

void ObjectAnimator::Begin(Ref<ObjectAnimator_Path> path) {
    _path = path;
    _nextPoint = 0;
    // Has to change before the next point is chosen, so that a callback still running for the old
    // path finds a different number when it returns.
    ++_run;
    OnPoint_Next();
}

void ObjectAnimator::OnPoint_Next() {
    Tween::Stop(Object());
    _point = nullptr;
    if (_path) {
        // The cursor belongs to the path and may have been moved by another animator, so it is set
        // from this one's own count before each `Next`. With three points the counts 0, 1 and 2
        // give a point, and 3 gives none and ends the path.
        _path->_curPoint = _nextPoint++;
        _point = _path->Next();
    }
    if (!_point) {
        // Cleared before the callback, which may call `Play` and set a new path that must survive.
        _path = nullptr;
        _onActionPathComplete.CallOnce(nullptr);
        return;
    }
    // Measured once, before the delay and the change of parent; a target that moves later bends
    // the course but does not alter the duration.
    const float time = _point->GetTime(*_objectTransformer);
    if (_point->_isLocal) {
        _transform->SetParent(_point->_transform);
    }
    // The value passed to the updates is already eased. A quarter of the way through
    // `easeInOutSine` it is about 0.146, and easing it again leaves position and scale at about 5
    // percent of their way.
    Tween::Value(Object(), 0, 1, {this, &ObjectAnimator::OnPoint_Update},
                 {.time = time,
                  .delay = _point->_delay,
                  .ease = _point->_easeType,
                  .onStart = {this, &ObjectAnimator::OnPoint_Start},
                  .onComplete = {this, &ObjectAnimator::OnPoint_Complete}});
}

void ObjectAnimator::OnPoint_Start() {
    const int run = _run;
    _onActionPointStart(*_point);
    // The callback has started another path, so `_point` is now that path's point, or null if it
    // was empty; going on would record a start for the wrong tween.
    if (run != _run) {
        return;
    }
    const bool isLocal = _point->_isLocal;
    if (_transformPosition) {
        _pointStartPosition = isLocal ? _transformPosition->LocalPosition() : _transformPosition->Position();
    }
    if (_transformRotation) {
        _pointStartRotation = isLocal ? _transformRotation->LocalEuler() : _transformRotation->Euler();
        _pointStartQuaternion = FromEuler(_pointStartRotation);
    }
    if (_transformScale) {
        _pointStartScale = _transformScale->WorldScale();
    }
    // With start and target equal in depth, `GetTween` leaves that axis alone. For a local point
    // the depth is 0.
    _pointStartPosition.z = _point->GetValue(ANIMATOR_TYPE::position).z;
}

void ObjectAnimator::OnPoint_Update(float t) {
    for (const ANIMATOR_TYPE type : _point->_animTypes) {
        switch (type) {
            case ANIMATOR_TYPE::position: UpdatePosition(t); break;
            case ANIMATOR_TYPE::rotation: UpdateRotation(t); break;
            case ANIMATOR_TYPE::scale: UpdateScale(t); break;
            case ANIMATOR_TYPE::alpha: UpdateAlpha(t); break;
        }
    }
}

void ObjectAnimator::OnPoint_Complete() {
    const int run = _run;
    _onActionPointComplete(*_point);
    if (run != _run) {
        return;
    }
    // Comes after the callback, which still sees the old parent, and before `OnPoint_Next`, which
    // replaces `_point` and may set a parent of its own.
    if (_point->_completeContainer) {
        _transform->SetParent(_point->_completeContainer);
    }
    OnPoint_Next();
}

Vec3 ObjectAnimator::GetTween(Vec3 from, Vec3 to, EaseType easeType, float t) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // An axis without a difference keeps the target's exact value: from (0, 5) to (10, 5) only
        // x is eased.
        if (from[axis] != to[axis]) {
            to[axis] = EaseFunction::GetValue(easeType, from[axis], to[axis], t);
        }
    }
    return to;
}

void ObjectAnimator::UpdatePosition(float t) {
    if (!_transformPosition) {
        return;
    }
    const Vec3 position =
        GetTween(_pointStartPosition, _point->GetValue(ANIMATOR_TYPE::position), _point->_easeType, t);
    if (_point->_isLocal) {
        _transformPosition->SetLocalPosition(position);
    } else {
        _transformPosition->SetPosition(position);
    }
}

void ObjectAnimator::UpdateRotation(float t) {
    if (!_transformRotation) {
        return;
    }
    const Vec3 euler = TurnBetween(_pointStartQuaternion, _point->GetQuaternion(), t);
    if (_point->_isLocal) {
        _transformRotation->SetLocalEuler(euler);
    } else {
        _transformRotation->SetEuler(euler);
    }
}

void ObjectAnimator::UpdateScale(float t) {
    if (!_transformScale) {
        return;
    }
    const Vec3 scale =
        GetTween(_pointStartScale, _point->GetValue(ANIMATOR_TYPE::scale), _point->_easeType, t);
    _transformScale->SetWorldScale(scale);
    // The local depth scale takes the eased value itself, while x and y keep what `SetWorldScale`
    // gave them.
    _transformScale->SetLocalScale({Vec2(_transformScale->LocalScale()), scale.z});
}

}  // namespace kibu
