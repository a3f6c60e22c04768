/*
 * Keeps one point in world, screen and viewport space at once, and builds finger tracks and
 * per-object touch batches on top of it. A sample enters through `Record`, which moves the current
 * point to the previous one before it converts the new pixels with the given camera. `Shift` can
 * then give the last step in all three spaces. Tracks come from `FindOrAdd`, so a finger that
 * returns goes on with its old record.
 */
#include "framework/touch/touch_model.h"

#include <algorithm>

#include "framework/touch/touch_object.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace kibu {

Vec3 PositionStruct::GetPos(COORDINATE_USING_TYPE space) const {
    switch (space) {
        case COORDINATE_USING_TYPE::viewportPoint: return viewPos;
        case COORDINATE_USING_TYPE::worldPoint: return worldPos;
        case COORDINATE_USING_TYPE::screenPoint: return screenPos;
    }
    return {};
}

void PositionStruct::SetScreenPos(Vec2 point, const Camera& camera) {
    screenPos = {point, 0};
    viewPos = {point / Screen::Size(), 0};
    worldPos = camera.ScreenToWorld(point);
}

void PositionStruct::SetWorldPos(Vec3 point, const Camera& camera) {
    // Screen and viewport z hold the distance from the camera along z: a point at z 5 seen from a
    // camera at z -10 gets 15.
    const float depth = point.z - camera.Object().Position().z;
    worldPos = point;
    viewPos = {camera.WorldToViewport(point), depth};
    screenPos = {camera.WorldToScreen(point), depth};
}

void PositionStruct::SetDiff(const PositionStruct& d) {
    worldPos -= d.worldPos;
    screenPos -= d.screenPos;
    viewPos -= d.viewPos;
}

void PositionStruct::SetAverage(std::span<const PositionStruct> list) {
    PositionStruct sum;
    for (const PositionStruct& item : list) {
        sum.worldPos += item.worldPos;
        sum.screenPos += item.screenPos;
        sum.viewPos += item.viewPos;
    }
    // An empty list divides its zero sums by 1 here, not by 0.
    const float count = std::max(1.0f, static_cast<float>(list.size()));
    *this = {sum.worldPos / count, sum.screenPos / count, sum.viewPos / count};
}

void TouchStruct::Record(Vec2 screenPos, TouchSamplePhase phase, const Camera& camera) {
    prevPositionStruct = curPositionStruct;
    curPositionStruct.SetScreenPos(screenPos, camera);
    // A reused track still holds the place where the finger last lifted. Without this reset, the
    // first `Shift` of a new touch would be a jump from there.
    if (phase == TouchSamplePhase::Began) {
        prevPositionStruct = curPositionStruct;
        touchDownPositionStruct = curPositionStruct;
    }
    isTouches = phase != TouchSamplePhase::Ended;
}

PositionStruct TouchStruct::Shift() const {
    PositionStruct shift = curPositionStruct;
    shift.SetDiff(prevPositionStruct);
    return shift;
}

TouchStruct* TouchTracks::Find(int fingerID) {
    const auto found = std::ranges::find(_tracks, fingerID, &TouchStruct::fingerID);
    return found == _tracks.end() ? nullptr : &*found;
}

TouchStruct& TouchTracks::FindOrAdd(int fingerID) {
    TouchStruct* known = Find(fingerID);
    // A deque's `emplace_back` leaves references to older elements valid, while a vector could
    // move them as it grows.
    return known != nullptr ? *known : _tracks.emplace_back(fingerID);
}

TouchController_TouchesStruct::TouchController_TouchesStruct(TouchObject& object, const TouchSample& touch)
    : touches{touch}, touchObject(&object) {}

TouchController_TouchesStruct::TouchController_TouchesStruct(TouchObject& object, int fingerID)
    : touchObject(&object) {
    AddTouch(fingerID);
}

TouchSample TouchController_TouchesStruct::GetTouch(int fingerID) const {
    return {fingerID, Vec2(touchObject->MoveTransform()->Position()), TouchSamplePhase::Ended};
}

}  // namespace kibu
