/*
 * Draws random signs and number lists, and finds a skeleton's follower by bone name.
 */
#include "framework/animation/helper.h"

#include "platform/skeleton/skeleton_animation.h"

namespace kibu {

int Helper::GetSignRnd() { return Random::Int(0, 101) <= 50 ? -1 : 1; }

std::vector<int> Helper::GetListIntRnd(int rnd_from, int rnd_to, int count) {
    std::vector<int> numbers;
    for (int number = rnd_from; number < rnd_to; ++number) {
        numbers.push_back(number);
    }
    // Striking out random entries keeps the rest different and ascending. From 0 to 5 with count
    // 2, three go; a count above the range's size returns it whole, and a negative one empties it.
    while (!numbers.empty() && std::ssize(numbers) > count) {
        numbers.erase(numbers.begin() + Random::Int(0, static_cast<int>(numbers.size())));
    }
    return numbers;
}

Ref<BoneFollower> HelperSkeleton::GetUtilityBone(const SkeletonAnimation& skeleton, std::string_view name) {
    for (const Ref<BoneFollower>& follower : skeleton.Followers()) {
        if (follower->boneName == name) {
            return follower;
        }
    }
    return nullptr;
}

}  // namespace kibu
