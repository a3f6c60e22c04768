// What the catalogue and My Games share: they fill the screen, have a quit button, and open other games.
#pragma once

#include "sdk/offers/view_go.h"

namespace kibu {

class AViewGoFull : public AViewGo {
public:
    void Describe(Fields& f) override;

    void Show() override;
    void CloseEarly() override;

protected:
    void SetPosButQuit();
    /// Fits the quit button and the pattern to the screen.
    void LayOutFrame();
    /// Hides the page and brings the bar back.
    void Close();
    /// Reports the click, then, past the parental gate, launches the game or opens its store page. This app
    /// itself is reached by closing the page.
    void OpenGame(const std::string& package, EAdUnitType::E kind);

private:
    void ShowPattern();

    Ref<AButton> mh_butQuit;
    Ref<SpriteRenderer> mh_spRenButQuitIcon;
};

}  // namespace kibu
