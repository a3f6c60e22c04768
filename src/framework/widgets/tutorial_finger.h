// The tutorial hand: it comes, makes its gesture, goes, and repeats that until it is hidden.
#pragma once

#include <vector>

#include "framework/widgets/tutorial_movers.h"

namespace kibu {

class Animator_Player;

class TutorialFinger final : public Component {
public:
    /// Its clips, which the animation names as `EnumMembers` below spells them.
    enum class ANIM_TYPE { Tutorial_Idle_X, Tutorial_Show, Tutorial_Hide };

    /// What the movers move; by default this object.
    Ref<SceneObject> _transform;

    void Describe(Fields& f) override;

    void Init();
    /// Puts the hand at the start of its gesture, then shows it.
    void Play(float delay);
    /// After `delay` seconds of real time.
    void Show(float delay);
    void Hide();
    /// True during the waits too.
    bool IsShow() const { return _isShow; }

    void Set_Drag(std::vector<Ref<SceneObject>> points);
    void Set_Touch(std::vector<Ref<SceneObject>> points);
    void Set_Rotation(Ref<SceneObject> point, float rotationTime, float radius, float startAngle,
                      float turnCount);

private:
    Routine OnShow_Delay(float delay);
    void PlayClip(ANIM_TYPE clip, Callback<> onStart, Callback<> onComplete);
    void ResetMover();
    void OnMove_Start() {}
    void OnMove_Complete();
    void OnAnimation_ShowStart() { _containerGO->SetActive(true); }
    void OnAnimation_ShowComplete();
    void OnAnimation_HideStart() {}
    void OnAnimation_HideComplete();

    Ref<SceneObject> _containerGO;
    Ref<Animator_Player> _player;
    Ref<TutorialFinger_MoveDrag> _moveDrag;
    Ref<TutorialFinger_MoveTouch> _moveTouch;
    Ref<TutorialFinger_MoveRotation> _moveRotation;
    Ref<TutorialFinger_MoveMain> _mover;
    bool _isShow = false;
    float _loopShowDelay = 2;  // seconds between repetitions
};

inline std::span<const EnumEntry> EnumMembers(TutorialFinger::ANIM_TYPE) {
    using enum TutorialFinger::ANIM_TYPE;
    static constexpr EnumEntry kNames[]{{"Tutorial_Idle_X", Tutorial_Idle_X},
                                        {"Tutorial_Show", Tutorial_Show},
                                        {"Tutorial_Hide", Tutorial_Hide}};
    return kNames;
}

}  // namespace kibu
