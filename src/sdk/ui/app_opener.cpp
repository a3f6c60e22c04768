/*
 * Checks for and starts an installed app through the device's launcher, and falls back to its
 * store page when the app cannot be started. Both entry points catch `std::runtime_error`,
 * including the one thrown when there is no launcher, then log and report it; the check then
 * answers false.
 */
#include "sdk/ui/app_opener.h"

#include "platform/base/log.h"
#include "platform/device/app_launcher.h"
#include "sdk/core/net_request.h"

namespace kibu {
namespace {

/// The usual cause: a phone hides the packages that the app's manifest does not list.
constexpr const char* kLikelyCause = "not add manifest.queries";

}  // namespace

IAppLauncher& AppOpener::IsPackageManager() {
    IAppLauncher* launcher = Provided<IAppLauncher>();
    if (launcher == nullptr) {
        throw std::runtime_error("this device has no package manager");
    }
    return *launcher;
}

bool AppOpener::IsAppInstallLocal(const std::string& package) {
    Log::Info("UUU: IsAppInstallLocal: 1");
    try {
        const bool isInstalled = IsPackageManager().CanLaunch(package);
        Log::Info(isInstalled ? "UUU: IsAppInstallLocal: 2" : "UUU: IsAppInstallLocal: 3");
        return isInstalled;
    } catch (const std::runtime_error& error) {
        Log::Info(std::string("UUU: IsAppInstallLocal: 4: _exception.Message = ") + error.what());
        ReportCrash("IsAppInstallLocal", kLikelyCause, "error", error.what());
        return false;
    }
}

void AppOpener::AppOpenLocal(const std::string& package) {
    Log::Info("UUU: AppOpenLocal: 1");
    try {
        IAppLauncher& launcher = IsPackageManager();
        if (launcher.CanLaunch(package)) {
            launcher.Launch(package);
            return;
        }
        Log::Info("UUU: AppOpenLocal: 3");
        // This is no proof that the app is missing: it may only be hidden from the query, hence a
        // warning that carries the likely cause.
        INetRequest::_this->CrashWarn("AppOpenLocal", kLikelyCause, "_package", package);
        AttemptAlternativeOpenMethods(package, launcher);
    } catch (const std::runtime_error& error) {
        Log::Info(std::string("UUU: AppOpenLocal: 4: _exception.Message = ") + error.what());
        ReportCrash("AppOpener", kLikelyCause, "error", error.what());
    }
}

void AppOpener::AttemptAlternativeOpenMethods(const std::string& package, IAppLauncher& currentActivity) {
    const std::string address = "market://details?id=" + package;
    try {
        currentActivity.ViewInStore(address);
    } catch (const std::runtime_error&) {
        // The same address goes to the general opener when the store view throws. This second
        // attempt is not guarded here, so a `std::runtime_error` from it ends in the `catch` of
        // `AppOpenLocal`.
        OpenAddress(address);
    }
}

}  // namespace kibu
