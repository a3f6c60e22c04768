/*
 * Loads replacement clips for an animation controller and puts them in place of its own. Cache
 * starts a routine that looks up each clip in a list shared by all instances, loads what is
 * missing, and overrides the clips at the end. Once that is done, later calls only report back.
 */
#include "framework/animation/animator_cache.h"

#include <algorithm>

#include "platform/base/log.h"

namespace kibu {

static const ComponentType<Animator_Cache> kAnimatorCache{"Animator_Cache"};

void Animator_Cache::Cache(actionAnimCache onCacheComplete) {
    _onCacheComplete = std::move(onCacheComplete);
    if (_isCache) {
        OnCacheComplete();
    } else {
        Restart(_caching, CacheAnimationClips());
    }
}

std::optional<AnimationClip> Animator_Cache::GetAnimationClip(std::string_view path) {
    const auto found = std::ranges::find(*_cahcheStructs, path, &Animator_Cache_Struct::_path);
    return found == _cahcheStructs->end() ? std::nullopt : std::optional(found->_animationClip);
}

Routine Animator_Cache::CacheAnimationClips() {
    // With `_path` "Bunny", the clip "Hop" is sought as "Bunny/Hop".
    const std::string folder = _path.empty() || _path.ends_with('/') ? _path : _path + '/';
    const std::vector<AnimationClip> clips = _animator->Clips();
    std::vector<AnimationClip> replacements;
    for (const AnimationClip& clip : clips) {
        const std::string path = folder + clip.name;
        if (const auto cached = GetAnimationClip(path)) {
            replacements.push_back(*cached);
            continue;
        }
        // Only a clip that must be loaded costs a frame; cached ones are collected at once.
        co_await NextFrame();
        if (const auto loaded = AnimationClip::Load(path)) {
            _cahcheStructs->push_back({path, *loaded});
            replacements.push_back(*loaded);
        } else {
            // Nothing is stored for this path, so the next instance tries to load it again.
            Log::Error("AnimCacheError = " + path);
        }
    }
    for (const AnimationClip& replacement : replacements) {
        _animator->Override(replacement);
    }
    _isCache = true;
    OnCacheComplete();
}

}  // namespace kibu
