/*
 * Shows the score popup once per visit and turns the button that closed it into the next level.
 */
#include "scenes/common/scored_game.h"

#include "framework/widgets/button.h"
#include "framework/widgets/popup.h"

namespace kibu {

void Common_ScoredGame::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_popupComplete", _popupComplete);
}

void Common_ScoredGame::Init() { _popupComplete->Init(); }

void Common_ScoredGame::ShowResult(int score) {
    _popupComplete->SetScore(score);
    // `std::exchange` returns the old flag while setting it, so only the first call gets in.
    if (!std::exchange(_isResultShown, true)) {
        _popupComplete->Show({this, &Common_ScoredGame::OnPopup_HideComplete});
    }
}

void Common_ScoredGame::OnPopup_HideComplete(Ref<ButtonGeneral> button) {
    // Closing without a button leads to the selection too.
    _levelNext = button && button->Name() == "Btn_Again" ? _levelCur : LEVEL_TYPE::GameSelect;
    SetLevelNext();
}

}  // namespace kibu
