// The base of the navy pages that open over the settings: each comes and goes behind the fader, and has a
// close button at the top right.
#pragma once

#include "sdk/ui/view.h"

namespace kibu {

class AFullPage : public AView {
public:
    void Describe(Fields& f) override;
    void CloseEarly() override;

protected:
    // Both call their step while the screen is black, before the page changes. So does `onFinish`, after it.
    void Open(DL_OnDone onBlack, DL_OnDone onFinish);
    void Close(DL_OnDone onBlack);

    void PlaceCloseButton();

    Ref<AButton> mc_butQuit;

private:
    DL_OnDone OnFinish;
};

}  // namespace kibu
