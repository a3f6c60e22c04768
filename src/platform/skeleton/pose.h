// How a skeleton stands at one moment, and the arithmetic that gets it there from clips.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/skeleton/skeleton_data.h"

namespace kibu {

/// Bones are held as changes to the rest pose, so that clips add up.
struct Pose {
    struct Bone {
        glm::vec2 shift{0};
        float turn = 0;
        glm::vec2 scale{1};
        float layer = 0;  ///< lifts the slots on and below the bone; 0 takes the parent's lift
    };

    struct Slot {
        int picture = SkeletonData::kReleased;
        glm::vec4 tint{1};
    };

    /// The rest pose, with the slots' own pictures.
    static Pose Rest(const SkeletonData& data);

    /// Lays a clip, as it is at `time`, on top of this pose.
    void Apply(const SkeletonData& data, const SkeletonData::Clip& clip, float time);

    /// Eases out of an earlier pose: `progress` 0 stands like `from`, 1 changes nothing. Pictures don't blend.
    void BlendFrom(const Pose& from, float progress);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace kibu
