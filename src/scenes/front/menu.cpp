/*
 * Handles the title menu's buttons and switches touch and sound for the kit's screens. Playing and
 * quitting both hide the offer bar first and go on in its callback: one hides the buttons and
 * changes the level, the other asks the kit whether to quit.
 */
#include "scenes/front/menu.h"

#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/button_bar.h"
#include "platform/base/log.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"

namespace kibu {

static const ComponentType<Menu_General> kMenu_General{"Menu_General"};

void Menu_General::SetKibuViewOn() {
    TouchController::instance->SetActive(false);
    AudioController::instance->SetPauseOn();
}

void Menu_General::SetKibuViewOff() {
    TouchController::instance->SetActive(true);
    AudioController::instance->SetPauseOff();
}

void Menu_General::ShowGameOffer() {
    if (IViduZev::_thisAds) {
        IViduZev::_thisAds->GameOfferShow(SetKibuViewOn, SetKibuViewOff,
                                          {AudioController::instance, &AudioController::UpdateChange});
    }
}

// Without an ads object onDone runs inside this call, so a caller must be ready for it before
// GameOfferHide returns.
void Menu_General::GameOfferHide(DL_OnDone onDone) {
    if (IViduZev::_thisAds) {
        IViduZev::_thisAds->GameOfferHide(std::move(onDone));
    } else {
        onDone();
    }
}

void Menu_General::OnButtonGeneral_Click(ButtonGeneral& button) {
    if (button.Name() == "BtnPlay") {
        OnPlay();
    } else if (button.Name() == "BtnBack") {
        AskToQuit();
    }
}

void Menu_General::OnPlay() {
    Log::Info("OnPlay");
    GameOfferHide({this, [this] { _gameButtonsClass->Hide({this, &Menu_General::SetLevelNext}); }});
}

void Menu_General::OnRate() { Log::Info("OnRate"); }

// These callbacks are not tied to the menu: if "BtnPlay" was pressed just before, it is gone by the time of
// the answer, and the touch hub must come back all the same.
void Menu_General::AskToQuit() {
    TouchController::instance->SetActive(false);
    // The callback holds its own reference instead of `this`, so OnQuitAnswer can test whether the
    // menu still exists.
    GameOfferHide([menu = Ref<Menu_General>(this)] {
        IKibuMain::_this->AppQuitTry([menu](EButtonResponse answer) { OnQuitAnswer(answer, menu); });
    });
}

void Menu_General::OnQuitAnswer(EButtonResponse answer, const Ref<Menu_General>& menu) {
    if (answer == EButtonResponse::_YES) {
        IKibuMain::_this->AppQuit();
    }
    if (menu) {
        ShowGameOffer();
    }
    // Outside the menu check and reached for either answer, even after AppQuit, because AskToQuit
    // switched the touches off.
    TouchController::instance->SetActive(true);
}

}  // namespace kibu
