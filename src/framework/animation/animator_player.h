// Plays the clips of an animation controller one after another, from a queue of playlists.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/animator/animation_controller.h"

namespace kibu {

/// One playlist of clip names.
class Animator_Anim {
public:
    /// `pingpong` plays A B C C B A; `random` takes a new order for every pass.
    enum class LOOP_TYPE { none, loop, pingpong, random };
    enum class STACK_TYPE { forward, revert, random };
    using Names = std::vector<std::string>;

    explicit Animator_Anim(Names names) : _animsName(std::move(names)) {}
    Animator_Anim(LOOP_TYPE loopType, Names names) : _animsName(std::move(names)), _loopType(loopType) {}
    /// The delay, in seconds, comes before every name of the first pass.
    Animator_Anim(float startPlayDelay, Names names)
        : _animsName(std::move(names)), _startPlayDelay(startPlayDelay) {}

    void Add(const Names& names);
    /// The first occurrence of each.
    void Remove(const Names& names);

    void SetSpeed(float speed) { _speedRange = {speed, speed}; }
    void SetSpeedRange(Vec2 range) { _speedRange = range; }
    /// How far into a clip it starts, from 0 to 1. A true range serves the first name only.
    void SetCycleOffsetRange(Vec2 range) { _cycleOffsetRange = range; }
    void SetCycleOffsetRange(float from, float to) { _cycleOffsetRange = {from, to}; }

    float GetSpeed() const;
    float GetCycleOffset();
    float GetStartPlayDelay() const { return _genNumber <= 1 ? _startPlayDelay : 0; }

    void GenerateStack(STACK_TYPE type);
    /// Empty when the playlist is finished.
    std::string GetNext();
    const std::string& PlayAnimName() const { return _playAnimName; }

private:
    STACK_TYPE NextStackType() const;

    Names _animsName;
    float _startPlayDelay = 0;
    Vec2 _cycleOffsetRange{0, 0};
    Vec2 _speedRange{1, 1};
    LOOP_TYPE _loopType = LOOP_TYPE::none;
    Names _stackAnimsName;
    std::int64_t _genNumber = 0;  // passes built so far
    std::string _playAnimName;
};

///     _player->Play({"Jump", "Land"});
///     _player->Play(nullptr, {this, &Bunny::OnHopped}, {"Hop"});
///     _player->Play({Animator_Anim({"Wake"}), Animator_Anim(Animator_Player::LOOP_TYPE::loop, {"Idle"})});
class Animator_Player final : public Component {
public:
    using LOOP_TYPE = Animator_Anim::LOOP_TYPE;
    using Names = Animator_Anim::Names;
    using Playlists = std::initializer_list<Animator_Anim>;
    using actionAnimatorPlayer = Callback<>;

    /// By default this object's.
    Ref<AnimationController> _animator;

    void Describe(Fields& f) override;

    /// That clip plays before the queue, each time the player starts.
    void Init(std::string idleX) { _idleX = std::move(idleX); }

    // These replace what plays. The callbacks come as each name starts and ends; they stay until others are
    // given, and may themselves play or stop.
    void Play(Names names) { Play(LOOP_TYPE::none, std::move(names)); }
    void Play(actionAnimatorPlayer onPlayStart, actionAnimatorPlayer onPlayComplete, Names names);
    void Play(Playlists playlists);
    void Play(actionAnimatorPlayer onPlayStart, actionAnimatorPlayer onPlayComplete, Playlists playlists);
    void Play(LOOP_TYPE loopType, Names names);
    void PlayLoop(Names names) { Play(LOOP_TYPE::loop, std::move(names)); }
    void PlayRandom(Names names) { Play(LOOP_TYPE::random, std::move(names)); }

    /// Starts on the present queue.
    void Play();
    void AddAnim(Animator_Anim anim) { _animsStack.push_back(std::move(anim)); }
    /// Drops the queue; the clip on screen plays on, and its end is not reported.
    void Stop();

    /// Null when none plays.
    Animator_Anim* PlayAnim() { return _playAnim ? &*_playAnim : nullptr; }
    std::string PlayAnimName() const { return _playAnim ? _playAnim->PlayAnimName() : ""; }
    /// Seconds; 0 for an unknown clip.
    float GetAnimationLenght(std::string_view name) const;
    /// Whether the controller has any parameter of that type, whatever its name.
    bool CheckParams(std::string_view name, AnimationController::ParameterType type) const;

private:
    Routine OnAnimation(int run);
    std::string TakeNextName();
    void StartClip(const std::string& name, float speed, float offset);

    std::deque<Animator_Anim> _animsStack;
    std::optional<Animator_Anim> _playAnim;
    std::string _idleX;
    actionAnimatorPlayer _onPlayStart;
    actionAnimatorPlayer _onPlayComplete;
    RoutineHandle _playing;
    int _run = 0;  // tells a routine that its own callback has stopped or replaced it
};

}  // namespace kibu
