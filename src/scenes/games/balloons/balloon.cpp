/*
 * Takes a balloon from below the view to above it, or to its burst. Init places it and starts the
 * sway, whose start callback launches the rise. A tap and the end of the rise both go through
 * Reset; after a rise SetPool follows at once, after a tap only when the burst has completed.
 */
#include "scenes/games/balloons/balloon.h"

#include "framework/animation/shake.h"
#include "framework/flow/camera_controller.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<Balloons_Balloon> kBalloon{"Balloons_Balloon"};

namespace {

using enum Balloons_Balloon_Bang::BANG_TYPE;

constexpr Vec2 kSwayAmplitude{0.2f, 0.5f};
constexpr Vec2 kBreathAmplitude{0.1f, 0.16f};
constexpr Vec2 kShakePeriod{3, 8};
constexpr Vec2 kShakeTimeShift{0, 0.5f};
constexpr Vec2 kRiseSpeed{0.33f, 0.66f};  // units a second

/// True 51 times in 100.
bool TossCoin() { return Random::Int(0, 100) <= 50; }

void PlayAtRandomPace(Shake_Main& shake, float amplitude) {
    shake.Play({"time", Random::Float(kShakePeriod), "timeshift", Random::Float(kShakeTimeShift), "amplitude",
                amplitude});
}

Rect View() {
    return Rect::Around(CameraController::instance->MainTransform()->Position(),
                        CameraController::CameraSize());
}

}  // namespace

void Balloons_Balloon::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f("_spriteRenderer", _spriteRenderer).Own("_touchObject", _touchObject);
    f("_shakerPosition", _shakerPosition)("_shakerScale", _shakerScale)("_bangs", _bangs);
}

void Balloons_Balloon::CheckFields() const {
    if (BangsOf(confetty).empty() || BangsOf(bird).empty()) {
        throw ContentError("a balloon needs a burst of each kind");
    }
}

void Balloons_Balloon::Init(float z) {
    _spriteRenderer->SetEnabled(true);
    _touchObject->AddTouchController();

    const float sign = TossCoin() ? -1 : 1;
    const float swayAmplitude = Random::Float(kSwayAmplitude);
    if (_shakerScale) {
        PlayAtRandomPace(*_shakerScale, sign * Random::Float(kBreathAmplitude));
    }
    // Must come before the sway starts, because OnShake_Start takes the current height as the
    // beginning of the rise.
    PlaceBelowView(swayAmplitude, z);
    _shakerPosition->OnShake_Start = {this, &Balloons_Balloon::OnShake_Start};
    PlayAtRandomPace(*_shakerPosition, sign * swayAmplitude);
}

void Balloons_Balloon::Reset() {
    // Ends the rise as well: left running after a tap, it would reach OnMove_Complete and call
    // SetPool apart from the burst.
    Tween::Stop(Object());
    _shakerPosition->Stop();
    if (_shakerScale) {
        _shakerScale->Stop();
    }
    _spriteRenderer->SetEnabled(false);
    _touchObject->RemoveTouchController();
}

void Balloons_Balloon::Bang() {
    const auto bangs = BangsOf(TossCoin() ? bird : confetty);
    // CheckFields demands a burst of each kind, so Pick has something to choose from whichever way
    // the coin falls.
    Random::Pick(bangs)->Play({this, &Balloons_Balloon::OnBang_Complete});
}

void Balloons_Balloon::OnTouch_Down(TouchObject&, Touches) {
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_balloons_balloon_pop);
    // Reset goes first, so that the picture is gone and no second tap arrives while the burst
    // plays.
    Reset();
    Bang();
    OnBalloon_TouchDown(*this);
}

/// Far enough from the sides that the sway never carries it out of the view.
void Balloons_Balloon::PlaceBelowView(float swayAmplitude, float z) {
    const Rect view = View();
    // In a view from -1.3 to 1.3 with a sway of 0.5, x lies between -0.8 and 0.8. The margin
    // covers the sway only, not the picture's width.
    const float x = Random::Float(view.Min().x + swayAmplitude, view.Max().x - swayAmplitude);
    _transform->SetPosition({x, view.Min().y - _spriteRenderer->Bounds().height / 2, z});
}

void Balloons_Balloon::OnShake_Start() {
    // The rise ends with the picture's lower edge at the top of the view. For a view 2 high and a
    // picture 0.4 high it covers 2.4 units, about 3.6 to 7.3 seconds at a steady speed from
    // kRiseSpeed.
    const float aboveView = View().Max().y + _spriteRenderer->Size().y / 2;
    Tween::Value(
        Object(), _transform->Position().y, aboveView, {this, &Balloons_Balloon::OnMove_Update},
        {.speed = Random::Float(kRiseSpeed), .onComplete = {this, &Balloons_Balloon::OnMove_Complete}});
}

// Keeps the x chosen at the start, since the sway moves a child and not this transform.
void Balloons_Balloon::OnMove_Update(float y) { _transform->SetXY({_transform->Position().x, y}); }

void Balloons_Balloon::OnMove_Complete() {
    Reset();
    SetPool();
}

std::vector<Ref<Balloons_Balloon_Bang>> Balloons_Balloon::BangsOf(
    Balloons_Balloon_Bang::BANG_TYPE type) const {
    // A copy, so that erasing the other kind leaves _bangs whole for later bursts.
    auto bangs = _bangs;
    std::erase_if(bangs, [&](const auto& bang) { return bang->_bangType != type; });
    return bangs;
}

}  // namespace kibu
