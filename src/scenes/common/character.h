// What the babies of the hub and of the rooms share: hearing their skeleton, and never running out of things
// to do.
#pragma once

#include <string_view>

#include "framework/animation/helper.h"
#include "platform/skeleton/skeleton_animation.h"

namespace kibu {

/// It sits on the skeleton's object unless the template names another.
class Common_Character : public Component {
public:
    /// An override calls this first.
    void Describe(Fields& f) override;

protected:
    /// Call it from `Init`, before the first animation is set. The subscriptions end with the component.
    void SubscribeToAnimations();

    virtual void OnAnimationStart(const SkeletonEntry&) {}
    /// At the end of every cycle, of a loop too.
    virtual void OnAnimationComplete(const SkeletonEntry&) {}
    /// Queues the idle cycle. Called after `OnAnimationComplete` when the entry does not loop and nothing has
    /// been queued behind it by then.
    virtual void PlayIdle() {}

    /// The object that follows that bone; the template must have one.
    Ref<SceneObject> Bone(std::string_view name) const {
        return &HelperSkeleton::GetUtilityBone(*_skeletonUtility, name)->Object();
    }

    Ref<SceneObject> _transform;
    Ref<SkeletonAnimation> _skeletonAnimation;
    /// The skeleton whose bones `Bone` looks up.
    Ref<SkeletonAnimation> _skeletonUtility;

private:
    void OnCycleEnd(const SkeletonEntry& entry);
};

}  // namespace kibu
