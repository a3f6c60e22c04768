// The hub's read-only answer to "what could be touched now, and where?".
#include <algorithm>

#include "framework/touch/object_sort.h"
#include "framework/touch/touch_controller.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace kibu {

namespace {

/// Odd, so that the centre is among the probes.
constexpr int kProbesPerSide = 9;

/// Screen points spread over the visible part of the object's hit areas, each area's from its centre out.
std::vector<Vec2> ProbePoints(const TouchObject& object) {
    const Camera& camera = *object.GetWatchCamera();
    const auto onScreen = [&](Vec2 world) {
        const Vec2 point = camera.WorldToScreen(world);
        // Clamping cuts an area down to its visible part. On a screen 800 wide, x 700 to 900
        // becomes 700 to 800, while 900 to 1000 shrinks to zero width and is dropped by the size
        // check below.
        return Vec2{std::clamp(point.x, 0.0f, Screen::Size().x), std::clamp(point.y, 0.0f, Screen::Size().y)};
    };
    std::vector<Vec2> points;
    for (const Rect& bounds : object.HitBounds()) {
        const Rect visible = Rect::Between(onScreen(bounds.Min()), onScreen(bounds.Max()));
        if (visible.width < 1 || visible.height < 1) {
            continue;
        }
        for (int i = 0; i < kProbesPerSide * kProbesPerSide; ++i) {
            // Probes sit in the middle of their cells. For i = 40 the cell is (4, 4), and 4.5 / 9
            // = 0.5 is the exact centre.
            const Vec2 cell(i % kProbesPerSide, i / kProbesPerSide);
            points.push_back(visible.Min() + visible.Size() * (cell + 0.5f) / float{kProbesPerSide});
        }
        // Sorts only the points just added, so the areas keep their order and the caller's first
        // match is the one nearest an area's centre.
        std::ranges::stable_sort(std::span(points).last(kProbesPerSide * kProbesPerSide), {},
                                 [&](Vec2 point) { return Distance(point, visible.Center()); });
    }
    return points;
}

}  // namespace

bool TouchController::WouldTake(const TouchObject& object, Vec2 screenPos) const {
    if (!IsHit(object, screenPos)) {
        return false;
    }
    // Without a sorter, or in `all` mode, overlapping objects don't compete: a hit is enough.
    if (!_objectSort ||
        _objectSort->objectReturnMode == TouchController_ObjectSort::OBJECT_RETURN_MODE::all) {
        return true;
    }
    const TouchObject* winner = nullptr;
    float best = kNoTouchDistance;
    for (const auto& rival : _watchTouchObject) {
        if (rival && IsHit(*rival, screenPos)) {
            // With `<=`, the later entry wins a tie, and a rank equal to `kNoTouchDistance` can
            // still win.
            if (const float rank = _objectSort->RankAt(*rival, screenPos); rank <= best) {
                winner = rival.Get();
                best = rank;
            }
        }
    }
    return winner == &object;
}

std::vector<TouchTarget> TouchController::GetTouchTargets() const {
    std::vector<TouchTarget> targets;
    if (!IsActiveAndEnabled() || !_isWatchEnable) {
        return targets;
    }
    for (const auto& object : LiveObjects()) {
        const std::vector<Vec2> points = ProbePoints(*object);
        // The search stops at the first probe that the object would win. An object whose probes
        // all go to rivals is left out.
        const auto point =
            std::ranges::find_if(points, [&](Vec2 probe) { return WouldTake(*object, probe); });
        if (point != points.end()) {
            targets.push_back({object, *point});
        }
    }
    return targets;
}

}  // namespace kibu
