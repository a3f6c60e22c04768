// The baby of the hub: she idles, calls and daydreams, and each part of her answers a tap in its own way.
#pragma once

#include <string>
#include <vector>

#include "framework/sound/sound_types.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/mound.h"
#include "scenes/common/character.h"

namespace kibu {

class Start_Mound final : public Mound_Main {};
class Start_MoundBubble final : public Mound_Bubble {};
class Start_MoundIco final : public Mound_Ico {};

/// One part of her body, with its act and its sound.
class Start_Character_Collider final : public Component, public ITouchObject_Down {
public:
    using actionCollider = Callback<Start_Character_Collider&>;

    actionCollider OnCollider_TouchDown;
    std::string _animationName;
    SOUND_TYPE _soundType = SOUND_TYPE::NONE;

    void Describe(Fields& f) override;

    void Init();
    void OnTouch_Down(TouchObject&, Touches) override { OnCollider_TouchDown(*this); }

private:
    Ref<TouchObject> _touchObject;
};

class Start_Character final : public Common_Character {
public:
    void Describe(Fields& f) override;

    void Init();

private:
    void SetAnimIdle();
    void PlayIdle() override { SetAnimIdle(); }
    void OnAnimationStart(const SkeletonEntry& entry) override;
    void OnAnimationComplete(const SkeletonEntry& entry) override;
    void OnCollider_TouchDown(Start_Character_Collider& collider);

    Ref<Start_Mound> _mound;
    std::vector<Ref<Start_Character_Collider>> _colliders;
    /// The body part's act that is playing; empty while she idles.
    std::string _colliderAnim;
};

}  // namespace kibu
