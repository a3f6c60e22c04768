/*
 * Chains the dreams through the mound's callbacks: a picture that has appeared is hidden after
 * three seconds, and one that has gone calls for the next after one second. Each round takes its
 * picture off the list, and a round without a picture ends the chain with OnDreams_Complete.
 */
#include "scenes/rooms/bedroom/dreams.h"

#include "platform/skeleton/skeleton_animation.h"

namespace kibu {
namespace {

const ComponentType<Bedroom_Dream_Bubble> kBubble{"Bedroom_Dream_Bubble"};
const ComponentType<Bedroom_Dream_Anim> kDream{"Bedroom_Dream_Anim"};
const ComponentType<Bedroom_Dreams> kDreams{"Bedroom_Dreams"};

constexpr float kDreamTime = 3;  // seconds
constexpr float kPauseTime = 1;  // seconds between dreams

}  // namespace

void Bedroom_Dream_Anim::Describe(Fields& f) {
    Mound_Ico::Describe(f);
    f.Own("_skeletonAnimation", _skeletonAnimation)("_animationName", _animationName);
}

void Bedroom_Dream_Anim::Show_Virtual() { _skeletonAnimation->SetAnimation(_animationName, true); }

void Bedroom_Dreams::UpdateShowIco() {
    Mound_Main::UpdateShowIco();
    // Follows the base call, which settles _curIco; erased earlier, the previous picture would go
    // and this one could return.
    std::erase(_icons, _curIco);
}

void Bedroom_Dreams::SetShow(float showDelay) {
    if (_curIco) {
        Mound_Main::SetShow(showDelay);
    } else {
        OnDreams_Complete();
    }
}

void Bedroom_Dreams::OnShow_Complete_Virtual() { Hide(kDreamTime); }

void Bedroom_Dreams::OnHide_Complete_Virtual() { Show(kPauseTime); }

}  // namespace kibu
