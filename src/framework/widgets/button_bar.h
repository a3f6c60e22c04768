// A level's buttons: one handler for all their clicks, and showing and hiding them together.
// The template "framework/widgets/button_bar" is a bar with "BtnBack" in the top left corner.
#pragma once

#include <vector>

#include "framework/widgets/button.h"

namespace kibu {

class GameButtonsClass final : public Component {
public:
    using actionGameButtons = Callback<>;

    ButtonGeneral::actionButtonGeneral OnGameButtons_Click;
    std::vector<Ref<ButtonGeneral>> _buttons;

    void Describe(Fields& f) override { f("_buttons", _buttons); }

    void Init();
    /// Takes a button made after `Init` into the bar, and inits it.
    void Add(const Ref<ButtonGeneral>& button);
    /// The callback runs when the last button has arrived; never, if none had to move. It takes the place of
    /// the one from an earlier `Show` or `Hide`.
    void Show(actionGameButtons onActionComplete = nullptr);
    void Hide(actionGameButtons onActionComplete = nullptr);

private:
    void Hook(ButtonGeneral& button);
    void OnButtons_ShowComplete(ButtonGeneral&);
    void OnButtons_HideComplete(ButtonGeneral&);
    void ReportWhenAllAre(ANIMATION_STATE state);

    actionGameButtons _onActionComplete;
};

}  // namespace kibu
