/*
 * Moves a panel and the dimming behind it with one progress value, so that both start and end
 * together. The two routines step that value once a frame by the elapsed time, and SetProgress
 * turns it into an alpha and a height.
 */
#include "sdk/ui/sliding_dialog.h"

#include "platform/tween/curve.h"
#include "sdk/api/dialogs.h"
#include "sdk/ui/view_waiting.h"

namespace kibu {

void ASlidingDialog::Describe(Fields& f) { f("mh_trans", mh_trans); }

Routine ASlidingDialog::SlideIn(float height, float speed) {
    IViewWaiting::_this->ShowOnlyBgWithAlpha(0);
    // The speed has to be above zero, or the loop would not end.
    for (float t = 0; t < 1; t += Time::Delta() * speed) {
        SetProgress(t, height);
        co_await NextFrame();
    }
    // The loop leaves before t = 1 is drawn, so the final position is set here.
    SetProgress(1, height);
}

Routine ASlidingDialog::SlideOut(float height, float speed) {
    for (float t = 1; t > 0; t -= Time::Delta() * speed) {
        SetProgress(t, height);
        co_await NextFrame();
    }
    SetProgress(0, height);
}

void ASlidingDialog::SetProgress(float t, float height) {
    constexpr float kDimming = 0.8f;
    // For a panel of height 1 this is -1.5. A curve value of -1 puts the panel there, and 0 puts
    // it at its origin.
    const float startY = -height / 2 - 1;
    IViewWaiting::_this->SetAlpha(t * kDimming);
    mh_trans->SetLocalY(-IViewParentControl::_this->_macHideng().Evaluate(t) * startY);
}

}  // namespace kibu
