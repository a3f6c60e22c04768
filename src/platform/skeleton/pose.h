// How a skeleton stands at one moment, and the arithmetic that gets it there from clips.
#pragma once

#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace kibu {

/// Bones are held as changes to the rest pose, so that clips add up.
struct SkeletonPose {
    struct Bone {
        Vec2 shift{0};
        float turn = 0;
        Vec2 scale{1};
        float layer = 0;  ///< lifts the slots on and below the bone; 0 takes the parent's lift
    };

    struct Slot {
        const Sprite* picture = nullptr;
        Vec4 tint{1};
    };

    /// The rest pose, with the slots' own pictures.
    static SkeletonPose Rest(const SkeletonData& data);

    /// Lays a clip, as it is at `time`, on top of this pose.
    void Apply(const SkeletonData& data, const SkeletonData::Clip& clip, float time);

    /// Eases out of an earlier pose: `progress` 0 stands like `from`, 1 changes nothing. Pictures don't
    /// blend.
    void BlendFrom(const SkeletonPose& from, float progress);

    /// Where each bone ends up.
    struct Placement {
        Affine toSkeleton;  ///< in units, with y up
        float layer = 0;
    };
    std::vector<Placement> Place(const SkeletonData& data) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace kibu
