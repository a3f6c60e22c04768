// What SDL can tell of the device, and do on it.
#pragma once

#include "platform/device/app_launcher.h"
#include "platform/device/device.h"

namespace kibu {

class SdlAddressOpener final : public IAddressOpener {
public:
    void Open(const std::string& address) override;
};

/// The first of the user's preferred languages.
SystemLanguage ReadSystemLanguage();

}  // namespace kibu
