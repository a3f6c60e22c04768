/*
 * Adds up the height climbed and drives the whole sky from that sum. Each distance step goes first
 * to the flying objects and then into the fade from day to starry night. The height only starts an
 * object: after that it runs its own loop of placing, crossing, hiding and waiting. The subclasses
 * differ only in the start and end points they choose.
 */
#include "scenes/games/jump/sky.h"

#include <cmath>

#include "framework/flow/camera_controller.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Jump_ParalaxItem_Sky> kSky{"Jump_ParalaxItem_Sky"};
static const ComponentType<Jump_ParalaxItem_Sky_Object_Planet> kPlanet{"Jump_ParalaxItem_Sky_Object_Planet"};
static const ComponentType<Jump_ParalaxItem_Sky_Object_Rocket> kRocket{"Jump_ParalaxItem_Sky_Object_Rocket"};
static const ComponentType<Jump_ParalaxItem_Sky_Object_Ufo> kUfo{"Jump_ParalaxItem_Sky_Object_Ufo"};

namespace {

constexpr float kNightStarRate = 3;  // a second
/// Nearer to the middle than this, a rising object would stay behind the trunk.
constexpr float kTrunkClearance = 0.2f;

// With halfView 5 and extent 1, pivot 0 gives a place from -4 to 4, so the object is wholly in
// view, and pivot 1 gives 6, so it is just wholly out.
float PlaceOnAxis(int pivot, float halfView, float extent) {
    return pivot == 0 ? Random::Float(extent - halfView, halfView - extent)
                      : static_cast<float>(pivot) * (halfView + extent);
}

}  // namespace

// Sky objects

void Jump_ParalaxItem_Sky_Object::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectSize", _objectSize)("_objectContainer", _objectContainer);
    f("_objectSpeedRange", _objectSpeedRange)("_minDistance", _minDistance);
    f("_showDelayRange", _showDelayRange);
}

// The container must be hidden first: with a negative `_minDistance` the call with 0 already shows
// the object.
void Jump_ParalaxItem_Sky_Object::Init() {
    _objectContainer->SetActive(false);
    SetTotalDistance(0);
    Init_Virual();
}

void Jump_ParalaxItem_Sky_Object::SetTotalDistance(float totalDistance) {
    _totalDistance = totalDistance;
    // The comparison is strict: with `_minDistance` 2, a height of 2 starts nothing and 2.1 does.
    // Once `_isShow` is set, further distance steps neither restart the crossing nor end it.
    _isCanShow = static_cast<float>(_minDistance) < _totalDistance;
    if (_isCanShow && !_isShow) {
        Show();
    }
}

void Jump_ParalaxItem_Sky_Object::Show() {
    _isShow = true;
    _objectContainer->SetActive(true);
    OnShow_Start();
}

void Jump_ParalaxItem_Sky_Object::Move(Vec2 position, EaseType easeType) {
    // The speed is drawn anew for each crossing. The completion callback keeps the loop going, so
    // an `OnShow_Start` that never calls `Move` ends it.
    Tween::Move(*_transform, Axes::Of(position), Space::local,
                {.speed = Random::Float(_objectSpeedRange),
                 .ease = easeType,
                 .onComplete = {this, &Jump_ParalaxItem_Sky_Object::OnMove_Complete}});
}

void Jump_ParalaxItem_Sky_Object::OnMove_Complete() {
    OnShow_Complete();
    _objectContainer->SetActive(false);
    // The delay counts from the end of the crossing, and the timer calls `Show` directly, without
    // looking at the height again.
    StartRoutine(OnShowTimer());
}

Routine Jump_ParalaxItem_Sky_Object::OnShowTimer() {
    co_await Seconds(Random::Float(_showDelayRange));
    Show();
}

Vec3 Jump_ParalaxItem_Sky_Object::GetLocalPosition(int px, int py) const {
    const Vec2 halfView = CameraController::CameraSize() / 2.0f;
    const Vec3 extent = _objectSize->GetLocalDistance(-1, -1);
    float x = PlaceOnAxis(px, halfView.x, extent.x);
    // An x of 0.05 becomes 0.2 and -0.05 becomes -0.2.
    if (std::abs(x) < kTrunkClearance) {
        x = x >= 0 ? kTrunkClearance : -kTrunkClearance;
    }
    return {x, PlaceOnAxis(py, halfView.y, extent.y), _transform->LocalPosition().z};
}

int Jump_ParalaxItem_Sky_Object::GetSign() { return Random::Int(0, 100) <= 50 ? -1 : 1; }

IntVec2 Jump_ParalaxItem_Sky_Object_Planet::GetRndPivot(IntVec2 pivot) {
    constexpr int kLastSidewaysDraw = 43;
    const auto across = [](int from) { return from != 0 ? -from : GetSign(); };
    // A draw above 43 picks top or bottom, otherwise a side. From {1, 0} the result is {-1, 0},
    // {0, -1} or {0, 1}, so never the same edge; from {0, 0} it can be any of the four.
    return Random::Int(0, 100) > kLastSidewaysDraw ? IntVec2{0, across(pivot.y)}
                                                   : IntVec2{across(pivot.x), 0};
}

void Jump_ParalaxItem_Sky_Object_Planet::OnShow_Start() {
    const IntVec2 start = GetRndPivot({0, 0});
    const IntVec2 end = GetRndPivot(start);
    _transform->SetLocalPosition(GetLocalPosition(start.x, start.y));
    Move(GetLocalPosition(end.x, end.y), EaseType::linear);
}

void Jump_ParalaxItem_Sky_Object_Rocket::OnShow_Start() {
    const Vec3 start = GetLocalPosition(0, -1);
    _transform->SetLocalPosition(start);
    // The start's x is reused because another `GetLocalPosition(0, 1)` draws its own x, which
    // would tilt the flight.
    Move({start.x, GetLocalPosition(0, 1).y}, EaseType::linear);
}

void Jump_ParalaxItem_Sky_Object_Ufo::OnShow_Start() {
    const int side = GetSign();
    _transform->SetLocalPosition(GetLocalPosition(side, 0));
    // The height is drawn separately for both ends, so the path may slant.
    Move(GetLocalPosition(-side, 0), EaseType::easeInOutSine);
}

// Sky

void Jump_ParalaxItem_Sky::Describe(Fields& f) {
    ParalaxItem::Describe(f);
    f("_skyHide", _skyHide)("_particleSystem", _particleSystem);
    f("_distanceRange", _distanceRange)("_skyObjects", _skyObjects);
}

void Jump_ParalaxItem_Sky::Init_Virtual() {
    for (const auto& object : _skyObjects) {
        object->Init();
    }
}

void Jump_ParalaxItem_Sky::SetDistance_Virtual(Vec2 dist) {
    _totalDistance += dist.y;
    for (const auto& object : _skyObjects) {
        object->SetTotalDistance(_totalDistance);
    }
    const float dusk = _distanceRange.y - _distanceRange.x;
    // With the range 5 to 8, a height of 6.5 gives 1.5 / 3 = 0.5: a half-transparent day and 1.5
    // stars a second. An empty range stays at 0 instead of dividing by zero.
    const float progress = dusk == 0 ? 0 : Clamp01((_totalDistance - _distanceRange.x) / dusk);
    // Renderer and particles are touched only when the progress changes. It starts at 0, so
    // nothing is written before dusk begins.
    if (std::exchange(_prevProgress, progress) != progress) {
        _skyHide->SetAlpha(1 - progress);
        _particleSystem->rate = kNightStarRate * progress;
    }
}

}  // namespace kibu
