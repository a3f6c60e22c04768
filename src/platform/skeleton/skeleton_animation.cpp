/*
 * Plays one animation at a time on a cut-out rig and turns the result into sprites and places for
 * attached objects. Each frame moves the current entry forward, raises events at cycle ends,
 * starts what is queued, and then places the followers. No pose is stored between frames except
 * the one a blend starts from: drawing, bounds and followers each compute it anew from the rest
 * pose, lasting slot pictures, current entry, blend and always-playing clips, in that order. Rigs
 * are cached by name and shared, so the state of one player lives in its `Playback`.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "platform/base/log.h"
#include "platform/render/draw_list.h"
#include "platform/scene/engine.h"
#include "platform/skeleton/pose.h"
#include "platform/skeleton/skeleton_file.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

const ComponentType<SkeletonAnimation> kSkeletonAnimation{"SkeletonAnimation"};
const ComponentType<BoneFollower> kBoneFollower{"BoneFollower"};

constexpr float kLayerDepth = 0.0001f;  // of z
/// Frame times that should add up to an animation's length may fall this far short of it.
constexpr float kEndTolerance = 1e-4f;

using DataPtr = std::shared_ptr<const SkeletonData>;

struct LoadedSkeletons {
    std::map<std::string, DataPtr> byName;
};

DataPtr LoadData(const std::string& name) {
    DataPtr& data = Service<LoadedSkeletons>().byName[name];
    // The lookup has already made a null entry under the name. If reading throws, it stays null,
    // so the next call reads the file again.
    if (!data) {
        data = std::make_shared<SkeletonData>(ReadSkeleton(name, Assets::ReadJson));
    }
    return data;
}

std::vector<Ref<BoneFollower>> FollowersBelow(const SceneObject& skeleton) {
    std::vector<Ref<BoneFollower>> followers;
    for (const auto& child : skeleton.Children()) {
        if (const auto follower = child->Get<BoneFollower>()) {
            followers.push_back(follower);
        }
    }
    return followers;
}

/// Gives an object the place of a bone. What shear the bone has is lost.
void PlaceLike(SceneObject& object, const Affine& bone) {
    const float height = Length(bone.yAxis);
    object.SetLocalXY(bone.origin);
    // The angle comes from the y axis alone, so a mirrored bone shows up as a negative x scale and
    // not as half a turn. With axes (-2, 0) and (0, 3) the determinant is -6, which gives angle 0
    // and scale (-2, 3). A height of 0 would divide by zero, so x becomes 0 as well.
    object.SetLocalAngle(std::atan2(-bone.yAxis.x, bone.yAxis.y) * kRadToDeg);
    object.SetLocalScaleXY({height > 0 ? bone.Determinant() / height : 0, height});
}

}  // namespace

template <>
struct FieldTraits<DataPtr> {
    static void Load(DataPtr& data, const Json& json, SceneObject&) { data = LoadData(json.AsString()); }
};

/// An animation on the track, with the file that its keys refer to.
struct SkeletonAnimation::Entry {
    SkeletonEntry told;
    DataPtr data;
    // Points into `data`, which the entry holds so that the clip outlives a later
    // `ReplaceAnimation` under the same name.
    const SkeletonData::Clip* clip = nullptr;
    float time = 0;
    bool isFinished = false;
};

struct SkeletonAnimation::Playback {
    std::shared_ptr<Entry> current;  // shared, because a handler may replace the entry it is told about
    std::deque<std::shared_ptr<Entry>> queue;
    // Set only while the rig's `blendTime` is above 0, because `TrackPose` divides by that.
    std::optional<SkeletonPose> blendFrom;
    float blendAge = 0;
    // A double, because a float that has grown large would round off the small step of a frame.
    double age = 0;  // the clock of the clips that always play
    // By slot index. The map owns the sprites that poses refer to with plain pointers.
    std::map<int, SpritePtr> slotPictures;
    std::map<std::string, DataPtr, std::less<>> replacements;
};

void BoneFollower::Describe(Fields& f) { f("boneName", boneName); }

void BoneFollower::CheckFields() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<SkeletonAnimation> skeleton = parent ? parent->Get<SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->HasBone(boneName)) {
        throw ContentError("its parent has no skeleton with a bone \"" + boneName + "\"");
    }
}

// Starts with an empty rig, not a null one, since the methods use `_data` without checking it.
SkeletonAnimation::SkeletonAnimation()
    : _data(std::make_shared<SkeletonData>()), _playback(std::make_unique<Playback>()) {}

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Describe(Fields& f) {
    Renderer::Describe(f);
    f("skeleton", _data)("startAnimation", _startAnimation)("startLoop", _startLoop)("timeScale", timeScale);
}

void SkeletonAnimation::CheckFields() const {
    if (!_startAnimation.empty() && _data->FindAnimation(_startAnimation) == nullptr) {
        throw ContentError("the skeleton has no animation \"" + _startAnimation + "\"");
    }
}

void SkeletonAnimation::OnCreate() {
    Engine::Current().On(FramePhase::animation).Add({this, [this] { Guarded([this] { Animate(); }); }});
    // An animation set before creation wins over the start animation.
    if (!_startAnimation.empty() && !_playback->current) {
        SetAnimation(_startAnimation, _startLoop);
    }
    PlaceFollowers();
}

DataPtr SkeletonAnimation::FindData(std::string_view skeleton) {
    const std::string name(skeleton);
    DataPtr data;
    if (Assets::Exists(name + std::string(kSkeletonEnding))) {
        Guarded([&] { data = LoadData(name); });
    }
    return data;
}

// `data` must not be null. The playback goes too, because its slot indices and blend pose fit only
// the old rig's bones and slots. No event is raised.
void SkeletonAnimation::SetData(DataPtr data) {
    _data = std::move(data);
    *_playback = {};
}

// The track

void SkeletonAnimation::SetAnimation(std::string_view name, bool isLoop) {
    // The entry is made before the queue is cleared, so that an unknown name leaves both as they
    // were.
    if (const auto entry = MakeEntry(name, isLoop)) {
        _playback->queue.clear();
        Begin(entry);
    }
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool isLoop) {
    const auto entry = MakeEntry(name, isLoop);
    if (!entry) {
        return;
    }
    auto& queue = _playback->queue;
    Entry* last = queue.empty() ? _playback->current.get() : queue.back().get();
    if (last != nullptr) {
        last->told.hasNext = true;
    }
    // A `completed` handler may come through here. After a one-shot the entry is already marked
    // finished, so the new one begins inside the handler; after a loop it is queued, and
    // `PlayToCycleEnd` takes it up as soon as the handlers return.
    if (last == nullptr || last->isFinished) {
        Begin(entry);
    } else {
        queue.push_back(entry);
    }
}

const std::string& SkeletonAnimation::CurrentAnimation() const {
    static const std::string none;
    return _playback->current ? _playback->current->told.name : none;
}

void SkeletonAnimation::Seek(float seconds) {
    if (Entry* entry = _playback->current.get()) {
        entry->time = std::clamp(seconds, 0.0f, entry->clip->length);
        // Moving back from the end lets a finished entry play, and complete, once more. Seeking an
        // unfinished one to its end doesn't finish it; the next frame with time to play does.
        entry->isFinished = entry->isFinished && entry->time == entry->clip->length;
        _playback->blendFrom.reset();
        PlaceFollowers();
    }
}

const DataPtr& SkeletonAnimation::SourceOf(std::string_view animation) const {
    const auto replacement = _playback->replacements.find(animation);
    return replacement == _playback->replacements.end() ? _data : replacement->second;
}

std::shared_ptr<SkeletonAnimation::Entry> SkeletonAnimation::MakeEntry(std::string_view name,
                                                                       bool isLoop) const {
    const DataPtr& data = SourceOf(name);
    const SkeletonData::Clip* clip = data->FindAnimation(name);
    if (clip == nullptr) {
        Log::Fault(Object().Path() + ": no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    return std::make_shared<Entry>(Entry{{clip->name, isLoop}, data, clip});
}

void SkeletonAnimation::Begin(const std::shared_ptr<Entry>& entry) {
    if (_playback->current && _data->blendTime > 0) {
        // Must be taken before `current` changes. It includes a blend still under way, so an
        // interrupted blend goes on from where it stood. The always-playing clips are left out, as
        // `ShownPose` would otherwise lay them on twice.
        _playback->blendFrom = TrackPose();
        _playback->blendAge = 0;
    }
    _playback->current = entry;
    // Raised last, so that a handler finds the new entry in place and may replace it.
    started.Raise(entry->told);
}

void SkeletonAnimation::Animate() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const float elapsed = std::max(0.0f, Time::Delta() * timeScale);
    _playback->age += elapsed;
    _playback->blendAge += elapsed;
    // One frame can cross several ends. At 0.9 s of a 1 s loop, a step of 0.25 s completes the
    // cycle and plays the remaining 0.15 s from the start, or in the next entry.
    for (float left = elapsed; left > 0 && _playback->current && !_playback->current->isFinished;) {
        left = PlayToCycleEnd(left);
    }
    PlaceFollowers();
}

float SkeletonAnimation::PlayToCycleEnd(float seconds) {
    // A copy, which keeps the entry alive while handlers replace the current one.
    const std::shared_ptr<Entry> entry = _playback->current;
    const float surplus = entry->time + seconds - entry->clip->length;
    // With a length of 1, reaching 0.99995 counts as the end. The surplus is then slightly
    // negative, which stops the loop in `Animate`.
    if (surplus < -kEndTolerance) {
        entry->time += seconds;
        return 0;
    }
    entry->time = entry->clip->length;
    // Time and flag are set before the event, because handlers that add or seek rely on them.
    entry->isFinished = !entry->told.isLoop;
    completed.Raise(entry->told);
    // A handler has changed the track. Setting the same name again is noticed too, since each call
    // makes a new entry. The leftover time goes to the newcomer.
    if (_playback->current != entry) {
        return surplus;
    }
    if (auto& queue = _playback->queue; !queue.empty()) {
        const std::shared_ptr<Entry> next = queue.front();
        queue.pop_front();
        // Even a looping entry gives way here. With nothing queued, a one-shot stays at its length
        // and holds its last pose.
        Begin(next);
    } else if (entry->told.isLoop) {
        entry->time = 0;
    }
    return surplus;
}

// What the rig offers

std::vector<std::string> SkeletonAnimation::AnimationNames() const {
    std::vector<std::string> names;
    for (const SkeletonData::Clip& clip : _data->clips) {
        if (clip.isAnimation) {
            names.push_back(clip.name);
        }
    }
    return names;
}

float SkeletonAnimation::AnimationLength(std::string_view name) const {
    const SkeletonData::Clip* clip = SourceOf(name)->FindAnimation(name);
    return clip == nullptr ? 0 : clip->length;
}

void SkeletonAnimation::ReplaceAnimation(std::string_view name, DataPtr from) {
    // The replacement's clips write into a pose sized for this rig, by index, so the counts must
    // match. Entries already playing or queued keep their old clip.
    const bool fits = from && from->FindAnimation(name) != nullptr &&
                      from->bones.size() == _data->bones.size() && from->slots.size() == _data->slots.size();
    if (!fits) {
        Log::Fault(Object().Path() + ": the replacement for \"" + std::string(name) +
                   "\" is not made for this rig");
        return;
    }
    _playback->replacements[std::string(name)] = std::move(from);
}

void SkeletonAnimation::SetSlotPicture(std::string_view slot, std::string_view picture) {
    const int index = _data->FindSlot(slot);
    if (index == SkeletonData::kNone) {
        Log::Fault(Object().Path() + ": no slot \"" + std::string(slot) + "\"");
        return;
    }
    // The right side runs first, so if loading throws, the slot keeps its earlier picture.
    Guarded([&] { _playback->slotPictures[index] = LoadSlotPicture(_data->slots[index], picture); });
}

std::string SkeletonAnimation::SlotPicture(std::string_view slot) const {
    const int index = _data->FindSlot(slot);
    const Sprite* picture = index == SkeletonData::kNone ? nullptr : ShownPose().slots[index].picture;
    return picture == nullptr ? "none" : picture->Name();
}

bool SkeletonAnimation::HasBone(std::string_view name) const {
    return _data->FindBone(name) != SkeletonData::kNone;
}

std::vector<Ref<BoneFollower>> SkeletonAnimation::Followers() const {
    // Whoever asks is about to attach something, perhaps before the creation call.
    PlaceFollowers();
    return FollowersBelow(Object());
}

// Posing and drawing

SkeletonPose SkeletonAnimation::TrackPose() const {
    SkeletonPose pose = SkeletonPose::Rest(*_data);
    for (const auto& [slot, picture] : _playback->slotPictures) {
        pose.slots[slot].picture = picture.get();
    }
    if (const Entry* entry = _playback->current.get()) {
        pose.Apply(*entry->data, *entry->clip, entry->time);
    }
    // With a `blendTime` of 0.2 and an age of 0.05 the progress is 0.25. From 1 on, `BlendFrom`
    // changes nothing, so an old pose can stay here.
    if (_playback->blendFrom) {
        pose.BlendFrom(*_playback->blendFrom, _playback->blendAge / _data->blendTime);
    }
    return pose;
}

SkeletonPose SkeletonAnimation::ShownPose() const {
    SkeletonPose pose = TrackPose();
    // Laid on after the blend, so these clips run on evenly through a change of animation, and
    // their conditions see the pictures the track chose. At age 7.5 a clip of 2 s stands at 1.5;
    // one without length stays at 0.
    for (const int index : _data->always) {
        const SkeletonData::Clip& clip = _data->clips[index];
        pose.Apply(*_data, clip,
                   clip.length > 0 ? static_cast<float>(std::fmod(_playback->age, clip.length)) : 0);
    }
    return pose;
}

void SkeletonAnimation::PlaceFollowers() const {
    const std::vector<Ref<BoneFollower>> followers = FollowersBelow(Object());
    if (followers.empty()) {
        return;
    }
    // Bone places are relative to the skeleton, which suits followers because they are its direct
    // children. An unknown bone leaves its follower where it is.
    const auto bones = ShownPose().Place(*_data);
    for (const auto& follower : followers) {
        if (const int bone = _data->FindBone(follower->boneName); bone != SkeletonData::kNone) {
            PlaceLike(follower->Object(), bones[bone].toSkeleton);
        }
    }
}

std::vector<SkeletonAnimation::Piece> SkeletonAnimation::Pieces() const {
    const SkeletonPose pose = ShownPose();
    const auto bones = pose.Place(*_data);
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < pose.slots.size(); ++i) {
        const auto& [picture, tint] = pose.slots[i];
        const SkeletonData::Slot& slot = _data->slots[i];
        if (picture != nullptr && tint.w > 0) {
            const SkeletonPose::Placement& bone = bones[slot.bone];
            pieces.push_back({picture,
                              bone.toSkeleton,
                              -(slot.layer + bone.layer) * kLayerDepth,
                              {tint.x, tint.y, tint.z, tint.w}});
        }
    }
    return pieces;
}

Rect SkeletonAnimation::LocalBounds() const {
    // Optional, so that an empty rectangle at the origin doesn't stretch the union. With nothing
    // visible the result is that empty rectangle.
    std::optional<Rect> all;
    for (const Piece& piece : Pieces()) {
        const Rect one = piece.toSkeleton.Bounds(piece.picture->Bounds());
        all = all ? all->Union(one) : one;
    }
    return all.value_or(Rect{});
}

void SkeletonAnimation::ListPages(std::vector<std::shared_ptr<const Page>>& pages) const {
    for (const SpritePtr& picture : _data->pictures) {
        AddPageOf(picture.get(), pages);
    }
}

void SkeletonAnimation::Submit(DrawList& list) const {
    const float z = Object().Position().z;
    for (const Piece& piece : Pieces()) {
        // The layer offset is added to the world z directly, so scaling the object doesn't spread
        // its layers.
        list.AddSprite(*this, *piece.picture, Object().ToWorld() * piece.toSkeleton, z + piece.z,
                       color * piece.tint);
    }
}

}  // namespace kibu
