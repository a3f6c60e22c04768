// Carries an object through the points of a path, moving, turning and scaling it towards each in turn.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

// After the engine's headers, which configure the library.
#include <glm/ext/quaternion_float.hpp>

namespace kibu {

class ObjectTransformer;

class ObjectAnimator_Point final : public Component {
public:
    enum class ANIMATOR_TYPE { position, rotation, scale, alpha };
    friend std::span<const EnumEntry> EnumMembers(ANIMATOR_TYPE) {
        using enum ANIMATOR_TYPE;
        static constexpr EnumEntry kNames[]{
            {"position", position}, {"rotation", rotation}, {"scale", scale}, {"alpha", alpha}};
        return kNames;
    }

    /// The target; by default this object.
    Ref<SceneObject> _transform;
    /// When set, the carried object becomes its child on arrival.
    Ref<SceneObject> _completeContainer;
    /// Above 0: units or degrees a second, by `_timecalcType`. Otherwise a duration: -0.4 means 0.4 s.
    float _speed = 1;
    /// Seconds.
    float _delay = 0;
    /// Position and scale are eased twice over, the angle once.
    EaseType _easeType = EaseType::easeInOutSine;
    /// The carried object becomes the target's child first, and so follows a target that moves.
    bool _isLocal = false;
    ANIMATOR_TYPE _timecalcType = ANIMATOR_TYPE::position;
    /// What is animated on the way here. Depth does not travel: it is the target's from the start.
    std::vector<ANIMATOR_TYPE> _animTypes{ANIMATOR_TYPE::position};

    void Describe(Fields& f) override;

    /// Seconds from where the transformer's object is now.
    float GetTime(const ObjectTransformer& objectTransformer) const;
    Vec3 GetValue(ANIMATOR_TYPE type) const;
    glm::quat GetQuaternion() const;

private:
    float WayFrom(const ObjectTransformer& objectTransformer) const;
};

class ObjectAnimator_Path final : public Component {
public:
    /// By default the point on this object.
    std::vector<Ref<ObjectAnimator_Point>> _points;
    int _curPoint = 0;

    void Describe(Fields& f) override { f.Own("_points", _points); }

    void Begin() { _curPoint = 0; }
    /// None after the last.
    Ref<ObjectAnimator_Point> Next();
};

/// Needs a scene object of its own. It finds what to move through the parts of an `ObjectTransformer`.
class ObjectAnimator : public Component {
public:
    /// The path is over by then, so the argument is always absent.
    using actionObjectAnimatorPath = Callback<Ref<ObjectAnimator_Path>>;
    using actionObjectAnimatorPoint = Callback<ObjectAnimator_Point&>;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    /// After the transformer's own `Init`. It stops a running path.
    void Init(Ref<ObjectTransformer> objectTransformer);
    /// Starts at the first point, also in the middle of another path.
    void Play(Ref<ObjectAnimator_Path> path, actionObjectAnimatorPath onActionPathComplete = nullptr,
              actionObjectAnimatorPoint onActionPointComplete = nullptr,
              actionObjectAnimatorPoint onActionPointStart = nullptr);
    /// Like `Play`, with the callbacks that it already has.
    void Begin(Ref<ObjectAnimator_Path> path);

    static Vec3 GetTween(Vec3 from, Vec3 to, EaseType easeType, float t);

protected:
    virtual void Init_Virtual() {}

private:
    void OnPoint_Next();
    void OnPoint_Start();
    void OnPoint_Update(float t);
    void OnPoint_Complete();
    void UpdatePosition(float t);
    void UpdateRotation(float t);
    void UpdateScale(float t);
    void UpdateAlpha(float /*t*/) {}

    Ref<ObjectTransformer> _objectTransformer;
    bool _isInit = false;
    actionObjectAnimatorPath _onActionPathComplete;
    actionObjectAnimatorPoint _onActionPointComplete;
    actionObjectAnimatorPoint _onActionPointStart;

    Ref<ObjectAnimator_Path> _path;
    Ref<ObjectAnimator_Point> _point;
    int _nextPoint = 0;  // its own place on the path, which other objects may be travelling too
    int _run = 0;        // tells a point that its callback has started another path
    Vec3 _pointStartPosition;
    Vec3 _pointStartRotation;
    glm::quat _pointStartQuaternion{1, 0, 0, 0};
    Vec3 _pointStartScale;
    float _pointStartAlpha = 0;

    Ref<SceneObject> _transform;  // the one that changes its parent
    Ref<SceneObject> _transformPosition;
    Ref<SceneObject> _transformRotation;
    Ref<SceneObject> _transformScale;
};

}  // namespace kibu
