// Swaps every clip of an animation controller for its namesake in another file of animations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animator/animation_controller.h"

namespace kibu {

struct Animator_Cache_Struct {
    std::string _path;
    AnimationClip _animationClip;
};

class Animator_Cache final : public Component {
public:
    using actionAnimCache = Callback<>;

    /// The skeleton file with the replacements, without its ending.
    std::string _path;

    void Describe(Fields& f) override { f("_path", _path).Own("_animator", _animator); }

    void Init(Ref<AnimationController> animator) { _animator = animator; }
    /// Loads one clip a frame and then swaps them all. A clip without a replacement stays.
    void Cache(actionAnimCache onCacheComplete);
    bool IsCache() const { return _isCache; }
    void OnCacheComplete() const { _onCacheComplete(); }

    /// A clip that any instance has loaded from that path.
    static std::optional<AnimationClip> GetAnimationClip(std::string_view path);

private:
    Routine CacheAnimationClips();

    static inline EngineStatic<std::vector<Animator_Cache_Struct>> _cahcheStructs;

    actionAnimCache _onCacheComplete;
    Ref<AnimationController> _animator;
    bool _isCache = false;
    RoutineHandle _caching;
};

}  // namespace kibu
