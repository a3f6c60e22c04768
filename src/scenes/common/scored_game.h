// The ending that all games with a score share: the result popup, then a replay or the game selection.
#pragma once

#include "framework/flow/game_main_class.h"

namespace kibu {

class Popup_Complete;

class Common_ScoredGame : public GameMainClass {
public:
    /// An override calls this first.
    void Describe(Fields& f) override;

protected:
    /// Prepares the popup. An override calls this first.
    void Init() override;
    /// Opens the popup. A visit has one result: a later call only corrects the number.
    void ShowResult(int score);

    Ref<Popup_Complete> _popupComplete;

private:
    void OnPopup_HideComplete(Ref<ButtonGeneral> button);

    bool _isResultShown = false;
};

}  // namespace kibu
