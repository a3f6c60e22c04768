/*
 * Connects the clock and the score plate to the start and end of a game. The widgets are prepared
 * in Init and shown in OnSceneStart, while the derived game decides when the clock runs and when
 * the result opens.
 */
#include "scenes/common/timed_game.h"

#include "framework/widgets/button_bar.h"
#include "framework/widgets/score_counter.h"
#include "framework/widgets/timer.h"

namespace kibu {

void Common_TimedGame::Describe(Fields& f) {
    Common_ScoredGame::Describe(f);
    f("_timer", _timer)("_score", _score);
}

void Common_TimedGame::Init() {
    Common_ScoredGame::Init();
    _score->Init();
    // Both handlers are in place before the clock's own Init runs.
    _timer->OnTimer_ShowComplete = {this, &Common_TimedGame::OnTimer_ShowComplete};
    _timer->OnTimer_TimeOut = {this, &Common_TimedGame::OnTimer_TimeOut};
    _timer->Init();
}

void Common_TimedGame::OnSceneStart() {
    _gameButtonsClass->Show();
    _score->Show();
    _timer->Show();
}

void Common_TimedGame::StartClock() { _timer->Play(); }

void Common_TimedGame::StopClock() { _timer->Stop(); }

void Common_TimedGame::HideCounters() {
    _score->Hide();
    _timer->Hide();
}

void Common_TimedGame::ShowResult() { Common_ScoredGame::ShowResult(UICounter_Score::CurScore()); }

}  // namespace kibu
