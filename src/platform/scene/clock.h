// Where time comes from, and the time of the current frame.
#pragma once

#include <cstdint>

namespace kibu {

class Clock {
public:
    virtual ~Clock() = default;
    /// Never goes back; starts anywhere.
    virtual double Seconds() const = 0;
    virtual std::int64_t UnixMilliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override;
    std::int64_t UnixMilliseconds() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    static constexpr std::int64_t kDefaultStart = 1'800'000'000'000;  // a morning in January 2027

    explicit ManualClock(std::int64_t unixMillisecondsAtStart = kDefaultStart)
        : _start(unixMillisecondsAtStart) {}

    void Advance(double seconds) { _seconds += seconds; }
    double Seconds() const override { return _seconds; }
    std::int64_t UnixMilliseconds() const override;

private:
    std::int64_t _start;
    double _seconds = 0;
};

/// All in seconds unless the name says otherwise. "Real" time ignores the time scale.
class Time {
public:
    /// A frame that took longer counts as this long, so a hitch does not throw things across the screen.
    static constexpr float kLongestFrame = 1.0f / 3;

    static float Delta();
    static float RealDelta();
    /// The sum of all frames' `Delta`.
    static double SinceStart();
    /// By the clock, with the time spent in the background.
    static double RealSinceStart();
    static std::int64_t UnixMilliseconds();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;
    static void Start();
    static void BeginFrame();
    static void SkipTimeAway();
};

}  // namespace kibu
