/*
 * Counts active seconds in a routine that runs once per frame. `Count` gathers frame time while
 * the app is not paused, and `OnActiveSecond` turns each gathered second into a banner tick and,
 * when a period is full, a session report. `OnAppPause` holds the counting and measures the time
 * away.
 */
#include "sdk/core/thread_timer.h"

#include <cmath>

#include "sdk/api/kibu_entry.h"
#include "sdk/api/kibu_main.h"
#include "sdk/core/net_request.h"

namespace kibu {
namespace {

constexpr std::int64_t kMillisecondsAwayForReset = 300'000;

}  // namespace

void ThreadTimer::CreateAndInit() {
    if (!_this) {
        _this = &Service<ThreadTimer>();
        IKibuMain::_this->_rootComponent()->StartRoutine(_this->Count());
    }
}

void ThreadTimer::OnAppPause(bool isPause) {
    m_isAppPause = isPause;
    if (isPause) {
        // A second pause without a return keeps the first moment, so the time away is measured
        // from its true start.
        _awaySince = _awaySince.value_or(Time::RealSinceStart());
    } else if (const auto since = std::exchange(_awaySince, std::nullopt)) {
        // No frame runs in the background, so the time away is judged on the return.
        if (std::llround((Time::RealSinceStart() - *since) * 1000) >= kMillisecondsAwayForReset) {
            KibuEntry::NeadReset(nullptr);
        }
    }
}

void ThreadTimer::Stop() {
    m_isRun = false;
    IKibuMain::_this->_rootComponent()->StopAllRoutines();
}

Routine ThreadTimer::Count() {
    while (m_isRun) {
        co_await NextFrame();
        if (m_isAppPause) {
            continue;
        }
        m_timeSecOne += Time::Delta();
        if (m_timeSecOne > 1) {
            // The remainder is carried over: 1.02 leaves 0.02, so the count does not drift.
            m_timeSecOne -= 1;
            OnActiveSecond();
        }
    }
}

void ThreadTimer::OnActiveSecond() {
    ++m_activeTimeSecond;
    // With a period of 13, reports go out at 13, 26 and 39 active seconds, each with the total so
    // far.
    if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
        m_sessionTime += m_sessionSendPeriod;
        INetRequest::_this->SendSessionTime(m_sessionTime);
    }
    _scenarioBannerTimeTicks();
}

}  // namespace kibu
