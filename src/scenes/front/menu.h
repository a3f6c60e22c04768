// The title menu, and the operations with which the game makes way for the kit's screens.
#pragma once

#include "framework/flow/game_main_class.h"
#include "sdk/api/delegates.h"

namespace kibu {

class Menu_General final : public GameMainClass {
public:
    /// No touches and no sound while one of the kit's screens is up.
    static void SetKibuViewOn();
    static void SetKibuViewOff();
    static void ShowGameOffer();
    /// `onDone` runs once the offer bar is gone.
    static void GameOfferHide(DL_OnDone onDone);

    /// The offer bar leaves, then the buttons, then the menu.
    void OnPlay();
    void OnRate();
    void OnSite() {}

private:
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::menu); }
    void OnButtonGeneral_Click(ButtonGeneral& button) override;

    void AskToQuit();
    static void OnQuitAnswer(EButtonResponse answer, const Ref<Menu_General>& menu);
};

}  // namespace kibu
