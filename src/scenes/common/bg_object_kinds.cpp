/*
 * Registers the kinds of decoration and adds what some of them do beyond the shared wobble and
 * sound. They hook into the base class at two points: `Init_Virtual` for motion that runs from the
 * start, and `OnTouch_Down_Virtual` for the answer to a tap. Kinds whose answer takes time clear
 * `_isTouchEnable` when it begins and set it when it ends, so a second tap cannot start it again
 * halfway.
 */
#include "scenes/common/bg_object_kinds.h"

#include "framework/animation/animator_player.h"
#include "framework/animation/helper.h"
#include "framework/animation/shake.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/common/sway.h"

namespace kibu {

// Templates name a kind by the string given here, so a renamed class needs its old string or
// changed templates. The shared bases `Animated` and `Swaying` have no entry.
static const ComponentType<Common_BgObject_Ballons> kBallons{"Common_BgObject_Ballons"};
static const ComponentType<Common_BgObject_BedToys> kBedToys{"Common_BgObject_BedToys"};
static const ComponentType<Common_BgObject_Books> kBooks{"Common_BgObject_Books"};
static const ComponentType<Common_BgObject_Bunny> kBunny{"Common_BgObject_Bunny"};
static const ComponentType<Common_BgObject_Crab> kCrab{"Common_BgObject_Crab"};
static const ComponentType<Common_BgObject_Curtains> kCurtains{"Common_BgObject_Curtains"};
static const ComponentType<Common_BgObject_Dish> kDish{"Common_BgObject_Dish"};
static const ComponentType<Common_BgObject_Globus> kGlobus{"Common_BgObject_Globus"};
static const ComponentType<Common_BgObject_Lamp> kLamp{"Common_BgObject_Lamp"};
static const ComponentType<Common_BgObject_Magnet> kMagnet{"Common_BgObject_Magnet"};
static const ComponentType<Common_BgObject_Mouse> kMouse{"Common_BgObject_Mouse"};
static const ComponentType<Common_BgObject_Photo> kPhoto{"Common_BgObject_Photo"};
static const ComponentType<Common_BgObject_Picture> kPicture{"Common_BgObject_Picture"};
static const ComponentType<Common_BgObject_Pyramid> kPyramid{"Common_BgObject_Pyramid"};
static const ComponentType<Common_BgObject_Shampoo> kShampoo{"Common_BgObject_Shampoo"};
static const ComponentType<Common_BgObject_Threads> kThreads{"Common_BgObject_Threads"};
static const ComponentType<Common_BgObject_Vase> kVase{"Common_BgObject_Vase"};
static const ComponentType<Common_BgObject_Washbasin> kWashbasin{"Common_BgObject_Washbasin"};

void Common_BgObject_Ballons::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    f("_shakeRotation", _shakeRotation)("_shakeScale", _shakeScale);
}

void Common_BgObject_Ballons::Init_Virtual() {
    constexpr Vec2 kLeanTime{4, 8};
    constexpr Vec2 kLeanDegrees{7, 14};
    constexpr Vec2 kBreathTime{2, 6};
    constexpr Vec2 kBreathDepth{0.01f, 0.02f};
    Sway(_shakeRotation, kLeanTime, kLeanDegrees);
    Sway(_shakeScale, kBreathTime, kBreathDepth);
}

void Common_BgObject_Animated::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    f.Own("_player", _player);
}

void Common_BgObject_Animated::OnAnim_Complete() {
    Log::Info("OnAnim_Complete");
    _isTouchEnable = true;
}

void Common_BgObject_Bunny::OnTouch_Down_Virtual() {
    // Cleared before `Play`, so that even a completion reported during that call would leave taps
    // enabled. `OnAnim_Complete` is what sets it again.
    _isTouchEnable = false;
    _player->Play(nullptr, {this, &Common_BgObject_Bunny::OnAnim_Complete}, {"Tap"});
}

void Common_BgObject_Crab::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    // A template that loads `_isPlay` as true starts nothing by it; it only makes the first tap
    // the one that stops.
    f("_particleSystem", _particleSystem)("_shakers", _shakers)("_isPlay", _isPlay);
}

void Common_BgObject_Crab::OnTouch_Down_Virtual() {
    // Flipped before use, so the emission and all shakers follow the same new state. Taps are not
    // blocked meanwhile, and each accepted one toggles.
    _isPlay = !_isPlay;
    _particleSystem->isEmitting = _isPlay;
    for (const auto& shaker : _shakers) {
        if (_isPlay) {
            shaker->Play();
        } else {
            shaker->Pause();
        }
    }
}

void Common_BgObject_Swaying::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    f("_timeRange", _timeRange)("_amplitudeRange", _amplitudeRange)("_shakeMain", _shakeMain);
}

// The ranges are fields, so a template can tune them, unlike the fixed ones of
// `Common_BgObject_Ballons`.
void Common_BgObject_Swaying::Init_Virtual() { Sway(_shakeMain, _timeRange, _amplitudeRange); }

void Common_BgObject_Globus::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    f.Own("_spriteRenderer", _spriteRenderer)("_sprites", _sprites)("_curSpriteId", _curSpriteId);
}

void Common_BgObject_Globus::CheckFields() const {
    // An empty `_sprites` fails for any index, 0 included, which also keeps `OnAnimation` from
    // taking a remainder by zero.
    if (_curSpriteId < 0 || _curSpriteId >= std::ssize(_sprites)) {
        throw ContentError("_curSpriteId must name one of _sprites");
    }
}

void Common_BgObject_Globus::OnTouch_Down_Virtual() {
    // Also keeps a second routine from moving `_curSpriteId` while the first is still stepping it.
    _isTouchEnable = false;
    StartRoutine(OnAnimation());
}

// Runs for about 26 * 0.15 = 3.9 seconds. The index is kept between taps, so the next spin goes on
// from the picture where this one stopped.
Routine Common_BgObject_Globus::OnAnimation() {
    constexpr int kSteps = 26;
    constexpr float kStepTime = 0.15f;
    const int direction = Helper::GetSignRnd();
    const int count = static_cast<int>(_sprites.size());
    for (int step = 0; step < kSteps; ++step) {
        // Adding `count` keeps the remainder from going negative: with 8 pictures, a step of -1
        // from 0 gives (0 - 1 + 8) % 8 = 7.
        _curSpriteId = (_curSpriteId + direction + count) % count;
        _spriteRenderer->sprite = _sprites[_curSpriteId];
        co_await Seconds(kStepTime);
    }
    // The last picture has had its full step time by now.
    _isTouchEnable = true;
}

}  // namespace kibu
