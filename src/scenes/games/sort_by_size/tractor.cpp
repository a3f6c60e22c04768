/*
 * Couples the parts into one train, moves it as a whole and answers which trailer a copy is over.
 * `Show` and `Hide` share one path: the start of the drive sets the parts moving, each animation
 * step passes them the distance covered, and the end halts them and calls the stored callback
 * once. Both record the position beforehand, since the distance is measured from `_prevPosX`.
 * `Init` comes first, because it lays out the parts and hooks up the animation.
 */
#include "scenes/games/sort_by_size/tractor.h"

#include <algorithm>
#include <iterator>

#include "framework/animation/object_animation.h"
#include "framework/animation/object_animator.h"
#include "framework/animation/object_position.h"
#include "framework/animation/object_size.h"
#include "framework/sound/audio_controller.h"
#include "platform/base/log.h"
#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<Game3_Tractor> kTractor{"Game3_Tractor"};

namespace {

/// Neighbours overlap by this much, so that their hitches meet.
constexpr float kOverlap = 0.025f;
constexpr float kDepthStep = 0.1f;
/// Seconds in which the motor's sound swells and dies.
constexpr float kMotorFade = 0.5f;

}  // namespace

void Game3_Tractor::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectAnimation", _objectAnimation).Own("_objectSize", _objectSize);
    f("_trailers", _trailers);
}

void Game3_Tractor::CheckFields() const {
    if (_trailers.empty()) {
        throw ContentError("_trailers must begin with the head");
    }
}

void Game3_Tractor::Init() {
    // Coupling comes before the animation's own `Init`, so the train's size already includes the
    // sprites of its parts by then.
    Couple();
    _objectAnimation->GetEngine<ObjectAnimation_EnginePosition>()->OnAnimationEngine_Update = {
        this, &Game3_Tractor::OnAnimationEngine_Update};
    _objectAnimation->Init();
}

void Game3_Tractor::Couple() {
    // Skipping the first entry relies on `CheckFields`, which refuses an empty list. The head
    // stays out of the shuffle and is added last, which puts it at the right, the end that leads
    // the drive.
    std::vector parts(std::next(_trailers.begin()), _trailers.end());
    Random::Shuffle(parts);
    parts.push_back(_trailers.front());

    float cursor = 0;
    // Depth grows from left to right: four parts get 0.4, 0.5, 0.6 and 0.7.
    float z = kDepthStep * static_cast<float>(parts.size());
    for (const auto& part : parts) {
        part->Init();
        ObjectSize& size = *part->_objectSize;
        // `cursor` is the left edge of the next part. A part 2 units wide with its origin in the
        // middle gives 1 and -1: it is placed at `cursor` + 1, and `cursor` moves on by 1 + 1 -
        // 0.025 = 1.975.
        const float fromLeft = size.GetLocalDistance(-1, 0).x;
        const float fromRight = size.GetLocalDistance(1, 0).x;  // negative
        part->_transform->SetLocalPosition({cursor + fromLeft, 0, z});
        std::ranges::copy(size._spritesRender, std::back_inserter(_objectSize->_spritesRender));
        z += kDepthStep;
        cursor += fromLeft - fromRight - kOverlap;
    }
}

void Game3_Tractor::Show(actionTractor onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    _prevPosX = _transform->Position().x;
    _objectAnimation->Show({this, &Game3_Tractor::OnDrive_Start}, {this, &Game3_Tractor::OnShow_Complete});
}

void Game3_Tractor::Hide(actionTractor onActionComplete) {
    ObjectPosition& position = *_objectAnimation->_objectPosition;
    position._hideMarginType = ObjectPosition::MARGIN_TYPE::Right;
    // The hidden position has to be worked out again after the margin changes, or the train would
    // not leave by the right.
    position.CalculateHidePos();
    _onActionComplete = std::move(onActionComplete);
    _prevPosX = _transform->Position().x;
    _objectAnimation->Hide({this, &Game3_Tractor::OnDrive_Start}, {this, &Game3_Tractor::OnHide_Complete});
}

void Game3_Tractor::OnDrive_Start(ObjectAnimation&) {
    AudioController::instance->PlaySoundLoop(SOUND_TYPE::Game3_TractorMove, kMotorFade);
    for (const auto& part : _trailers) {
        part->Move();
    }
    _onActionStart.CallOnce();
}

void Game3_Tractor::OnAnimationEngine_Update() {
    const float x = _transform->Position().x;
    // The exchange stores the new position and yields the old one: from 3.0 to 3.2 the parts are
    // told 0.2. The sign is dropped, so the distance is the same in either direction.
    const float distance = std::abs(std::exchange(_prevPosX, x) - x);
    for (const auto& part : _trailers) {
        part->OnMove_Update(distance);
    }
}

void Game3_Tractor::OnShow_Complete(ObjectAnimation&) {
    // On arrival the motor is cut without a fade, as the stopping sound takes over; on departure
    // it dies away over half a second.
    AudioController::instance->StopSound(SOUND_TYPE::Game3_TractorMove, 0);
    AudioController::instance->PlaySound(SOUND_TYPE::Game3_TractorStop);
    Halt();
}

void Game3_Tractor::OnHide_Complete(ObjectAnimation&) {
    AudioController::instance->StopSound(SOUND_TYPE::Game3_TractorMove, kMotorFade);
    Halt();
}

void Game3_Tractor::Halt() {
    for (const auto& part : _trailers) {
        part->Stop();
    }
    // The parts are at rest before the callback runs, so it may start something new.
    _onActionComplete.CallOnce();
}

void Game3_Tractor::Select(const Ref<Game3_TailerMain>& trailer) {
    for (const auto& part : _trailers) {
        // An absent trailer equals none of the parts, so passing null ends the pulse everywhere.
        part->Select(part == trailer);
    }
}

Ref<Game3_TailerMain> Game3_Tractor::GetIntesectTrailer(const Game3_Object& obj) const {
    const auto found =
        std::ranges::find_if(_trailers, [&](const auto& part) { return part->CheckIntersect(obj); });
    return found != _trailers.end() ? *found : nullptr;
}

Ref<Game3_TailerMain> Game3_Tractor::GetObjectTrailer(const Game3_Object& obj) const {
    const auto found = std::ranges::find_if(
        _trailers, [&](const auto& part) { return static_cast<bool>(part->GetAnimPath(obj)); });
    return found != _trailers.end() ? *found : nullptr;
}

}  // namespace kibu
