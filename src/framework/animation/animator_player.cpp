/*
 * Plays names from a queue of playlists by setting triggers on an animation controller and waiting
 * out each clip's length. Play fills the queue and starts the routine OnAnimation, which takes a
 * name through TakeNextName, starts it with StartClip, and reports its start and end.
 * Animator_Anim hands out the names of one playlist from a working copy that it builds for each
 * pass. `_run` changes with every Play and Stop, and a routine whose number is no longer current
 * ends.
 */
#include "framework/animation/animator_player.h"

#include <algorithm>

#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<Animator_Player> kAnimatorPlayer{"Animator_Player"};

// Add and Remove change the list from which passes are built; a pass already under way plays as it
// was.
void Animator_Anim::Add(const Names& names) {
    _animsName.insert(_animsName.end(), names.begin(), names.end());
}

void Animator_Anim::Remove(const Names& names) {
    for (const std::string& name : names) {
        if (const auto found = std::ranges::find(_animsName, name); found != _animsName.end()) {
            _animsName.erase(found);
        }
    }
}

float Animator_Anim::GetSpeed() const {
    return _speedRange.x == _speedRange.y ? _speedRange.x : Random::Float(_speedRange);
}

float Animator_Anim::GetCycleOffset() {
    // Equal ends are a fixed offset, which stays for every name.
    if (_cycleOffsetRange.x == _cycleOffsetRange.y) {
        return _cycleOffsetRange.x;
    }
    // The range is set to 0 as it is used, so later names start at their beginning.
    return Random::Float(std::exchange(_cycleOffsetRange, {0, 0}));
}

void Animator_Anim::GenerateStack(STACK_TYPE type) {
    _stackAnimsName = _animsName;
    if (type == STACK_TYPE::random) {
        Random::Shuffle(_stackAnimsName);
    } else if (type == STACK_TYPE::revert) {
        std::ranges::reverse(_stackAnimsName);
    }
    ++_genNumber;
}

Animator_Anim::STACK_TYPE Animator_Anim::NextStackType() const {
    if (_loopType == LOOP_TYPE::random) {
        return STACK_TYPE::random;
    }
    // Pass 0 runs forward, 1 backward and 2 forward again, so the name at each turn plays twice in
    // a row.
    return _loopType == LOOP_TYPE::pingpong && _genNumber % 2 != 0 ? STACK_TYPE::revert : STACK_TYPE::forward;
}

std::string Animator_Anim::GetNext() {
    // Without looping only the first pass is built. A playlist without names stays empty even when
    // it loops, and so ends instead of running forever.
    if (_stackAnimsName.empty() && (_genNumber == 0 || _loopType != LOOP_TYPE::none)) {
        GenerateStack(NextStackType());
    }
    if (_stackAnimsName.empty()) {
        return "";
    }
    _playAnimName = std::move(_stackAnimsName.front());
    _stackAnimsName.erase(_stackAnimsName.begin());
    return _playAnimName;
}

void Animator_Player::Describe(Fields& f) { f.Own("_animator", _animator)("_idleX", _idleX); }

void Animator_Player::Play(actionAnimatorPlayer onPlayStart, actionAnimatorPlayer onPlayComplete,
                           Names names) {
    Play(std::move(onPlayStart), std::move(onPlayComplete), {Animator_Anim(std::move(names))});
}

void Animator_Player::Play(actionAnimatorPlayer onPlayStart, actionAnimatorPlayer onPlayComplete,
                           Playlists playlists) {
    _onPlayStart = std::move(onPlayStart);
    _onPlayComplete = std::move(onPlayComplete);
    Play(playlists);
}

void Animator_Player::Play(LOOP_TYPE loopType, Names names) {
    Play({Animator_Anim(loopType, std::move(names))});
}

void Animator_Player::Play(Playlists playlists) {
    // Stop empties the queue, so it has to come before the new playlists go in.
    Stop();
    _animsStack = playlists;
    Play();
}

void Animator_Player::Play() { Restart(_playing, OnAnimation(++_run)); }

void Animator_Player::Stop() {
    // A trigger that no transition has used yet could otherwise start an old clip later.
    for (const AnimationController::Parameter& parameter : _animator->Parameters()) {
        if (parameter.type == AnimationController::ParameterType::trigger) {
            _animator->ResetTrigger(parameter.name);
        }
    }
    ++_run;
    _playing.Stop();
    _animsStack.clear();
    _playAnim.reset();
}

float Animator_Player::GetAnimationLenght(std::string_view name) const {
    const std::vector<AnimationClip> clips = _animator->Clips();
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? 0 : found->length;
}

bool Animator_Player::CheckParams(std::string_view, AnimationController::ParameterType type) const {
    return std::ranges::count(_animator->Parameters(), type, &AnimationController::Parameter::type) > 0;
}

Routine Animator_Player::OnAnimation(int run) {
    if (!_idleX.empty()) {
        _animator->SetTrigger(_idleX);
        co_await Seconds(GetAnimationLenght(_idleX));
        _animator->ResetTrigger(_idleX);
    }
    // Play() without a Stop drops the playlist that was under way and goes on with the next in the
    // queue.
    _playAnim.reset();
    while (run == _run) {
        const std::string name = TakeNextName();
        if (name.empty()) {
            co_return;
        }
        // All three are read before `_onPlayStart`, which may stop the player and so clear
        // `_playAnim`. The offset is asked for once a name, since asking uses up its range.
        const float delay = _playAnim->GetStartPlayDelay();
        const float offset = _playAnim->GetCycleOffset();
        const float speed = _playAnim->GetSpeed();
        if (delay > 0) {
            co_await Seconds(delay);
        }
        _onPlayStart();
        if (run != _run) {
            co_return;
        }
        StartClip(name, speed, offset);
        // A clip of 2 seconds from offset 0.25 at speed 1.5 takes 2 * 0.75 / 1.5 = 1 second. The
        // check on the speed keeps 0 out of the division.
        co_await Seconds(speed > 0 ? GetAnimationLenght(name) * (1 - offset) / speed : 0);
        _onPlayComplete();
    }
}

/// Empty when the whole queue is finished.
std::string Animator_Player::TakeNextName() {
    std::string name = _playAnim ? _playAnim->GetNext() : "";
    // Playlists without names are skipped here. One that loops does not run out while it has
    // names, so those queued behind it wait.
    while (name.empty() && !_animsStack.empty()) {
        _playAnim = std::move(_animsStack.front());
        _animsStack.pop_front();
        name = _playAnim->GetNext();
    }
    if (name.empty()) {
        // From here on PlayAnim() gives null, which tells callers that the queue is done.
        _playAnim.reset();
    }
    return name;
}

void Animator_Player::StartClip(const std::string& name, float speed, float offset) {
    constexpr std::string_view kCycleOffset = "CycleOffset";
    _animator->SetSpeed(speed);
    if (CheckParams(kCycleOffset, AnimationController::ParameterType::number)) {
        _animator->SetFloat(kCycleOffset, offset);
    }
    if (CheckParams(name, AnimationController::ParameterType::trigger)) {
        _animator->SetTrigger(name);
    }
}

}  // namespace kibu
