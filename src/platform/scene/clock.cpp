/*
 * Keeps one shared record of frame times and advances it from the engine's clock. Each frame's
 * start measures the step since the last one, caps it and then scales it. The getters read that
 * record, so game time holds still within a frame, while the real time since the start asks the
 * clock anew.
 */
#include "platform/scene/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/scene/engine.h"

namespace kibu {
namespace {

struct FrameTime {
    double start = 0;
    double lastFrame = 0;
    double sinceStart = 0;
    float realDelta = 0;
    float delta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

const Clock& TheClock() { return *Engine::Current().Options().clock; }

}  // namespace

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounded, not cut off: 0.0166 seconds add 17 milliseconds, not 16.
std::int64_t ManualClock::UnixMilliseconds() const { return _start + std::llround(_seconds * 1000); }

float Time::Delta() { return Service<FrameTime>().delta; }
float Time::RealDelta() { return Service<FrameTime>().realDelta; }
double Time::SinceStart() { return Service<FrameTime>().sinceStart; }
double Time::RealSinceStart() { return TheClock().Seconds() - Service<FrameTime>().start; }
std::int64_t Time::UnixMilliseconds() { return TheClock().UnixMilliseconds(); }
std::int64_t Time::Frame() { return Service<FrameTime>().frame; }
float Time::Scale() { return Service<FrameTime>().scale; }
void Time::SetScale(float scale) { Service<FrameTime>().scale = scale; }

void Time::Start() {
    Service<FrameTime>().start = TheClock().Seconds();
    SkipTimeAway();
}

void Time::BeginFrame() {
    FrameTime& time = Service<FrameTime>();
    const double now = TheClock().Seconds();
    // After a hitch of 2 seconds at scale 0.5, the real step is 1/3, the scaled one 1/6, and only
    // that 1/6 joins the running sum.
    time.realDelta = std::min(static_cast<float>(now - time.lastFrame), kLongestFrame);
    time.delta = time.realDelta * time.scale;
    time.sinceStart += time.delta;
    time.lastFrame = now;
    ++time.frame;
}

// Moves the mark that the next frame measures from, so the time until now enters no step.
void Time::SkipTimeAway() { Service<FrameTime>().lastFrame = TheClock().Seconds(); }

}  // namespace kibu
