/*
 * Runs a single coroutine that puts one picture after another on the renderer and waits between
 * them. The picture index and the state live in the object, not in the routine, so the routine can
 * be ended and begun again without losing its place. Play and Resume both begin it afresh; they
 * differ in whether _curImg went back to 0 first.
 */
#include "framework/animation/sprite_animation.h"

#include "platform/base/log.h"

namespace kibu {

static const ComponentType<SpriteAnimation> kSpriteAnimation{"SpriteAnimation"};

void SpriteAnimation::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer)("_fps", _fps)("_sprites", _sprites);
    f("_loopType", _loopType)("_completeAction", _completeAction)("_isPlayFromAwake", _isPlayFromAwake);
}

void SpriteAnimation::CheckFields() const {
    if (!_spriteRenderer || _sprites.empty() || _fps <= 0) {
        throw ContentError("a flipbook needs a _spriteRenderer, _sprites and an _fps above 0");
    }
}

void SpriteAnimation::OnCreate() {
    if (_isPlayFromAwake) {
        Play();
    }
}

void SpriteAnimation::OnEnable() {
    // A routine that is already running is left alone: restarting it would advance _curImg at once
    // and cut the showing picture short.
    if (_animationState == ANIMATION_STATE::play && !_stepping.IsRunning()) {
        Restart(_stepping, OnAnimation_Update());
    }
}

void SpriteAnimation::Play() {
    _curImg = 0;
    _animationState = ANIMATION_STATE::play;
    Restart(_stepping, OnAnimation_Update());
}

void SpriteAnimation::Play(actionSpriteAnimation onCompleteAction) {
    _onCompleteAction = std::move(onCompleteAction);
    Play();
}

bool SpriteAnimation::Stop() {
    _curImg = 0;
    _stepping.Stop();
    // The old state decides the result, so a second Stop in a row returns false.
    return std::exchange(_animationState, ANIMATION_STATE::stop) != ANIMATION_STATE::stop;
}

bool SpriteAnimation::Pause() {
    // _curImg stays, so Resume goes on with the picture after the one showing.
    _stepping.Stop();
    return std::exchange(_animationState, ANIMATION_STATE::pause) != ANIMATION_STATE::pause;
}

bool SpriteAnimation::Resume() {
    if (_animationState != ANIMATION_STATE::pause) {
        return false;
    }
    _animationState = ANIMATION_STATE::play;
    Restart(_stepping, OnAnimation_Update());
    return true;
}

Routine SpriteAnimation::OnAnimation_Update() {
    _spriteRenderer->SetEnabled(true);
    while (true) {
        // The index moves before it is shown. With three pictures and a start at 0, the run shows
        // 1 and 2, then reaches 3 and wraps to 0: a loop shows 0 next, while a single run ends
        // with picture 2 still on the renderer.
        if (++_curImg >= _sprites.size()) {
            _curImg = 0;
            if (_loopType == LOOP_TYPE::none) {
                break;
            }
        }
        _spriteRenderer->sprite = _sprites.at(_curImg);
        // At 12 fps each picture stays about 0.083 seconds.
        co_await Seconds(1 / _fps);
    }
    if (_completeAction == COMPLETE_ACTION::sprite_enable) {
        _spriteRenderer->SetEnabled(false);
    }
    _onCompleteAction.CallOnce();
}

}  // namespace kibu
