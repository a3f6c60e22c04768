// What the kit's own services need of its root, beyond what the game sees.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

class IKibuRoot {
public:
    static inline Ref<IKibuRoot> _this;
    virtual ~IKibuRoot() = default;

    /// The value of the handshake; empty when that failed.
    virtual std::string _hash() const = 0;
    /// The first ad configuration has come, or failed. `onDone` runs once the kit has reported itself ready.
    virtual void OnRavixInitFirst(DL_OnDone onDone) = 0;
    /// The server's settings from the ad configuration.
    virtual void SetFakeParams(int contentRating, bool isKidsMode, bool isCheckAppUpdate) = 0;
    /// Only notes the rating; `IKSDK::SetContentRating` tells the plugin too.
    virtual void SetContentRating(int contentRating) = 0;
};

}  // namespace kibu
