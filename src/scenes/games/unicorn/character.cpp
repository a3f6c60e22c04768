/*
 * Turns taps into jumps, looks for a gap under the feet on each update, and collects diamonds on
 * contact. Jumps and falls are vertical tweens started through SetPos, and three flags decide what
 * may begin. `_isJump` stays up from take-off until a landing on solid rainbow; `_isFall` is not
 * lowered again, so a fall is final for this object.
 */
#include "scenes/games/unicorn/character.h"

#include <algorithm>

#include "framework/animation/animator_player.h"
#include "framework/animation/object_size.h"
#include "framework/flow/camera_controller.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/score_counter.h"
#include "platform/tween/tween.h"
#include "scenes/games/unicorn/diamonds.h"
#include "scenes/games/unicorn/rainbow.h"

namespace kibu {

static const ComponentType<Game6_Character> kCharacter{"Game6_Character"};

void Game6_Character::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectSize", _objectSize);
    f("_player", _player)("_layerRainbow", _layerRainbow)("_holeDetector", _holeDetector);
    f("_jumpHeight", _jumpHeight)("_jumpTime", _jumpTime);
}

void Game6_Character::Init() {
    _player->Init("");
    // The standing height, from which a jump's top is measured and to which it returns.
    _startPos = _transform->Position();
    TouchController::instance->AddEventReceiver(this);
}

void Game6_Character::StopListening() {
    if (TouchController::instance) {
        TouchController::instance->RemoveEventReceiver(this);
    }
}

void Game6_Character::OnTouchSimple_Down(Touches, int objectDownCount) {
    if (objectDownCount <= 0) {
        Jump();
    }
}

void Game6_Character::OnUpdate() {
    // CheckHole looks only at x, so without the `_isJump` test a leap over a gap would turn into a
    // fall in mid-air.
    if (!_isJump && !_isFall && CheckHole()) {
        Fall();
    }
}

bool Game6_Character::CheckHole() const {
    return std::ranges::any_of(_layerRainbow->HolesPos(), [this](Vec2 hole) {
        return std::ranges::all_of(_holeDetector, [hole](const auto& foot) {
            const float x = foot->Position().x;
            return hole.x <= x && x <= hole.y;
        });
    });
}

void Game6_Character::Jump() {
    if (_isTimeOut || _isJump || _isFall) {
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::Game6_Unicorn_Jump);
    _isJump = true;
    _player->Play({"Jump"});
    SetPos(_startPos.y + _jumpHeight, EaseType::easeOutSine, {this, &Game6_Character::OnJump_UpComplete});
}

// Each move lasts the same, whatever its distance: with a `_jumpTime` of 0.8, the rise, the
// descent and a fall take 0.4 seconds each.
void Game6_Character::SetPos(float y, EaseType easeType, Callback<> oncomplete, Callback<> onstart) {
    Tween::Value(Object(), _transform->Position().y, y, {this, &Game6_Character::OnJump_Update},
                 {.time = _jumpTime / 2,
                  .ease = easeType,
                  .onStart = std::move(onstart),
                  .onComplete = std::move(oncomplete)});
}

void Game6_Character::OnJump_Update(float val) { _transform->SetXY({_transform->Position().x, val}); }

void Game6_Character::OnJump_UpComplete() {
    SetPos(_startPos.y, EaseType::easeInSine, {this, &Game6_Character::OnJump_DownComplete});
}

void Game6_Character::OnJump_DownComplete() {
    // Tested before `_isJump` is lowered, so a landing over a gap goes straight into the fall and
    // no tap can start a jump in between.
    if (CheckHole()) {
        Fall();
    } else {
        _isJump = false;
    }
}

void Game6_Character::Fall() {
    AudioController::instance->PlaySound(SOUND_TYPE::Game6_Unicorn_Fall);
    _isFall = true;
    // Half the view and the whole body below y 0: a view 10 high and a body of 2 give -7.
    const float belowTheView = -CameraController::CameraSize().y / 2 - _objectSize->Size().y;
    SetPos(belowTheView, EaseType::linear, {this, &Game6_Character::OnFall_Complete},
           {this, &Game6_Character::OnFall_Start});
}

void Game6_Character::OnFall_Start() const {
    if (!_isTimeOut) {
        OnCharacter_FallStart();
    }
}

void Game6_Character::OnFall_Complete() const {
    if (!_isTimeOut) {
        OnCharacter_FallComplete();
    }
}

void Game6_Character::OnTriggerEnter(Collider& other) {
    // The collider's object carries only a link, which leads to the item itself.
    const auto link = other.Object().Get<Game6_PadialParalax_ItemDiamonds_Collider>();
    if (!link) {
        return;
    }
    if (link->_itemDiamonds->ItemType() == Game6_PadialParalax_ItemDiamonds::ITEM_TYPE::diamond) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game6_Collect_Diamand);
        UICounter_Score::instance->Add(1);
    }
    // Runs for both types. A bonus earns no point here; its time is added in SetCollect.
    link->_itemDiamonds->SetCollect();
}

// Only new jumps are refused. A jump or fall that is under way runs to its end, but the owner no
// longer hears of a fall.
void Game6_Character::SetTimeout() {
    constexpr float kLastGallop = 1;  // seconds, while the wheel coasts
    _isTimeOut = true;
    StopListening();
    StartRoutine(OnTimeout_Delay(kLastGallop));
}

Routine Game6_Character::OnTimeout_Delay(float delay) {
    co_await Seconds(delay);
    _player->_animator->SetEnabled(false);
}

}  // namespace kibu
