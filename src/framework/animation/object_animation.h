// Brings an object onto the screen and takes it off again, through engines that each animate one aspect of
// it.
#pragma once

#include <vector>

#include "framework/animation/object_animation_engine.h"
#include "framework/animation/visible_state.h"

namespace kibu {

class ObjectPosition;

struct ObjectAnimation_Params {
    /// Above 0: the first engine's remaining way is divided by it. Otherwise a duration: -0.4 means 0.4 s.
    float _speed = 1;
    /// Seconds.
    float _delay = 0;
    bool _isPlayOnce = false;

    void Describe(Fields& f) { f("_speed", _speed)("_delay", _delay)("_isPlayOnce", _isPlayOnce); }
};

/// Its owner calls `Init` once; after that `Show` and `Hide` may reverse each other at any time.
class ObjectAnimation final : public Component {
public:
    using actionObjectAnimation = Callback<ObjectAnimation&>;

    // Raised when every engine has got that far.
    Event<ObjectAnimation&> OnObjectAnimation_ShowStart;
    Event<ObjectAnimation&> OnObjectAnimation_ShowComplete;
    Event<ObjectAnimation&> OnObjectAnimation_HideStart;
    Event<ObjectAnimation&> OnObjectAnimation_HideComplete;

    /// What `Init` starts.
    VISIBLE_STATE _startAction = VISIBLE_STATE::none;
    /// The look that `Init` gives the alpha and scale engines; a position follows its `ObjectPosition`.
    VISIBLE_STATE _startVisibleState = VISIBLE_STATE::none;
    /// Optional; by default this object's.
    Ref<ObjectPosition> _objectPosition;
    ObjectAnimation_Params _showParam;
    ObjectAnimation_Params _hideParam;
    /// By default the one on this object. The first decides the duration of all.
    std::vector<Ref<ObjectAnimation_Engine>> _engines;

    void Describe(Fields& f) override;

    void Init();

    // Ignored when the object already has that look or is on its way there. The callbacks are one-shot and
    // shared by both directions: one that is handed to an ignored call runs at the next start or completion.
    void Show();
    void Show(actionObjectAnimation onActionComplete);
    void Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete);
    void Hide();
    void Hide(actionObjectAnimation onActionComplete);
    void Hide(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete);

    // Jump to that look. A position engine gets there in the next frame, the others at once.
    void SetShow();
    void SetHide();

    /// Freezes the engines where they are; the state stays and nothing is reported.
    void Stop();
    /// `Stop`, and the callbacks that were waiting are dropped.
    void Cancel();

    void SetParam(VISIBLE_STATE visibleState, float delay);
    /// A negative delay keeps the old one.
    void SetParam(VISIBLE_STATE visibleState, float speed, float delay);

    /// Seconds from the present look to that one, without the delay.
    float GetAnimationTime(VISIBLE_STATE toVisibleState) const;
    float GetAnimationDelay(VISIBLE_STATE toVisibleState) const;
    ANIMATION_STATE AnimationState() const { return _animationState; }

    /// The first engine that is exactly a `T`.
    template <class T>
    Ref<T> GetEngine() const {
        for (const auto& engine : _engines) {
            if (const ObjectAnimation_Engine* candidate = engine.Get();
                candidate && typeid(*candidate) == typeid(T)) {
                return engine.template As<T>();
            }
        }
        return nullptr;
    }

private:
    const ObjectAnimation_Params& ParamsOf(VISIBLE_STATE direction) const;
    void Animate(VISIBLE_STATE direction, float time, float delay);
    bool AreAllEngines(ObjectAnimation_Engine::ENGINE_STATE state) const;
    void CheckStart(VISIBLE_STATE direction);
    void CheckComplete(VISIBLE_STATE direction);

    ANIMATION_STATE _animationState = ANIMATION_STATE::hide;
    actionObjectAnimation _onActionStart;
    actionObjectAnimation _onActionComplete;
    int _run = 0;  // tells an instant show or hide that one of its callbacks has started the next
};

}  // namespace kibu
