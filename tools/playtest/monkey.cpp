/*
 * Makes random gestures through the driver until the given time has passed or the app has quit.
 * Each round reads the touchable things afresh, picks two points that the range allows, rolls for
 * a tap, drag or flick, and then rests. All chances come from the one seeded generator, so adding,
 * removing or reordering a draw changes every gesture after it.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "platform/input/touch_blocker.h"
#include "platform/render/display.h"

namespace kibu {
namespace {

// One roll from 0 to 1 decides the gesture: 0.5 is a tap, 0.6 a drag, as it lies under 0.55 + 0.3,
// and 0.9 a flick.
constexpr float kTapShare = 0.55f;
constexpr float kDragShare = 0.3f;  // the rest are flicks
constexpr float kAimedShare = 0.5f;

// In seconds.
constexpr float kShortestDrag = 0.2f;
constexpr float kLongestDrag = 0.9f;
constexpr float kFlickTime = 0.08f;
constexpr float kLongestRest = 0.3f;

// The confirmation of quitting is out of both ranges, other buttons only out of `inLevel`.
bool IsOutOfRange(const Touchable& touchable, Monkey::Range range) {
    return touchable.kind == Touchable::Kind::quitConfirmation ||
           (touchable.kind == Touchable::Kind::button && range == Monkey::Range::inLevel);
}

bool IsOutOfRange(Vec2 point, const std::vector<Touchable>& touchables, Monkey::Range range) {
    return (range == Monkey::Range::inLevel && TouchBlocker::AnyCovers(ToScreen(point))) ||
           std::ranges::any_of(touchables, [&](const Touchable& touchable) {
               return IsOutOfRange(touchable, range) && touchable.area.Contains(point);
           });
}

}  // namespace

void Monkey::Play(float seconds, Range range) {
    if (_driver.IsFingerDown()) {
        _driver.Up();
    }
    const double end = Time::RealSinceStart() + seconds;
    while (Time::RealSinceStart() < end && !_driver.HasQuit()) {
        Gesture(range);
        _driver.Wait(Between(Driver::kFrame, kLongestRest));
    }
}

void Monkey::Gesture(Range range) {
    const std::vector<Touchable> touchables = Driver::Touchables();
    // Both points are drawn before the kind of gesture is known, so a tap uses up the draws for
    // its unused end too. If either is out of range the round passes without a gesture, and `Play`
    // still waits.
    const std::optional<Vec2> from = PickPoint(touchables, range);
    const std::optional<Vec2> to = PickPoint(touchables, range);
    if (!from || !to) {
        return;
    }
    const float choice = Between(0, 1);
    if (choice < kTapShare) {
        _driver.Tap(*from);
    } else {
        _driver.Drag(*from, *to,
                     choice < kTapShare + kDragShare ? Between(kShortestDrag, kLongestDrag) : kFlickTime);
    }
}

std::optional<Vec2> Monkey::PickPoint(const std::vector<Touchable>& touchables, Range range) {
    std::vector<Touchable> targets = touchables;
    std::erase_if(targets, [&](const Touchable& touchable) { return IsOutOfRange(touchable, range); });
    // With no targets the aimed branch is never entered, which keeps the modulo from dividing by
    // zero.
    const Vec2 point = !targets.empty() && Between(0, 1) < kAimedShare
                           ? targets[_random() % targets.size()].point
                           : Vec2{Between(0, Display::WindowSize().x), Between(0, Display::WindowSize().y)};
    // An aimed point is checked as well, since the area of a forbidden thing may lie over an
    // allowed one.
    return IsOutOfRange(point, touchables, range) ? std::nullopt : std::optional(point);
}

float Monkey::Between(float from, float to) { return std::uniform_real_distribution(from, to)(_random); }

}  // namespace kibu
