#include "app/kit.h"

#include "sdk/core/build_config.h"
#include "sdk/root/kibu_preloader.h"

namespace kibu {
namespace {

void ApplySettings(const ServerAddresses& servers, const ServerTokens& tokens) {
    // Held by reference: the writes below must reach the shared settings, not a copy.
    KitSettings& settings = BuildConfig::Settings();
    settings._URL_HANDSHAKES = servers.handshakes;
    settings._URL_RAVIX = servers.ravix;
    settings._URL_SESSION = servers.session;
    settings._URL_EVENT = servers.event;
    settings._URL_CRASH_REPORT = servers.crashReport;
    settings._URL_EVENTS = servers.events;
    settings._URL_AUTH = servers.auth;
    settings.mirror = servers.mirror;
    settings.imageServer = servers.images;
    settings.site = servers.site;
    // Where a click on one of our own ads leads until the ad configuration says otherwise.
    settings.googlePlayStore = settings.appleStore = settings.aptoideStore = servers.click;
    settings.accountToken = tokens.account;
    settings.otherToken = tokens.other;
}

}  // namespace

DeviceStandins ConnectKit(const ServerAddresses& servers, const ServerTokens& tokens) {
    ApplySettings(servers, tokens);
    DeviceStandins device{std::make_shared<StandinPlugin>(), std::make_shared<StandinNotifications>(),
                          std::make_shared<StandinLauncher>(), std::make_shared<StandinAccounts>()};
    Provide<IObjectBridge>(device.plugin);
    Provide<INotificationCenter>(device.notifications);
    Provide<IAppLauncher>(device.launcher);
    // One launcher serves both interfaces. PlayInWindow later provides another address opener, and
    // this object stays on as the app launcher.
    Provide<IAddressOpener>(device.launcher);
    Provide<IAccountService>(device.accounts);
    KibuPreloader::Install();
    // The caller shares these objects with the kit, and can so read what they have noted.
    return device;
}

}  // namespace kibu
