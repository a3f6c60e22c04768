// The sky behind the tree. It darkens into space with the height climbed, and things begin to fly across it.
#pragma once

#include <vector>

#include "framework/animation/paralax.h"

namespace kibu {

class ParticleSystem;
class SpriteRenderer;

/// Waits for its height, and from then on crosses the view again and again. Its parent follows the camera.
class Jump_ParalaxItem_Sky_Object : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    void SetTotalDistance(float totalDistance);
    void Show();

protected:
    virtual void OnShow_Complete() {}
    /// Places the object and calls `Move`.
    virtual void OnShow_Start() {}
    virtual void OnDistanceUpdate() {}
    virtual void Init_Virual() {}

    void Move(Vec2 position, EaseType easeType);
    /// On each axis -1 and 1 are just beyond an edge of the view, and 0 is anywhere inside it.
    Vec3 GetLocalPosition(int px, int py) const;
    /// -1 or 1 at random.
    static int GetSign();

    Ref<SceneObject> _transform;

private:
    void OnMove_Complete();
    Routine OnShowTimer();

    Ref<ObjectSize> _objectSize;
    Ref<SceneObject> _objectContainer;     // active only while it crosses
    Vec2 _objectSpeedRange{0.75f, 1.25f};  // units a second
    int _minDistance = 2;
    Vec2 _showDelayRange{3, 7};  // seconds
    float _totalDistance = 0;
    bool _isCanShow = false;
    bool _isShow = false;  // stays set after the first crossing
};

/// Drifts from any edge to another.
class Jump_ParalaxItem_Sky_Object_Planet final : public Jump_ParalaxItem_Sky_Object {
    void OnShow_Start() override;
    /// An edge other than `pivot`.
    static IntVec2 GetRndPivot(IntVec2 pivot);
};

/// Flies straight up.
class Jump_ParalaxItem_Sky_Object_Rocket final : public Jump_ParalaxItem_Sky_Object {
    void OnShow_Start() override;
};

/// Swoops from one side to the other.
class Jump_ParalaxItem_Sky_Object_Ufo final : public Jump_ParalaxItem_Sky_Object {
    void OnShow_Start() override;
};

class Jump_ParalaxItem_Sky final : public ParalaxItem {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;
    void SetDistance_Virtual(Vec2 dist) override;

    Ref<SpriteRenderer> _skyHide;         // the day, laid over the night
    Ref<ParticleSystem> _particleSystem;  // twinkling stars
    Vec2 _distanceRange{5, 8};            // where dusk begins and ends
    std::vector<Ref<Jump_ParalaxItem_Sky_Object>> _skyObjects;
    float _totalDistance = 0;
    float _prevProgress = 0;
};

}  // namespace kibu
