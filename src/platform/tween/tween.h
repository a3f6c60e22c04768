// Tweens: values that run from here to there over time. Each belongs to a scene object, waits while that is
// inactive and ends with it.
//
//     Tween::Value(Object(), 0, 1, {this, &Lamp::SetGlow},
//                  {.time = 0.4f, .onComplete = {this, &Lamp::OnLit}});
#pragma once

#include <optional>

#include "platform/base/enum_names.h"
#include "platform/scene/callback.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"

namespace kibu {

enum class TweenLoop { none, loop, pingPong };

inline std::span<const EnumEntry> EnumMembers(TweenLoop) {
    using enum TweenLoop;
    static constexpr EnumEntry kNames[]{{"none", none}, {"loop", loop}, {"pingPong", pingPong}};
    return kNames;
}

struct TweenOptions {
    /// Seconds.
    float time = 1;
    /// Units (or degrees) a second; above 0 it takes the place of `time`.
    float speed = 0;
    /// Seconds before the first cycle.
    float delay = 0;
    EaseType ease = EaseType::linear;
    TweenLoop loop = TweenLoop::none;
    bool isRealTime = false;
    /// Once, after the delay.
    Callback<> onStart;
    /// After the last update; for a looping tween, after that of every cycle.
    Callback<> onComplete;
};

/// The axes that a tween writes; it leaves the others alone.
struct Axes {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;

    static Axes Of(Vec2 v) { return {v.x, v.y}; }
    static Axes Of(Vec3 v) { return {v.x, v.y, v.z}; }
};

enum class Space { local, world };
enum class Reach { object, withChildren };

/// Nothing is called inside the starting call, and starting a tween stops no other.
class Tween {
public:
    static void Value(SceneObject& owner, float from, float to, Callback<float> onUpdate,
                      TweenOptions options);

    // These read their start when the delay is over.
    static void Move(SceneObject& object, Axes to, Space space, TweenOptions options);
    static void Scale(SceneObject& object, Axes to, TweenOptions options);
    /// To that very angle: 0 to 720 is two turns.
    static void Rotate(SceneObject& object, Axes to, Space space, TweenOptions options);

    /// A stopped tween never completes.
    static void Stop(const SceneObject& owner, Reach reach = Reach::object);
    static void Pause(const SceneObject& owner, Reach reach = Reach::object);
    static void Resume(const SceneObject& owner, Reach reach = Reach::object);
    static int Count(const SceneObject& owner);
};

}  // namespace kibu
