// The base of the dialogs that slide up from the bottom edge while the screen behind them dims.
#pragma once

#include "sdk/ui/view.h"

namespace kibu {

class ASlidingDialog : public AView {
public:
    void Describe(Fields& f) override;

protected:
    // `height` is the panel's; `speed` is in slides a second.
    Routine SlideIn(float height, float speed);
    Routine SlideOut(float height, float speed);

    Ref<SceneObject> mh_trans;  // what slides
    RoutineHandle _animation;   // taps are ignored while it runs

private:
    /// From 0, out of sight, to 1, in place.
    void SetProgress(float t, float height);
};

}  // namespace kibu
