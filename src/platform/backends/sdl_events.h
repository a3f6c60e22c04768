// Hands the window's events to the engine: fingers, the mouse, typing, focus and pause.
#pragma once

namespace kibu {

/// It needs an open display.
class SdlEvents {
public:
    SdlEvents();

    /// Handles all that has happened. True when the user has asked to close the window, or its display has
    /// gone away.
    [[nodiscard]] bool Pump();
    /// Sleeps until there is something to pump, or the time is over.
    static void Wait(float seconds);

private:
    void FollowEngineWishes();

    bool _keepsScreenAwake = false;
};

}  // namespace kibu
