// The records that the touch hub, touchable objects and their receivers hand to each other.
#pragma once

#include <deque>
#include <limits>
#include <span>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/handle.h"

namespace kibu {

class Camera;
class TouchObject;

/// Receivers only ever see `Began`, `Moved` (also for a finger at rest) and `Ended`.
enum class TouchSamplePhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. The mouse is finger 0.
struct TouchSample {
    int fingerId = 0;
    /// Screen pixels from the lower left corner.
    Vec2 position;
    TouchSamplePhase phase = TouchSamplePhase::Began;
};

/// The fingers of one call. It is a view: copy the samples that must outlive the call.
using Touches = std::span<const TouchSample>;

/// Objects are locked and unlocked by their tag; `all` stands for every tag.
enum class TOUCH_OBJECT_TAG { none = 0, def = 100, popup = 200, ui = 300, all = 9999 };

inline std::span<const EnumEntry> EnumMembers(TOUCH_OBJECT_TAG) {
    using enum TOUCH_OBJECT_TAG;
    static constexpr EnumEntry kNames[]{
        {"none", none}, {"def", def}, {"popup", popup}, {"ui", ui}, {"all", all}};
    return kNames;
}

enum class COORDINATE_USING_TYPE { viewportPoint, worldPoint, screenPoint };

inline std::span<const EnumEntry> EnumMembers(COORDINATE_USING_TYPE) {
    using enum COORDINATE_USING_TYPE;
    static constexpr EnumEntry kNames[]{
        {"viewportPoint", viewportPoint}, {"worldPoint", worldPoint}, {"screenPoint", screenPoint}};
    return kNames;
}

/// Before or after the frame's dragging.
enum class EVENT_SENDING_POSITION { update_start, update_end };
enum class SWIPE_DIRECTION { None, Up, Down, Left, Right };

inline constexpr float kNoTouchDistance = std::numeric_limits<float>::max();

/// One point in three spaces. A finger's world point has the camera's z: only its x and y mean anything.
struct PositionStruct {
    Vec3 worldPos;
    Vec3 screenPos;
    Vec3 viewPos;

    Vec3 WorldPos() const { return worldPos; }
    Vec3 ScreenPos() const { return screenPos; }
    Vec3 ViewPos() const { return viewPos; }
    Vec3 GetPos(COORDINATE_USING_TYPE space) const;

    void SetScreenPos(Vec2 point, const Camera& camera);
    void SetWorldPos(Vec3 point, const Camera& camera);
    void SetPositionStruct(const PositionStruct& other) { *this = other; }
    /// Subtracts `d`.
    void SetDiff(const PositionStruct& d);
    /// Zero for an empty list.
    void SetAverage(std::span<const PositionStruct> list);
};

/// One finger's track, on one object or on the whole screen. The finger's next touch reuses it.
struct TouchStruct {
    explicit TouchStruct(int finger) : fingerID(finger) {}

    int fingerID = -1;
    /// Where the object was at touch-down; zero on the whole screen.
    PositionStruct startPositionStruct;
    PositionStruct touchDownPositionStruct;
    PositionStruct curPositionStruct;
    /// A frame earlier; the same as the current one at touch-down.
    PositionStruct prevPositionStruct;
    /// The finger is down.
    bool isTouches = false;

    /// Moves the track on by one sample.
    void Record(Vec2 screenPos, TouchSamplePhase phase, const Camera& camera);
    /// Current minus previous.
    PositionStruct Shift() const;
};

/// A track for each finger ever seen, in that order. None is deleted or moved, so pointers to them last.
class TouchTracks {
public:
    /// Null for a finger without a track.
    TouchStruct* Find(int fingerID);
    TouchStruct& FindOrAdd(int fingerID);

    auto begin() { return _tracks.begin(); }
    auto end() { return _tracks.end(); }
    auto begin() const { return _tracks.begin(); }
    auto end() const { return _tracks.end(); }

private:
    std::deque<TouchStruct> _tracks;
};

/// One object's share of a batch of touches.
struct TouchController_TouchesStruct {
    TouchController_TouchesStruct(TouchObject& object, const TouchSample& touch);
    TouchController_TouchesStruct(TouchObject& object, int fingerID);

    std::vector<TouchSample> touches;
    Ref<TouchObject> touchObject;

    void AddTouch(const TouchSample& touch) { touches.push_back(touch); }
    void AddTouch(int fingerID) { AddTouch(GetTouch(fingerID)); }
    /// A release of that finger whose position is the object's, in world units and not in pixels.
    TouchSample GetTouch(int fingerID) const;
};

/// At most one entry for each object, in the order in which the objects were registered.
using TouchedObjects = std::vector<TouchController_TouchesStruct>;

}  // namespace kibu
