// Connects the service kit to its servers and to the stand-ins for the device.
#pragma once

#include <memory>

#include "standins/accounts/standin_accounts.h"
#include "standins/device/standin_launcher.h"
#include "standins/device/standin_notifications.h"
#include "standins/device/standin_plugin.h"
#include "standins/server/standin_server.h"

namespace kibu {

struct DeviceStandins {
    std::shared_ptr<StandinPlugin> plugin;
    std::shared_ptr<StandinNotifications> notifications;
    std::shared_ptr<StandinLauncher> launcher;
    std::shared_ptr<StandinAccounts> accounts;
};

/// For the running engine, before its start scene. Addresses are only noted, not opened, until another
/// `IAddressOpener` is provided.
DeviceStandins ConnectKit(const ServerAddresses& servers, const ServerTokens& tokens);

}  // namespace kibu
