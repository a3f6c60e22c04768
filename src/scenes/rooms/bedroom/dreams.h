// The baby's dreams: a thought bubble that shows each of its pictures once, in random order.
#pragma once

#include <string>

#include "framework/widgets/mound.h"

namespace kibu {

class SkeletonAnimation;

class Bedroom_Dream_Bubble final : public Mound_Bubble {};

/// One dream, a looping animation.
class Bedroom_Dream_Anim final : public Mound_Ico {
public:
    void Describe(Fields& f) override;

private:
    void Show_Virtual() override;

    Ref<SkeletonAnimation> _skeletonAnimation;
    std::string _animationName;
};

/// One `Show` runs through all the dreams. It needs at least one bubble: their growing and shrinking is what
/// leads from one dream to the next.
class Bedroom_Dreams final : public Mound_Main {
public:
    /// No dream is left.
    actionMound OnDreams_Complete;

private:
    void OnShow_Sound() override {}
    void UpdateShowIco() override;
    void SetShow(float showDelay) override;
    void OnShow_Complete_Virtual() override;
    void OnHide_Complete_Virtual() override;
};

}  // namespace kibu
