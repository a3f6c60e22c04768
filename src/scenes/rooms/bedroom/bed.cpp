/*
 * Lets one upward swipe pull the coverlet over the baby, and reports when it has come to rest. The
 * swipe ends touch handling for the coverlet and starts a slide; the end of the slide brings the
 * tutorial hand back and then fires OnBedCoverlet_Complete. Cover and Uncover share SlideTo and
 * differ in the height they aim for and the flag they report.
 */
#include "scenes/rooms/bedroom/bed.h"

#include "framework/animation/object_position.h"
#include "framework/flow/game_main_class.h"
#include "framework/touch/touch_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/tween/tween.h"

namespace kibu {
namespace {

const ComponentType<Bedroom_Bed_Coverlet> kCoverlet{"Bedroom_Bed_Coverlet"};
const ComponentType<Bedroom_Bed> kBed{"Bedroom_Bed"};

constexpr float kCoveredY = -0.79f;  // in the bed's units
constexpr float kSlideTime = 1;      // seconds
constexpr int kTableStep = 1;        // of the tutorial: the music box and the night-light

}  // namespace

void Bedroom_Bed_Coverlet::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_touchObject", _touchObject);
}

void Bedroom_Bed_Coverlet::Init() {
    // Uncover slides back to this height, so it is read before the first slide.
    _startLocalPos = _transform->LocalPosition();
    TouchController::instance->AddObject(_touchObject);
}

void Bedroom_Bed_Coverlet::OnTouch_Swipe(TouchObject&, SWIPE_DIRECTION direction) {
    if (direction != SWIPE_DIRECTION::Up) {
        return;
    }
    GameMainClass::instance->TutorialHide();
    GameMainClass::instance->TutorialSteep(kTableStep);
    TouchController::instance->RemoveObject(_touchObject);
    Cover();
}

void Bedroom_Bed_Coverlet::Cover() {
    SlideTo(kCoveredY, {this, &Bedroom_Bed_Coverlet::OnCoverlet_CoverComplete});
}

void Bedroom_Bed_Coverlet::Uncover() {
    SlideTo(_startLocalPos.y, {this, &Bedroom_Bed_Coverlet::OnCoverlet_UncoverComplete});
}

void Bedroom_Bed_Coverlet::SlideTo(float localY, Callback<> onComplete) {
    // A slide still under way must not pull against the new one.
    Tween::Stop(*_transform);
    Tween::Move(*_transform, {.y = localY}, Space::local,
                {.time = kSlideTime, .ease = EaseType::easeOutBack, .onComplete = std::move(onComplete)});
}

void Bedroom_Bed_Coverlet::OnCoverlet_CoverComplete() {
    // The hand comes back before the report, because the report may put the baby to sleep, and
    // that hides the hand again. The other way round, the hand would stay over the sleeping baby.
    GameMainClass::instance->TutorialShow();
    OnBedCoverlet_Complete(true);
}

void Bedroom_Bed::Describe(Fields& f) { f.Own("_objectPosition", _objectPosition)("_coverlet", _coverlet); }

void Bedroom_Bed::Init() {
    _objectPosition->Init();
    _coverlet->Init();
}

}  // namespace kibu
