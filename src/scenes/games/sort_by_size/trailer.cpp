/*
 * Gives the parts of the train their motion and their drop tests. The base turns the distance
 * driven into shaking and handles the pulse; the head adds blinking and puffs through the virtual
 * hooks, and the tail asks its area whether a copy is over it. The area's path doubles as the
 * answer: null means that the position lies outside.
 */
#include "scenes/games/sort_by_size/trailer.h"

#include <cmath>

#include "framework/animation/jelly.h"
#include "framework/animation/object_animator.h"
#include "framework/animation/object_size.h"
#include "framework/animation/shake.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "scenes/games/sort_by_size/object.h"

namespace kibu {

static const ComponentType<Game3_TailerHead> kHead{"Game3_TailerHead"};
static const ComponentType<Game3_TailerArea> kArea{"Game3_TailerArea"};
static const ComponentType<Game3_TailerTail> kTail{"Game3_TailerTail"};

void Game3_TailerMain::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectSize", _objectSize);
    f("_shakeScale", _shakeScale)("_shakers", _shakers);
}

void Game3_TailerMain::Stop() {
    constexpr float kStopSpeed = 1;
    for (const auto& shaker : _shakers) {
        // Rotation shakers are left out, because stopping them would turn the wheels back.
        if (!shaker.As<Shake_Rotation>()) {
            shaker->Stop(kStopSpeed);
        }
    }
    Stop_Virtual();
}

void Game3_TailerMain::OnMove_Update(float distance) {
    for (const auto& shaker : _shakers) {
        // Whole turns are dropped once the progress passes 1. With `_time` 2, a progress of 0.9
        // and a distance of 0.5 give 1.15, which becomes 0.15; exactly 1 stays 1.
        const float progress = shaker->ShakeProgress() + distance / shaker->_time;
        shaker->UpdateManual(progress > 1 ? progress - (std::ceil(progress) - 1) : progress);
    }
}

void Game3_TailerMain::Select(bool flag) {
    constexpr float kStopSpeed = 2;
    if (!_shakeScale) {
        return;
    }
    if (flag) {
        _shakeScale->Play();
    } else {
        _shakeScale->Stop(kStopSpeed);
    }
}

void Game3_TailerHead::Describe(Fields& f) {
    Game3_TailerMain::Describe(f);
    f("_eyesSR", _eyesSR)("_particleSystem", _particleSystem);
}

void Game3_TailerHead::Stop_Virtual() { _particleSystem->isEmitting = false; }

void Game3_TailerHead::Play_Virtual() { _particleSystem->isEmitting = true; }

Routine Game3_TailerHead::OnEyes_Update() {
    constexpr Vec2 kOpenTime{2, 5};
    constexpr float kShutTime = 0.15f;
    // The wait is drawn anew for each blink, between 2 and 5 seconds, so the blinks keep no fixed
    // beat.
    while (true) {
        co_await Seconds(Random::Float(kOpenTime));
        _eyesSR->SetEnabled(false);
        co_await Seconds(kShutTime);
        _eyesSR->SetEnabled(true);
    }
}

void Game3_TailerArea::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_colliderArea", _colliderArea).Own("_path", _path);
}

Ref<ObjectAnimator_Path> Game3_TailerArea::GetPath(Vec2 pos) const {
    return _colliderArea->Bounds().Contains(pos) ? _path : nullptr;
}

void Game3_TailerTail::Describe(Fields& f) {
    Game3_TailerMain::Describe(f);
    f("_trailerSize", _trailerSize)("_area", _area)("_jelly", _jelly)("_particleSystem", _particleSystem);
}

void Game3_TailerTail::PlayJelly() {
    _particleSystem->Play();
    _jelly->Play();
}

bool Game3_TailerTail::CheckSize(const Game3_Object& obj) const { return obj.Size() == _trailerSize; }

bool Game3_TailerTail::CheckIntersect(const Game3_Object& obj) const {
    // Size is ignored on purpose here: the field needs to know of a copy over the wrong trailer
    // for its pulse and its sound.
    return static_cast<bool>(_area->GetPath(obj.Position()));
}

Ref<ObjectAnimator_Path> Game3_TailerTail::GetAnimPath(const Game3_Object& obj) const {
    // The size is tested before the place, so a copy of the wrong size gets null even when it is
    // right over the area.
    return _area && CheckSize(obj) ? _area->GetPath(obj.Position()) : nullptr;
}

}  // namespace kibu
