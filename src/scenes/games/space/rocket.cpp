/*
 * Moves the rocket with one finger, and turns its contacts into points, time or a stall. The end
 * of the entrance starts the flying sound, joins the touch hub and tells the owner; SetTimeOut
 * ends the sound, leaves the hub and plays the exit. In between, a touch claims the steering, and
 * the rocket shifts with that finger until it lifts or another takes over.
 */
#include "scenes/games/space/rocket.h"

#include <algorithm>

#include "framework/animation/object_animation.h"
#include "framework/animation/object_position.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/score_counter.h"
#include "framework/widgets/timer.h"
#include "scenes/games/space/items.h"
#include "scenes/games/space/rocket_fire.h"

namespace kibu {

static const ComponentType<Game8_Rocket> kRocket{"Game8_Rocket"};

namespace {

/// How far it goes above and below the middle of the view.
constexpr float kReach = 0.5f;

}  // namespace

void Game8_Rocket::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_collider2D", _collider2D).Own("_objectAnimation", _objectAnimation);
    f("_fire", _fire);
}

void Game8_Rocket::Init() {
    _fire->Init();
    _objectAnimation->Init();
}

void Game8_Rocket::Show() {
    AudioController::instance->PlaySound(SOUND_TYPE::Game8_Rocket_Show);
    _objectAnimation->Show({this, &Game8_Rocket::OnShow_Complete});
}

void Game8_Rocket::OnShow_Complete(ObjectAnimation&) {
    AudioController::instance->PlaySoundLoop(SOUND_TYPE::Game8_Rocket_Fly, 0);
    TouchController::instance->AddEventReceiver(this);
    OnRocket_ShowComplete();
}

void Game8_Rocket::SetTimeOut() {
    AudioController::instance->StopSound(SOUND_TYPE::Game8_Rocket_Fly, 0);
    AudioController::instance->PlaySound(SOUND_TYPE::Game8_Rocket_Hide);
    LeaveTouchHub();
    _collider2D->SetEnabled(false);
    ObjectPosition& places = *_objectAnimation->_objectPosition;
    // The entrance came from the left. The margin has to change, and the place be worked out anew,
    // before Hide, or the rocket would leave by the side it came from.
    places._hideMarginType = ObjectPosition::MARGIN_TYPE::Right;
    places.CalculateHidePos();
    _objectAnimation->Hide({this, &Game8_Rocket::OnHide_Complete});
}

// Called by SetTimeOut and again by OnDestroy, when the hub may already be gone.
void Game8_Rocket::LeaveTouchHub() {
    if (TouchController::instance) {
        TouchController::instance->RemoveEventReceiver(this);
    }
}

// The first test turns away `kNoFinger`, so with no finger claimed the search is skipped.
bool Game8_Rocket::CheckFingerId(int fid, Touches touches) {
    return fid >= 0 && std::ranges::find(touches, fid, &TouchSample::fingerId) != touches.end();
}

// Needs at least one touch. A newer finger takes the steering from an older one, whose lifting
// then changes nothing, because OnTouchSimple_Up looks for the claimed id.
void Game8_Rocket::OnTouchSimple_Down(Touches touches, int objectDownCount) {
    if (objectDownCount == 0) {
        _touchFingerId = touches.front().fingerId;
    }
}

void Game8_Rocket::OnTouchSimple_Up(Touches touches, int, int) {
    if (CheckFingerId(_touchFingerId, touches)) {
        _touchFingerId = kNoFinger;
    }
}

void Game8_Rocket::OnTouchSimple_DownUpdate(Touches touches, int, int,
                                            EVENT_SENDING_POSITION evendSendingPosition) {
    // The hub reports each movement twice; following both would carry the rocket twice as far as the finger.
    if (evendSendingPosition != EVENT_SENDING_POSITION::update_start ||
        !CheckFingerId(_touchFingerId, touches)) {
        return;
    }
    const float shift = TouchController::instance->GetSimpleTouchStruct(_touchFingerId)->Shift().worldPos.y;
    const Vec3 position = _transform->Position();
    // The movement is added to the present height, so the rocket does not leap to the finger. What
    // the clamp cuts off is lost: from 0.4, a shift of 0.3 gives 0.5, and a shift of -0.3 then
    // gives 0.2.
    _transform->SetXY({position.x, std::clamp(position.y + shift, -kReach, kReach)});
}

void Game8_Rocket::OnTriggerEnter(Collider& other) {
    const Ref<Game8_Item> item = other.Object().Get<Game8_Item>();
    if (!item || item->IsCollected()) {
        return;
    }
    // This comes before the rewards, so that a further contact with the item is turned away above.
    item->SetCollect();
    if (item->ItemType() == Game8_Item::ITEM_TYPE::asteroid) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game8_Collect_Asteroid);
        OnRocket_AsteroidCollision();
        return;
    }
    // A gift adds to the timer and then goes on to earn the same point and sound as a star.
    if (item->ItemType() == Game8_Item::ITEM_TYPE::bonus) {
        UICounter_Timer::instance->Add(item->_transform->Position(), nullptr);
    }
    UICounter_Score::instance->Add(1);
    AudioController::instance->PlaySound(SOUND_TYPE::Game8_Collect_Star);
}

}  // namespace kibu
