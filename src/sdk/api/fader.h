// The black cover over everything, which hides a change of scene or page.
#pragma once

#include "platform/scene/callback.h"

namespace kibu {

using OnFader = Callback<>;

/// In the names, 50 is the black midpoint of a fade out and in, and 100 its clear end.
class IFader {
public:
    static inline Ref<IFader> _this;
    virtual ~IFader() = default;

    /// Hides the cover at once.
    virtual void Set_0() = 0;
    /// Shows the cover in the colour it has.
    virtual void Set_100() = 0;
    /// From clear to black.
    virtual void StartingTo50(OnFader onFader50) = 0;
    /// From black to clear.
    virtual void StartingFrom50(OnFader onFader100) = 0;
    /// To black and back.
    virtual void StartingTo100(OnFader onFader50, OnFader onFader100) = 0;
    /// Clears the cover when it is black; otherwise calls back at once.
    virtual void BlackToTransparent(OnFader onFader) = 0;
};

}  // namespace kibu
