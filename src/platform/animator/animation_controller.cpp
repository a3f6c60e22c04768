/*
 * Turns named triggers into skeleton animations. SetTrigger only notes a name; the late update
 * takes it, starts the clip and applies the start offset. When the skeleton reports the end of a
 * clip that neither loops nor holds, the idle clip takes over. The skeleton is used mostly without
 * a null test, so CheckFields has to reject a controller that lacks one.
 */
#include "platform/animator/animation_controller.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"

namespace kibu {

static const ComponentType<AnimationController> kAnimationController{"AnimationController"};

namespace {

bool Lists(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::optional<AnimationClip> AnimationClip::Load(std::string_view path) {
    // "hero/body/run" splits into the data "hero/body" and the clip "run". Without a slash, npos +
    // 1 wraps to 0, so the name is the whole path, but no data is looked up and the result is
    // none.
    const std::size_t slash = path.rfind('/');
    const std::string name(path.substr(slash + 1));
    const auto data = slash == path.npos ? nullptr : SkeletonAnimation::FindData(path.substr(0, slash));
    const SkeletonData::Clip* clip = data ? data->FindAnimation(name) : nullptr;
    return clip ? std::optional(AnimationClip{name, clip->length, data}) : std::nullopt;
}

void AnimationController::Describe(Fields& f) {
    f.Own("skeleton", _skeleton)("idle", _idle)("loops", _loops)("holds", _holds);
    f("speed", _speed)("offsetParameter", _offsetParameter);
}

void AnimationController::CheckFields() const {
    if (!_skeleton) {
        throw ContentError("an animation controller needs a skeleton");
    }
    // Loops, holds and idle are checked together. Empty names pass, so a controller may do without
    // an idle clip.
    std::vector<std::string> named = _loops;
    named.insert(named.end(), _holds.begin(), _holds.end());
    named.push_back(_idle);
    for (const std::string& clip : named) {
        if (!clip.empty() && !Lists(_skeleton->AnimationNames(), clip)) {
            throw ContentError("the skeleton has no animation " + clip);
        }
    }
}

std::vector<AnimationController::Parameter> AnimationController::Parameters() const {
    std::vector<Parameter> parameters;
    for (const std::string& clip : _skeleton->AnimationNames()) {
        parameters.push_back({clip, ParameterType::trigger});
    }
    if (!_offsetParameter.empty()) {
        parameters.push_back({_offsetParameter, ParameterType::number});
    }
    return parameters;
}

std::vector<AnimationClip> AnimationController::Clips() const {
    std::vector<AnimationClip> clips;
    for (const std::string& name : _skeleton->AnimationNames()) {
        clips.push_back({name, _skeleton->AnimationLength(name), nullptr});
    }
    return clips;
}

// An unknown name leaves an earlier pending trigger in place.
void AnimationController::SetTrigger(std::string_view name) {
    if (Lists(_skeleton->AnimationNames(), name)) {
        _trigger = name;
    }
}

void AnimationController::ResetTrigger(std::string_view name) {
    if (_trigger == name) {
        _trigger.clear();
    }
}

void AnimationController::SetFloat(std::string_view name, float value) {
    // The first test keeps an empty name from matching when no offset parameter is configured.
    if (!name.empty() && name == _offsetParameter) {
        _offset = value;
    }
}

void AnimationController::Override(const AnimationClip& replacement) {
    _skeleton->ReplaceAnimation(replacement.name, replacement.source);
}

void AnimationController::OnCreate() {
    _skeleton->completed.Add({this, &AnimationController::OnClipComplete});
}

// A trigger set while disabled is still pending here, so it replaces the idle clip at the next
// late update.
void AnimationController::OnEnable() {
    _skeleton->timeScale = _speed;
    Play(_idle);
}

void AnimationController::OnDisable() {
    if (_skeleton) {
        _skeleton->timeScale = 0;
    }
}

void AnimationController::OnLateUpdate() {
    // Written every frame, which is how a new speed from SetSpeed reaches the skeleton.
    _skeleton->timeScale = _speed;
    // The exchange empties the trigger before the clip starts, so one trigger plays once.
    if (const std::string clip = std::exchange(_trigger, {}); !clip.empty()) {
        Play(clip);
        if (_offset != 0) {
            // An offset of 0.25 starts a 2-second clip at 0.5 seconds. The offset is kept for
            // later triggers until SetFloat changes it.
            _skeleton->Seek(_offset * _skeleton->AnimationLength(clip));
        }
    }
}

void AnimationController::OnClipComplete(const SkeletonEntry& entry) {
    if (!entry.isLoop && !Lists(_holds, entry.name)) {
        Play(_idle);
    }
}

void AnimationController::Play(const std::string& clip) {
    if (!clip.empty()) {
        // The idle clip loops even when "loops" does not list it.
        _skeleton->SetAnimation(clip, clip == _idle || Lists(_loops, clip));
    }
}

}  // namespace kibu
