// The clock of the timed games, and the bubble that floats up when it gains time.
#pragma once

#include <vector>

#include "framework/animation/object_pool.h"
#include "framework/animation/visible_state.h"
#include "platform/render/sprite.h"

namespace kibu {

class ExtPaticleSystem;
class ObjectAnimation;
class SpriteRenderer;
class UITimer_Progress;

/// Rises, grows, bursts and returns to its pool.
class UITimer_AddTime final : public ObjectPoolItem {
public:
    enum class TIME_COUNT { add5, add10, add15 };

    void Describe(Fields& f) override;

    /// Without a parent it goes below the level's root. `pos` is in the world.
    void Show(TIME_COUNT tc, Vec3 pos, Ref<SceneObject> parent);
    /// In seconds.
    int TimeCount() const { return _timeCount; }

private:
    void OnHide_Update(float t);
    void OnHide_Complete();
    void OnParticle_Complete();
    void ReturnWhenDone();

    Ref<SceneObject> _transformPosition;
    Ref<SceneObject> _transformScale;
    Ref<ExtPaticleSystem> _paticleSystem;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<SpritePtr> _sprites;  // by TIME_COUNT
    bool _isHideComplete = false;
    bool _isParticleComplete = false;
    int _timeCount = 0;
};

class UICounter_Timer final : public Component {
public:
    using actionTimer = Callback<>;

    /// The clock that was created last.
    static inline Ref<UICounter_Timer> instance;

    actionTimer OnTimer_TimeOut;
    actionTimer OnTimer_ShowComplete;

    void Describe(Fields& f) override;

    void Init();
    void Show();
    void Hide();
    void Play();
    void Stop();

    /// Adds `t` seconds, as far as the clock has room.
    void Add(float t);
    /// Adds 5, 10 or 15 seconds by chance, and shows the bubble at that world position.
    Ref<UITimer_AddTime> Add(Vec3 pos, Ref<SceneObject> parent);

    /// The length of a run, in seconds.
    float _time() const { return m_time < 1 ? kUsualTime : m_time; }
    ANIMATION_STATE AnimationStat() const;
    Ref<UITimer_Progress> Progress() const { return _pregress; }

private:
    static constexpr float kUsualTime = 90;

    void OnCreate() override { instance = this; }

    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<UITimer_Progress> _pregress;
    Ref<ObjectPool> _poolAddTime;
    float m_time = 0;
};

}  // namespace kibu
