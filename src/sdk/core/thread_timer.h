// Counts and reports the seconds in which the app is active, and resets the kit after a long time away.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/clock.h"
#include "platform/scene/routine.h"
#include "sdk/api/delegates.h"

namespace kibu {

class IThreadTimer {
public:
    virtual ~IThreadTimer() = default;

    virtual void SetSessionNewPeriod() = 0;
    /// The active seconds between two reports.
    virtual void SetSessionPeriod(int sessionPeriod) = 0;
    /// Called once per active second.
    virtual void SetBannerREF(DL_OnDone scenarioBannerTimeTicks) = 0;
    /// Adds to the total of active seconds and gives it.
    virtual int GetActiveTimeInSecond(int addTime) = 0;
};

/// It has no thread: it counts in a routine on the kit's root.
class ThreadTimer final : public IThreadTimer, public Tracked {
public:
    static inline Ref<ThreadTimer> _this;
    static void CreateAndInit();

    // The kit's time base.
    static std::int64_t GetUnixTimeStampMiliSeconds() { return Time::UnixMilliseconds(); }
    static std::int64_t GetUnixTimeStampSeconds() { return GetUnixTimeStampMiliSeconds() / 1000; }

    void OnAppPause(bool isPause);
    /// Ends the counting, and every other routine on the root.
    void Stop();

    void SetSessionNewPeriod() override { m_sessionTime = 0; }
    void SetSessionPeriod(int sessionPeriod) override { m_sessionSendPeriod = sessionPeriod; }
    void SetBannerREF(DL_OnDone scenarioBannerTimeTicks) override {
        _scenarioBannerTimeTicks = std::move(scenarioBannerTimeTicks);
    }
    int GetActiveTimeInSecond(int addTime) override { return m_activeTimeSecond += addTime; }

private:
    static constexpr int kDefaultSendPeriod = 13;

    Routine Count();
    void OnActiveSecond();

    float m_timeSecOne = 0;  // gathered towards the next second
    int m_activeTimeSecond = 0;
    int m_sessionTime = 0;  // the seconds already reported
    int m_sessionSendPeriod = kDefaultSendPeriod;
    bool m_isRun = true;
    bool m_isAppPause = false;
    DL_OnDone _scenarioBannerTimeTicks;
    std::optional<double> _awaySince;  // real seconds
};

}  // namespace kibu
