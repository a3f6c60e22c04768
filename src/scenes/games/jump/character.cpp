/*
 * A tap starts a jump: an animation plays while a tween lifts the climber, the camera and the
 * scenery together. The tween aims at the highest branch of either side; only when the animation
 * ends is the chosen side tested, and the climber lands there or drops to a lower branch. The
 * current jump count links these steps: Jump raises it, GetPosY lowers it to the level really
 * reached, and Land compares it with the best so far. Until Land, no new jump starts and
 * completion is held back.
 */
#include "scenes/games/jump/character.h"

#include <cmath>

#include "framework/flow/camera_controller.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/score_main.h"
#include "platform/tween/tween.h"
#include "scenes/games/jump/bg.h"
#include "scenes/games/jump/general.h"

namespace kibu {

static const ComponentType<Jump_Character> kCharacter{"Jump_Character"};

namespace {

// Seconds. The jump animations outlast the two together, and their end starts the landing.
constexpr float kCrouchTime = 4.0f / 60;
// With the crouch, the rise ends 48/60 = 0.8 seconds after the tap.
constexpr float kRiseTime = 44.0f / 60;

constexpr float kDropSpeed = 1;  // units a second
// The tween's last height may differ from the branch's by rounding; a gap this small counts as
// landed.
constexpr float kLandingTolerance = 0.0001f;

}  // namespace

void Jump_Character::Init(const Jump_General& general) {
    _bg = general._bg;
    _score = general._score;
    // The ground height, to which GetPosY falls back when it finds no branch.
    _startPos = _transform->Position();
    SubscribeToAnimations();
    TouchController::instance->AddEventReceiver(this);
}

void Jump_Character::OnDestroy() {
    // The controller may be gone already when the scene is torn down.
    if (TouchController::instance) {
        TouchController::instance->RemoveEventReceiver(this);
    }
}

void Jump_Character::OnTouchSimple_Down(Touches touches, int objectDownCount) {
    if (objectDownCount > 0 || _isComplete) {
        return;
    }
    const TouchStruct* track = TouchController::instance->GetSimpleTouchStruct(touches.front().fingerId);
    // The camera's x divides left from right, and the finger counts where it first came down, not
    // where it has moved since.
    const float middle = CameraController::instance->MainTransform()->Position().x;
    Jump(track->touchDownPositionStruct.worldPos.x < middle ? Jump_Side::kLeft : Jump_Side::kRight);
}

std::string Jump_Character::GetAnim_Jump(int direction) const {
    const std::string side = GetDirection_String(direction);
    // From the left side, a jump left plays "jump_left" and a jump right "left_to_right".
    // _posDirection must therefore still hold the old side.
    return direction == _posDirection ? "jump_" + side : GetDirection_String(_posDirection) + "_to_" + side;
}

// Also leaves the branch it found in _brunchToJump, or none at the ground, for Land to collect
// from. Level 1 is index 0: with, say, 3 levels to a tree, a count of 5 gives index 4, which is
// tree 1, level 1.
float Jump_Character::GetPosY(int direction) {
    constexpr int kLevels = Jump_ParalaxItem_Tree::kLevels;
    for (; _jumpCountCur > 0; --_jumpCountCur) {
        const int below = _jumpCountCur - 1;
        _brunchToJump = _bg->GetBrunch(below / kLevels, below % kLevels, direction);
        if (_brunchToJump) {
            return _brunchToJump->_transform->Position().y;
        }
    }
    return _startPos.y;
}

void Jump_Character::Jump(int posDirection) {
    if (_isJump) {
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_jump_jump);
    _isJump = true;
    ++_jumpCountCur;
    _skeletonAnimation->SetAnimation(GetAnim_Jump(posDirection), false);
    _posDirection = posDirection;
    // Aiming at either side lifts the climber to the branch's height even if it is on the wrong
    // side; the miss shows only at the end.
    Tween::Value(Object(), _transform->Position().y, GetPosY(Jump_Side::kEither),
                 {this, &Jump_Character::OnJump_Update},
                 {.time = kRiseTime, .delay = kCrouchTime, .ease = EaseType::easeOutSine});
}

void Jump_Character::OnJump_Update(float y) {
    const Vec2 from = _transform->Position();
    const Vec2 shift{0, y - from.y};
    // Takes the step since the last update, not the total: from 2.0 to 2.3, scenery, climber and
    // camera all get 0.3.
    _bg->SetDistance(shift.y);
    _transform->SetXY({from.x, y});
    const Ref<SceneObject> camera = CameraController::instance->MainTransform();
    camera->SetXY(Vec2(camera->Position()) + shift);
}

void Jump_Character::OnAnimationComplete(const SkeletonEntry& entry) {
    // Looped animations, such as idle and the drop, must not end a jump, nor must one with another
    // queued behind it.
    if (!entry.hasNext && !entry.isLoop) {
        OnJump_Complete();
    }
}

// Runs when the jump animation ends, and again after a drop. The second time the heights agree, so
// it lands.
void Jump_Character::OnJump_Complete() {
    Tween::Stop(Object());
    const float y = GetPosY(_posDirection);
    if (std::abs(y - _transform->Position().y) > kLandingTolerance) {
        Drop(y);
    } else {
        // Closes the last tiny gap through the same path, so the camera and scenery do not drift
        // from the climber.
        OnJump_Update(y);
        Land();
    }
}

void Jump_Character::Drop(float y) {
    _skeletonAnimation->SetAnimation(GetAnim_End(_posDirection), true);
    Tween::Value(Object(), _transform->Position().y, y, {this, &Jump_Character::OnJump_Update},
                 {.speed = kDropSpeed,
                  .ease = EaseType::easeInSine,
                  .onComplete = {this, &Jump_Character::OnJump_Complete}});
}

void Jump_Character::Land() {
    _isJump = false;
    int points = _brunchToJump ? _brunchToJump->Collect() : 0;
    _skeletonAnimation->SetAnimation(GetAnim_Idle(_posDirection), true);
    // Only a new best height earns the extra point. With a best of 3, landing on level 4 where the
    // branch gives 5 makes 6; falling back to level 3 adds none.
    if (_jumpCountCur > _jumpCountMax) {
        _jumpCountMax = _jumpCountCur;
        ++points;
    }
    if (points > 0) {
        _score->Change(Score_Main::kScore, points, true);
    }
    // The time ran out during this jump, and SetComplete left the report to the landing. It
    // follows the score change, so the last points are in the result.
    if (_isComplete) {
        OnCharacter_LevelComplete();
    }
}

void Jump_Character::SetComplete() {
    _isComplete = true;
    if (!_isJump) {
        OnCharacter_LevelComplete();
    }
}

}  // namespace kibu
