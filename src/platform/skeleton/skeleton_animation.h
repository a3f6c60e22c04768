// Plays and draws a cut-out rig. It has one track: an animation that plays, and a queue behind it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"

namespace kibu {

struct SkeletonData;
struct SkeletonPose;

/// What the start and complete events tell.
struct SkeletonEntry {
    std::string name;
    bool isLoop = false;
    /// Another entry is queued behind it.
    bool hasNext = false;
};

/// Its object, a direct child of the skeleton's, moves with a bone and carries its children along.
class BoneFollower final : public Component {
public:
    std::string boneName;

    void Describe(Fields& f) override;
    void CheckFields() const override;
};

/// Usable at once: before its creation call, and while inactive.
class SkeletonAnimation final : public Renderer {
public:
    Event<const SkeletonEntry&> started;
    Event<const SkeletonEntry&> completed;
    float timeScale = 1;

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// "skeleton" (the file's name without ".skeleton.json"), "startAnimation", "startLoop", "timeScale".
    void Describe(Fields& f) override;
    void CheckFields() const override;
    /// Changes the rig, and forgets the track and the lasting pictures.
    void SetData(std::shared_ptr<const SkeletonData> data);

    /// Replaces what plays and what is queued. An unknown name is logged as a fault and changes nothing.
    void SetAnimation(std::string_view name, bool isLoop);
    /// Starts at once when nothing plays any more; behind a loop, when its cycle ends.
    void AddAnimation(std::string_view name, bool isLoop);
    /// Empty when nothing has been set.
    const std::string& CurrentAnimation() const;
    /// Jumps to that many seconds into the current animation.
    void Seek(float seconds);

    std::vector<std::string> AnimationNames() const;
    /// In seconds; 0 for an unknown name.
    float AnimationLength(std::string_view name) const;

    /// Shows that picture of the slot until further notice, unless an animation keys the slot.
    void SetSlotPicture(std::string_view slot, std::string_view picture);
    /// What the slot shows now, such as "d2" or "none".
    std::string SlotPicture(std::string_view slot) const;
    bool HasBone(std::string_view name) const;
    std::vector<Ref<BoneFollower>> Followers() const;

    /// Another file's animation, made for the same rig, plays under `name` from now on.
    void ReplaceAnimation(std::string_view name, std::shared_ptr<const SkeletonData> from);
    /// Null when there is no such file.
    static std::shared_ptr<const SkeletonData> FindData(std::string_view skeleton);

    Rect LocalBounds() const override;
    void Submit(DrawList& list) const override;
    void ListPages(std::vector<std::shared_ptr<const Page>>& pages) const override;

protected:
    void OnCreate() override;

private:
    struct Entry;
    struct Playback;

    /// One slot's picture, ready to draw.
    struct Piece {
        const Sprite* picture = nullptr;
        Affine toSkeleton;
        float z = 0;
        Color tint;
    };

    const std::shared_ptr<const SkeletonData>& SourceOf(std::string_view animation) const;
    std::shared_ptr<Entry> MakeEntry(std::string_view name, bool isLoop) const;
    void Begin(const std::shared_ptr<Entry>& entry);
    void Animate();
    /// Plays for that long, but not past the end of a cycle. Returns the seconds that are left over.
    float PlayToCycleEnd(float seconds);

    SkeletonPose TrackPose() const;
    /// The track's pose with the clips that always play.
    SkeletonPose ShownPose() const;
    void PlaceFollowers() const;
    std::vector<Piece> Pieces() const;

    std::shared_ptr<const SkeletonData> _data;
    std::string _startAnimation;
    bool _startLoop = true;
    std::unique_ptr<Playback> _playback;
};

}  // namespace kibu
