// Small random draws that the levels share, and the look-up of a skeleton's bone.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/random.h"

namespace kibu {

class BoneFollower;
class SkeletonAnimation;

struct Helper {
    /// -1 or +1.
    static int GetSignRnd();
    /// `count` different numbers from `rnd_from` up to, but without, `rnd_to`, in ascending order.
    static std::vector<int> GetListIntRnd(int rnd_from, int rnd_to, int count);

    /// An empty list gives an empty value.
    template <class T>
    static T GetListRnd(const std::vector<T>& list) {
        return list.empty() ? T{} : Random::Pick(list);
    }

    template <class T>
    static void SortListRnd(std::vector<T>& list) {
        Random::Shuffle(list);
    }
};

struct HelperSkeleton {
    /// The first follower of that bone, or none.
    static Ref<BoneFollower> GetUtilityBone(const SkeletonAnimation& skeleton, std::string_view name);
};

}  // namespace kibu
