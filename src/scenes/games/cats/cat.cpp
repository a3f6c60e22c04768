/*
 * The cat moves through four states: hide, show_progress, show, hide_progress, and round again.
 * Show and Hide both start a tween through Move, and the tween's start and end advance the state.
 * The direction is not passed along; it follows from the state in which the slide starts. The
 * caller's callback runs when the slide is over, and touches count only in the show state between
 * two slides.
 */
#include "scenes/games/cats/cat.h"

#include <algorithm>

#include "framework/animation/animator_player.h"
#include "framework/sound/audio_controller.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"
#include "scenes/games/cats/point.h"

namespace kibu {

static const ComponentType<Game7_Cat> kCat{"Game7_Cat"};

namespace {

constexpr float kSlideSpeed = 1;  // units a second

}  // namespace

void Game7_Cat::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_player", _player)("_particleSystem", _particleSystem);
    f("_animatorSkins", _animatorSkins)("_colliders", _colliders);
}

void Game7_Cat::CheckFields() const {
    if (_animatorSkins.empty()) {
        throw ContentError("a cat needs at least one skin");
    }
}

void Game7_Cat::Show(Game7_Point& point, actionCat onActionComplete) {
    // True only before the first show; afterwards WearRandomSkin has given the player an animator.
    if (!_player->_animator) {
        _player->Init("");
    }
    // Must come before Play, so that the clip runs on the skin that is now visible.
    WearRandomSkin();
    _onActionComplete = std::move(onActionComplete);
    _point = &point;

    // The parent changes first, because the scale and position set next are local to the window.
    _transform->SetParent(point._transform);
    _transform->SetLocalScale({1, 1, 1});
    _transform->SetLocalPosition(point._pointFrom->LocalPosition());
    _player->Play({"Idle"});
    // The speed is fixed, so the distance sets the time: points 1.5 units apart take 1.5 seconds.
    Move(kSlideSpeed, point._pointTo->LocalPosition(), EaseType::easeOutSine);
}

// Needs an earlier Show, which sets the window to return to.
void Game7_Cat::Hide(actionCat onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    Move(kSlideSpeed, _point->_pointFrom->LocalPosition(), EaseType::easeInSine);
}

bool Game7_Cat::CheckTouch(Vec3 worldPos) {
    // One collider that contains the point is enough; with no colliders the cat can never be
    // caught.
    const auto isHit = [&](const Ref<Collider>& collider) { return collider->Bounds().Contains(worldPos); };
    if (_animState != ANIMATION_STATE::show || std::ranges::none_of(_colliders, isHit)) {
        return false;
    }
    _particleSystem->Play();
    _player->Play({"Tap"});
    return true;
}

void Game7_Cat::WearRandomSkin() {
    const Ref<AnimationController> chosen = Random::Pick(_animatorSkins);
    for (const Ref<AnimationController>& skin : _animatorSkins) {
        skin->Object().SetActive(skin == chosen);
    }
    _player->_animator = chosen;
}

void Game7_Cat::Move(float speed, Vec3 position, EaseType ease) {
    // One slide at a time: a second one's start and end would push the state out of step.
    Tween::Stop(Object());
    Tween::Move(Object(), Axes::Of(position), Space::local,
                {.speed = speed,
                 .ease = ease,
                 .onStart = {this, &Game7_Cat::OnMove_Start},
                 .onComplete = {this, &Game7_Cat::OnMove_Complete}});
}

void Game7_Cat::OnMove_Start() {
    // A slide that starts from hide is the way out; one from any other state is the way back in.
    if (_animState == ANIMATION_STATE::hide) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game7_Cat_Show);
        _animState = ANIMATION_STATE::show_progress;
    } else {
        _animState = ANIMATION_STATE::hide_progress;
    }
    _onActionStart.CallOnce();
}

void Game7_Cat::OnMove_Complete() {
    if (_animState == ANIMATION_STATE::show_progress) {
        _animState = ANIMATION_STATE::show;
    } else {
        // The animation runs on until the cat is fully inside, so it does not freeze in view.
        _player->Stop();
        _animState = ANIMATION_STATE::hide;
    }
    // The state is settled first, so the window's callback finds the cat already in show or hide.
    _onActionComplete.CallOnce();
}

}  // namespace kibu
