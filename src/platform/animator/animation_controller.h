// Plays named clips on triggers. The clips are the animations of a skeleton.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class SkeletonAnimation;
struct SkeletonData;
struct SkeletonEntry;

struct AnimationClip {
    std::string name;
    /// In seconds.
    float length = 0;
    /// Set for a clip that was loaded from the assets.
    std::shared_ptr<const SkeletonData> source;

    /// "folder/file/clip" is the animation "clip" of "folder/file.skeleton.json". None when there is none.
    static std::optional<AnimationClip> Load(std::string_view path);
};

/// Each clip has a trigger of its name. The idle clip plays at first and whenever a one-shot clip has ended.
/// Disabling the controller freezes the pose.
class AnimationController final : public Component {
public:
    enum class ParameterType { number, integer, flag, trigger };

    struct Parameter {
        std::string name;
        ParameterType type;
    };

    /// "skeleton" (by default its own object's), "idle", "loops" (clips that repeat until the next trigger),
    /// "holds" (clips that stay on their last frame), "speed", and "offsetParameter": the number parameter
    /// that says how far into a clip, from 0 to 1, a trigger starts it.
    void Describe(Fields& f) override;
    void CheckFields() const override;

    std::vector<Parameter> Parameters() const;
    std::vector<AnimationClip> Clips() const;

    /// The clip starts late in this frame, or when the object is next active. Of several triggers in one
    /// frame the last holds. Unknown names are harmless.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// `replacement` plays in place of the clip of its name.
    void Override(const AnimationClip& replacement);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnClipComplete(const SkeletonEntry& entry);
    void Play(const std::string& clip);

    Ref<SkeletonAnimation> _skeleton;
    std::string _idle;
    std::vector<std::string> _loops;
    std::vector<std::string> _holds;
    std::string _offsetParameter;
    float _speed = 1;

    float _offset = 0;
    std::string _trigger;
};

}  // namespace kibu
