#include "platform/skeleton/pose.h"

#include <algorithm>
#include <cmath>

namespace kibu {
namespace {

using Pose = SkeletonPose;
using Property = SkeletonData::Property;

constexpr float kPixelsPerUnit = 540;
constexpr float kDefaultFade = 0.25f;  // seconds
constexpr float kTimeTolerance = 1e-4f;
constexpr float kPictureThreshold = 0.4f;  // of a fade

/// How strongly, and which way round, a clip acts.
struct Influence {
    float presence = 1;  // how far it has faded in
    float weight = 1;
    bool mirror = false;
};

/// The value of the last key at or before `time`; `before` ahead of the first.
float Stepped(const SkeletonData::Timeline& timeline, float time, float before) {
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &SkeletonData::Key::time);
    return next == timeline.keys.begin() ? before : std::prev(next)->value;
}

/// The eased value at `time`. A timeline sets out from `rest` and stays on its last key.
float Eased(const SkeletonData::Timeline& timeline, float time, float rest) {
    const auto next = std::ranges::upper_bound(timeline.keys, time, {}, &SkeletonData::Key::time);
    if (next == timeline.keys.end()) {
        return timeline.keys.back().value;
    }
    const SkeletonData::Key previous =
        next == timeline.keys.begin() ? SkeletonData::Key{0, rest} : *std::prev(next);
    const float progress = (time - previous.time) / (next->time - previous.time);
    return LerpUnclamped(previous.value, next->value, Ease(next->ease, progress));
}

float Offset(const SkeletonData::Timeline& timeline, float time, Influence influence) {
    return Eased(timeline, time, 0) * influence.presence * influence.weight;
}

float Factor(const SkeletonData::Timeline& timeline, float time, Influence influence) {
    return LerpUnclamped(1.0f, Eased(timeline, time, 1), influence.presence * influence.weight);
}

void ApplyToBone(Pose& pose, const SkeletonData& data, const SkeletonData::Timeline& timeline, float time,
                 Influence influence) {
    // Twins are mirror images already and only trade places; a bone without one turns the other way.
    const int twin = data.bones[timeline.target].twin;
    const bool trades = influence.mirror && twin != SkeletonData::kNone;
    const float side = influence.mirror && !trades ? -1 : 1;
    Pose::Bone& bone = pose.bones[trades ? twin : timeline.target];
    switch (timeline.property) {
        case Property::x: bone.shift.x += side * Offset(timeline, time, influence); break;
        case Property::y: bone.shift.y += Offset(timeline, time, influence); break;
        case Property::turn: bone.turn += side * Offset(timeline, time, influence); break;
        case Property::sx: bone.scale.x *= Factor(timeline, time, influence); break;
        case Property::sy: bone.scale.y *= Factor(timeline, time, influence); break;
        case Property::scale: bone.scale *= Factor(timeline, time, influence); break;
        case Property::stretch: {
            const float stretch = Factor(timeline, time, influence);
            bone.scale *= Vec2(2 - stretch, stretch);
            break;
        }
        default: bone.layer = Stepped(timeline, time, bone.layer); break;
    }
}

void ApplyToSlot(Pose& pose, const SkeletonData& data, const SkeletonData::Timeline& timeline, float time,
                 Influence influence) {
    const int twin = data.slots[timeline.target].twin;
    Pose::Slot& slot = pose.slots[influence.mirror && twin != SkeletonData::kNone ? twin : timeline.target];
    if (timeline.property != Property::picture) {
        const int channel = static_cast<int>(timeline.property) - static_cast<int>(Property::red);
        slot.tint[channel] *= std::clamp(Factor(timeline, time, influence), 0.0f, 1.0f);
        return;
    }
    const int picture = static_cast<int>(Stepped(timeline, time, SkeletonData::kReleased));
    if (picture != SkeletonData::kReleased && influence.presence >= kPictureThreshold) {
        slot.picture = data.Picture(picture);
    }
}

/// How far a cue has faded in, from 0 to about 1. It fades in after its start and out after its end.
float Presence(const SkeletonData::Cue& cue, float clipLength, float time) {
    const bool isPose = clipLength == 0;
    const float fade = cue.fade.value_or(isPose || cue.until ? kDefaultFade : 0);
    const float end = cue.until.value_or(isPose ? time : cue.at + clipLength / cue.speed) + kTimeTolerance;
    if (time < cue.at || time > end + fade) {
        return 0;
    }
    // A cue at the very start is there at once, or a looping animation would drop it in every cycle.
    const float in = cue.at > 0 && time < cue.at + fade ? Ease(cue.ease, (time - cue.at) / fade) : 1;
    const float out = time > end ? Ease(EaseType::easeInOutSine, (time - end) / fade) : 0;
    return in * (1 - out);
}

bool ConditionsHold(const Pose& pose, const SkeletonData& data, const SkeletonData::Clip& clip) {
    return std::ranges::all_of(clip.conditions, [&](const SkeletonData::Condition& condition) {
        const Sprite* shown = pose.slots[condition.slot].picture;
        return std::ranges::any_of(condition.pictures,
                                   [&](int picture) { return data.Picture(picture) == shown; });
    });
}

void ApplyClip(Pose& pose, const SkeletonData& data, const SkeletonData::Clip& clip, float time,
               Influence influence) {
    if (!ConditionsHold(pose, data, clip)) {
        return;
    }
    for (const SkeletonData::Cue& cue : clip.cues) {
        const SkeletonData::Clip& played = data.clips[cue.clip];
        const float presence = Presence(cue, played.length, time);
        if (presence == 0) {
            continue;
        }
        const float elapsed = (time - cue.at) * cue.speed;
        const bool repeats = cue.until && played.length > 0;
        ApplyClip(
            pose, data, played,
            repeats ? std::fmod(elapsed, played.length) : std::min(elapsed, played.length),
            {influence.presence * presence, influence.weight * cue.weight, influence.mirror != cue.mirror});
    }
    for (const SkeletonData::Timeline& timeline : clip.timelines) {
        const auto apply = timeline.property < Property::picture ? ApplyToBone : ApplyToSlot;
        apply(pose, data, timeline, time, influence);
    }
}

/// The end of a somersault is not wound back, but a folded elbow must unfold the way it came.
float TurnBetween(float from, float to) {
    constexpr float kWidestSwing = 270;
    return std::abs(to - from) > kWidestSwing ? std::remainder(to - from, 360.0f) : to - from;
}

/// From a drawing's pixels, with y down, to units with y up.
Vec2 ToUnits(Vec2 pixels) { return Vec2(pixels.x, -pixels.y) / kPixelsPerUnit; }

}  // namespace

SkeletonPose SkeletonPose::Rest(const SkeletonData& data) {
    Pose pose;
    pose.bones.resize(data.bones.size());
    for (const SkeletonData::Slot& slot : data.slots) {
        pose.slots.push_back({data.Picture(slot.picture)});
    }
    return pose;
}

void SkeletonPose::Apply(const SkeletonData& data, const SkeletonData::Clip& clip, float time) {
    ApplyClip(*this, data, clip, time, {});
}

void SkeletonPose::BlendFrom(const SkeletonPose& from, float progress) {
    if (progress >= 1) {
        return;
    }
    const float share = Ease(EaseType::easeInOutSine, progress);
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].shift = LerpUnclamped(from.bones[i].shift, bones[i].shift, share);
        bones[i].turn += TurnBetween(bones[i].turn, from.bones[i].turn) * (1 - share);
        bones[i].scale = LerpUnclamped(from.bones[i].scale, bones[i].scale, share);
        // A hand that was before the face stays in front until it has moved away.
        bones[i].layer = std::max(from.bones[i].layer, bones[i].layer);
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].tint = LerpUnclamped(from.slots[i].tint, slots[i].tint, share);
    }
}

std::vector<SkeletonPose::Placement> SkeletonPose::Place(const SkeletonData& data) const {
    std::vector<Placement> placed;
    placed.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::Bone& rest = data.bones[i];
        const Bone& change = bones[i];
        const Placement parent = rest.parent == SkeletonData::kNone ? Placement{} : placed[rest.parent];
        const Affine joint = Affine::From(ToUnits(rest.at), 0, {rest.mirror ? -1 : 1, 1});
        const Affine motion =
            Affine::From(ToUnits(change.shift), -(rest.turn + change.turn), rest.scale * change.scale);
        placed.push_back(
            {parent.toSkeleton * joint * motion, change.layer != 0 ? change.layer : parent.layer});
    }
    return placed;
}

}  // namespace kibu
