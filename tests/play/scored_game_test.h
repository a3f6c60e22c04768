// The fixtures for games that end in the result popup.
#pragma once

#include "framework/flow/game_main_class.h"
#include "framework/widgets/score_counter.h"
#include "framework/widgets/timer.h"
#include "framework/widgets/timer_progress.h"
#include "platform/text/text_mesh.h"
#include "play/play_test.h"

namespace kibu {

class ScoredGameTest : public PlayTest {
protected:
    /// Waits for the popup.
    std::string Result(float seconds = kPatience) {
        WaitForTouchable("Btn_Again", seconds);
        return Find<TextMesh>("Popup/Result")->text;
    }

    void Replay() {
        const LEVEL_TYPE level = Level();
        const Ref<GameMainClass> visit = GameMainClass::instance;
        Tap("Btn_Again");
        ASSERT_TRUE(WaitUntil([&] { return !visit; }));
        WaitForLevel(level);
    }

    void LeaveBy(const char* button) {
        Tap(button);
        WaitForLevel(LEVEL_TYPE::GameSelect);
        WaitForTouchable("BtnBack", 3);
    }
};

/// For those with the score plate and the alarm clock.
class TimedGameTest : public ScoredGameTest {
protected:
    static int Score() { return UICounter_Score::CurScore(); }
    static float TimeLeft() { return UICounter_Timer::instance->Progress()->TimeLeft(); }
    /// Spares a test the wait for the end of the clock.
    static void LeaveOnTheClock(float seconds) { UICounter_Timer::instance->Progress()->Init(seconds); }
};

}  // namespace kibu
