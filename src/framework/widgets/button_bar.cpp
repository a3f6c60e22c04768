/*
 * Sends one show or hide to a whole row of buttons and gathers their clicks in one handler. A
 * button has to pass through `Hook`, by way of `Init` or `Add`, before its clicks arrive here.
 * Each button's own completion comes back to the bar, which then looks at all of them before it
 * runs its single callback.
 */
#include "framework/widgets/button_bar.h"

#include <algorithm>

namespace kibu {

static const ComponentType<GameButtonsClass> kGameButtons{"GameButtonsClass"};

void GameButtonsClass::Init() {
    for (const auto& button : _buttons) {
        Hook(*button);
    }
}

void GameButtonsClass::Add(const Ref<ButtonGeneral>& button) {
    _buttons.push_back(button);
    Hook(*button);
}

void GameButtonsClass::Hook(ButtonGeneral& button) {
    // The lambda reads `OnGameButtons_Click` at the moment of the click, so the handler may be set
    // or changed after `Init`.
    button.OnButtonGeneral_Click.Add(
        {this, [this](ButtonGeneral& clicked) { OnGameButtons_Click(clicked); }});
    button.Init();
}

void GameButtonsClass::Show(actionGameButtons onActionComplete) {
    // Stored before the loop, so a button that completes at once already finds the new callback.
    _onActionComplete = std::move(onActionComplete);
    for (const auto& button : _buttons) {
        button->Show({this, &GameButtonsClass::OnButtons_ShowComplete});
    }
}

void GameButtonsClass::Hide(actionGameButtons onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    for (const auto& button : _buttons) {
        button->Hide({this, &GameButtonsClass::OnButtons_HideComplete});
    }
}

void GameButtonsClass::OnButtons_ShowComplete(ButtonGeneral&) { ReportWhenAllAre(ANIMATION_STATE::show); }

void GameButtonsClass::OnButtons_HideComplete(ButtonGeneral&) { ReportWhenAllAre(ANIMATION_STATE::hide); }

// Runs at every single arrival. With three animated buttons that arrive one after another, the
// first two calls find one still moving and do nothing; the third reports.
void GameButtonsClass::ReportWhenAllAre(ANIMATION_STATE state) {
    // A button without an animation never moves, so nobody waits for it.
    const auto hasArrived = [&](const auto& button) {
        return !button->_objectAnimation || button->AnimationState() == state;
    };
    if (std::ranges::all_of(_buttons, hasArrived)) {
        _onActionComplete();
    }
}

}  // namespace kibu
