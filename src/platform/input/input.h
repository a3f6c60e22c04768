// The fingers of the current frame. The mouse is finger 0.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"

namespace kibu {

enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

inline std::span<const EnumEntry> EnumMembers(FingerPhase) {
    using enum FingerPhase;
    static constexpr EnumEntry kNames[]{{"Began", Began},
                                        {"Moved", Moved},
                                        {"Stationary", Stationary},
                                        {"Ended", Ended},
                                        {"Canceled", Canceled}};
    return kNames;
}

struct Finger {
    /// Small, and reused once the finger is gone.
    int id = 0;
    FingerPhase phase = FingerPhase::Began;
    /// Screen pixels from the lower left corner.
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    float deltaTime = 0;
    /// It began on a `TouchBlocker`.
    bool isBlocked = false;
};

class Input {
public:
    /// Oldest first, stationary ones too; a lifted finger stays for one frame.
    static const std::vector<Finger>& Fingers();
    /// Those that the game may see: without the blocked ones.
    static std::vector<Finger> UnblockedFingers();

    // The pointer is the oldest finger.
    static bool PointerWentDown();
    static bool PointerIsHeld();
    static bool PointerWentUp();
    /// Where it is, or last was.
    static Vec2 PointerPosition();

    // What a backend or a driver feeds in; it shows in the next frame. `source` tells its fingers apart.
    static void Press(long source, Vec2 position);
    static void Move(long source, Vec2 position);
    static void Release(long source, Vec2 position);
    /// For when the releases will never be heard of: the app has gone to the background or lost the focus.
    static void CancelAll();
};

}  // namespace kibu
