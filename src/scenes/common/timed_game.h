// The wiring of the games that are played against the clock: the button bar, the score plate and the clock.
//
//     "Harbour_General": {"_levelCur": "Harbour", "_levelPrev": "GameSelect", "_gameButtonsClass": "Buttons",
//                         "_popupComplete": "Popup", "_timer": "Clock", "_score": "Score"}
#pragma once

#include "scenes/common/scored_game.h"

namespace kibu {

class UICounter_Score;
class UICounter_Timer;

/// The game calls `StartClock` when play really begins, and ends with `HideCounters` and `ShowResult`.
class Common_TimedGame : public Common_ScoredGame {
public:
    /// An override calls this first.
    void Describe(Fields& f) override;

protected:
    /// Prepares the popup, the score and the clock. An override calls this first.
    void Init() override;
    /// Shows the bar, the score and the clock, which does not run yet. An override calls this first.
    void OnSceneStart() override;

    virtual void OnTimer_ShowComplete() {}
    virtual void OnTimer_TimeOut() = 0;

    void StartClock();
    void StopClock();
    void HideCounters();
    /// Opens the popup with the score of the plate.
    void ShowResult();

    Ref<UICounter_Timer> _timer;
    Ref<UICounter_Score> _score;
};

}  // namespace kibu
