// The gestures of the tutorial hand. The hand lives in the UI camera's space.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class TutorialFinger;

class TutorialFinger_MoveMain : public Component {
public:
    using actionMove = Callback<>;

    actionMove OnMove_Complete;
    actionMove OnMove_Start;

    void Init(TutorialFinger& finger);
    /// Ends the gesture and puts the hand at its start.
    virtual void Reset() {}
    virtual void Play() {}

    /// Where the hand is when it is over `point`. For a point that is gone: where the hand is now.
    Vec3 GetPointPos(const Ref<SceneObject>& point) const;

protected:
    virtual void OnComplete() { OnMove_Complete(); }
    virtual void OnStart() { OnMove_Start(); }
    virtual void Init_Virtual() {}

    Ref<TutorialFinger> _finger;
    Ref<SceneObject> _transform;
};

/// From point to point, at one unit a second.
class TutorialFinger_MoveDrag final : public TutorialFinger_MoveMain {
public:
    bool OwnsTweens() const override { return true; }

    void SetParams(std::vector<Ref<SceneObject>> points);
    void Reset() override;
    void Play() override { MoveToPoint(); }

private:
    void MoveToPoint();
    void OnMoveToPoint_Start() { OnStart(); }
    void OnMoveToPoint_Update(float t);
    void OnMoveToPoint_Complete();

    std::vector<Ref<SceneObject>> _path;
    std::size_t _pointId = 0;
    Vec3 _posFrom;
    Ref<SceneObject> _pointTo;
};

/// The tap itself is the hand's coming and going.
class TutorialFinger_MoveTouch final : public TutorialFinger_MoveMain {
public:
    void SetParams(std::vector<Ref<SceneObject>> points);
    void Reset() override;
    void Play() override { OnComplete(); }

private:
    std::vector<Ref<SceneObject>> _points;
};

class TutorialFinger_MoveRotation final : public TutorialFinger_MoveMain {
public:
    bool OwnsTweens() const override { return true; }

    /// `startAngle` is in degrees.
    void SetParams(Ref<SceneObject> point, float rotationTime, float radius, float startAngle,
                   float turnCount);
    void Reset() override;
    void Play() override;

private:
    void OnRotation_Start() { OnStart(); }
    void OnRotation_Update(float angle);
    void OnRotation_Complete() { OnComplete(); }

    Ref<SceneObject> _point;
    float _radius = 0;
    float _angleFrom = 0;  // radians
    float _angleTo = 0;
    float _rotationTime = 0;  // seconds
};

}  // namespace kibu
