/*
 * Listens to the skeleton's events and falls back to the idle animation when nothing follows.
 */
#include "scenes/common/character.h"

namespace kibu {

void Common_Character::Describe(Fields& f) {
    f.Own("_transform", _transform);
    f.Own("_skeletonAnimation", _skeletonAnimation).Own("_skeletonUtility", _skeletonUtility);
}

void Common_Character::SubscribeToAnimations() {
    _skeletonAnimation->started.Add({this, &Common_Character::OnAnimationStart});
    _skeletonAnimation->completed.Add({this, &Common_Character::OnCycleEnd});
}

void Common_Character::OnCycleEnd(const SkeletonEntry& entry) {
    // Must run before the test below, as an override may queue the next animation here and so
    // change `hasNext`.
    OnAnimationComplete(entry);
    if (!entry.hasNext && !entry.isLoop) {
        PlayIdle();
    }
}

}  // namespace kibu
