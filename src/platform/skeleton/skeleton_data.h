// A cut-out rig and its animations, as read from a skeleton file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/tween/ease.h"

namespace kibu {

/// Everything is measured like a drawing: in pixels, with y down and angles clockwise.
struct SkeletonData {
    static constexpr int kNone = -1;      ///< no parent; an empty slot
    static constexpr int kReleased = -2;  ///< a picture key that leaves the slot to whatever lies beneath

    struct Bone {
        std::string name;
        int parent = kNone;  ///< always an earlier bone
        int twin = kNone;    ///< "arm_l" for "arm_r"
        Vec2 at{0};
        float turn = 0;
        Vec2 scale{1};
        bool mirror = false;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int twin = kNone;
        float layer = 0;  ///< higher is in front
        std::string sheet;
        int picture = kNone;
    };

    enum class Property { x, y, turn, sx, sy, scale, stretch, layer, picture, red, green, blue, alpha };

    struct Key {
        float time = 0;
        float value = 0;                          ///< for a picture, its index
        EaseType ease = EaseType::easeInOutSine;  ///< of the way to this key
    };

    /// The keys of one property of one bone or slot, in order of time.
    struct Timeline {
        Property property = Property::x;
        int target = 0;
        std::vector<Key> keys;
    };

    /// One clip laid into another.
    struct Cue {
        int clip = 0;
        float at = 0;
        std::optional<float> until;  ///< repeats or holds the clip up to this time
        std::optional<float> fade;
        EaseType ease = EaseType::easeInOutSine;  ///< of the fade in
        float speed = 1;
        float weight = 1;
        bool mirror = false;
    };

    /// Holds while a slot shows one of some pictures.
    struct Condition {
        int slot = 0;
        std::vector<int> pictures;
    };

    /// An animation or a piece of one. A clip of length 0 is a pose.
    struct Clip {
        std::string name;
        bool isAnimation = false;
        float length = 0;
        std::vector<Condition> conditions;
        std::vector<Cue> cues;
        std::vector<Timeline> timelines;
    };

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindClip(std::string_view name) const;
    /// Null for an unknown name and for a clip that is only a piece.
    const Clip* FindAnimation(std::string_view name) const;

    /// Null for `kNone`.
    const Sprite* Picture(int index) const { return index == kNone ? nullptr : pictures[index].get(); }

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Clip> clips;
    std::vector<int> always;          ///< clips that loop on top of every animation
    std::vector<SpritePtr> pictures;  ///< what the picture indices stand for
    float blendTime = 0.18f;          ///< seconds from one animation to the next
};

/// A slot's picture by the name that files and code give it: one of the slot's sheet, a full asset name, or
/// "none", which is null. Throws `ContentError` when there is no such picture.
SpritePtr LoadSlotPicture(const SkeletonData::Slot& slot, std::string_view picture);

}  // namespace kibu
