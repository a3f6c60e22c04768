// The engines of an `ObjectAnimation`: alpha, scale and position. Each needs a scene object of its own.
#pragma once

#include <vector>

#include "framework/animation/visible_state.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kibu {

class ObjectAnimation;
class ObjectPosition;
class Renderer;

/// A show or a hide ends, now or later, in `OnStart` and then `OnComplete`; a stopped one in neither.
class ObjectAnimation_Engine : public Component {
public:
    enum class ENGINE_STATE { none, start, complete };
    using actionObjectAnimationEngine = Callback<>;

    /// The position engine calls it after every step.
    actionObjectAnimationEngine OnAnimationEngine_Update;

    bool OwnsTweens() const override { return true; }

    void Init(ObjectAnimation& objectAnimation, VISIBLE_STATE startVisibleState);
    void Show(float time, float delay, actionObjectAnimationEngine onActionStart,
              actionObjectAnimationEngine onActionComplete);
    void Hide(float time, float delay, actionObjectAnimationEngine onActionStart,
              actionObjectAnimationEngine onActionComplete);
    void Stop();

    ENGINE_STATE EngineState() const { return _engineState; }
    /// Seconds from the present look to that one.
    virtual float GetAnimationTime(float /*speed*/, VISIBLE_STATE /*toVisibleState*/) const { return 0; }

protected:
    virtual void OnComplete();
    virtual void OnStart();
    virtual void Hide_Virtual(float /*time*/, float /*delay*/) {}
    virtual void Show_Virtual(float /*time*/, float /*delay*/) {}
    virtual void Init_Virtual(VISIBLE_STATE /*startVisibleState*/) {}

    /// Replaces the engine's tween; without any time it does the whole run inside the call.
    void TweenOrJump(float from, float to, const Callback<float>& onUpdate, TweenOptions options);

    /// `none` while idle.
    VISIBLE_STATE _toVisibleState = VISIBLE_STATE::none;
    Ref<ObjectAnimation> _objectAnimation;

private:
    void Prepare(VISIBLE_STATE target, actionObjectAnimationEngine onActionStart,
                 actionObjectAnimationEngine onActionComplete);

    actionObjectAnimationEngine _onActionStart;
    actionObjectAnimationEngine _onActionComplete;
    ENGINE_STATE _engineState = ENGINE_STATE::none;
};

class ObjectAnimation_EngineAlpha final : public ObjectAnimation_Engine {
public:
    float _showAlpha = 1;
    EaseType _showEaseType = EaseType::linear;
    float _hideAlpha = 0;
    EaseType _hideEaseType = EaseType::linear;
    /// Sprites, texts or skeletons; by default this object's. The first tells the present alpha.
    std::vector<Ref<Renderer>> _spriteRenderers;

    void Describe(Fields& f) override;
    void CheckFields() const override;
    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

    /// Fades to `to`; with a time of 0 inside the call.
    void SetScale(float time, float delay, float to, EaseType easeType);
    void OnAlpha_Update(float a);
    void OnAlpha_Start() { OnStart(); }
    void OnAlpha_Complete() { OnComplete(); }

private:
    void Hide_Virtual(float time, float delay) override { SetScale(time, delay, _hideAlpha, _hideEaseType); }
    void Show_Virtual(float time, float delay) override { SetScale(time, delay, _showAlpha, _showEaseType); }
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;
    float AlphaOf(VISIBLE_STATE look) const { return look == VISIBLE_STATE::show ? _showAlpha : _hideAlpha; }
};

class ObjectAnimation_EngineScale final : public ObjectAnimation_Engine {
public:
    float _showScale = 1;
    EaseType _showEaseType = EaseType::easeOutBack;
    float _hideScale = 0;
    EaseType _hideEaseType = EaseType::easeInBack;
    /// By default this object.
    Ref<SceneObject> _scaleTransform;

    void Describe(Fields& f) override;
    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

    /// With a time of 0 it is done inside the call.
    void SetScale(float time, float delay, float to, EaseType easeType);
    void OnScale_Update(float k) { _scaleTransform->SetLocalScaleXY(k); }
    void OnScale_Start() { OnStart(); }
    void OnScale_Complete() { OnComplete(); }

private:
    void Hide_Virtual(float time, float delay) override { SetScale(time, delay, _hideScale, _hideEaseType); }
    void Show_Virtual(float time, float delay) override { SetScale(time, delay, _showScale, _showEaseType); }
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;
    float ScaleOf(VISIBLE_STATE look) const { return look == VISIBLE_STATE::show ? _showScale : _hideScale; }
};

/// Moves only along the axes on which the shown and the hidden position differ.
class ObjectAnimation_EnginePosition final : public ObjectAnimation_Engine {
public:
    /// By default the coordinator's.
    Ref<ObjectPosition> _objectPosition;
    EaseType _showEaseTypeX = EaseType::linear;
    EaseType _showEaseTypeY = EaseType::linear;
    EaseType _hideEaseTypeX = EaseType::linear;
    EaseType _hideEaseTypeY = EaseType::linear;
    /// Set it together with the `ObjectPosition`'s.
    bool _isLocal = false;
    /// By default this object.
    Ref<SceneObject> _positionTransform;

    void Describe(Fields& f) override;
    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

    /// Even with a time of 0 it arrives only in the next frame.
    void SetPosition(float time, float delay, Vec3 to);
    void OnPosition_Update(float t);
    void OnPosition_Start() { OnStart(); }
    void OnPosition_Complete() { OnComplete(); }

private:
    void Hide_Virtual(float time, float delay) override;
    void Show_Virtual(float time, float delay) override;
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;
    EaseType EaseFor(EaseType showEase, EaseType hideEase) const;
    Vec3 Read(bool isLocal) const;
    void Write(Vec3 position, bool isLocal);

    Vec3 _posFrom;
    Vec3 _posTo;
};

}  // namespace kibu
