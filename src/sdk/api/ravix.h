// The hub that takes the ad configuration, as the start-up sees it.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

class IRavix {
public:
    static inline Ref<IRavix> _this;
    virtual ~IRavix() = default;

    virtual void OnAddNetworkInitStatus(EAdNetworkType::E network, EAdNetworkStatus::E status) = 0;
    /// The reply to a configuration request; empty when it failed.
    virtual void OnInit(const std::string& json, EAdUnitType::E kind) = 0;
};

}  // namespace kibu
