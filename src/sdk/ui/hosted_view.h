// What the views host asks of everything that it holds.
#pragma once

#include <initializer_list>

#include "sdk/api/locales.h"

namespace kibu {

class IViewCloseEarly {
public:
    virtual ~IViewCloseEarly() = default;
    /// Closes at once, without animation and without an answer.
    virtual void CloseEarly() = 0;
};

/// The host calls `Init`, then `SetLanguage`, and only then the first layout. All of them come while the view
/// is hidden too.
class IHostedView : public IViewCloseEarly {
public:
    /// Registers the view as its interface's `_this`, and hides it.
    virtual void Init() = 0;
    virtual void SetLanguage() {}
    virtual void SetPortrait() = 0;
    virtual void SetLandscape() = 0;
};

/// Takes each view through that step.
inline void InOrder(void (IHostedView::*step)(), std::initializer_list<Ref<IHostedView>> views) {
    for (const Ref<IHostedView>& view : views) {
        ((*view).*step)();
    }
}

}  // namespace kibu
