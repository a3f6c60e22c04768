/*
 * Finds bones, slots and clips by name with a front-to-back search, and loads a slot's picture
 * from its written name. The searches give an index or `kNone`, which must be tested before it is
 * used on the vectors.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>

namespace kibu {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? SkeletonData::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }

int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

int SkeletonData::FindClip(std::string_view name) const { return IndexOf(clips, name); }

const SkeletonData::Clip* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = FindClip(name);
    return index != kNone && clips[index].isAnimation ? &clips[index] : nullptr;
}

SpritePtr LoadSlotPicture(const SkeletonData::Slot& slot, std::string_view picture) {
    if (picture == "none") {
        return nullptr;
    }
    // With the sheet "hero", "hand" loads "hero/hand", while "props/cup" has a slash and is loaded
    // as it stands.
    const bool isFullName = slot.sheet.empty() || picture.find('/') != std::string_view::npos;
    return isFullName ? Sprite::Load(picture) : Sprite::Load(slot.sheet + "/" + std::string(picture));
}

}  // namespace kibu
