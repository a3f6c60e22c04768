// Tells whether another of the maker's games is installed, and opens it or its page in the store.
#pragma once

#include <string>

namespace kibu {

class IAppLauncher;

/// Failures are reported to the server and never reach the caller.
class AppOpener {
public:
    static bool IsAppInstall(const std::string& package) { return IsAppInstallLocal(package); }
    static void AppOpen(const std::string& package) { AppOpenLocal(package); }

private:
    static bool IsAppInstallLocal(const std::string& package);
    static void AppOpenLocal(const std::string& package);
    /// The device's launcher, which stands for its activity and package manager. Throws when there is none.
    static IAppLauncher& IsPackageManager();
    static void AttemptAlternativeOpenMethods(const std::string& package, IAppLauncher& currentActivity);
};

}  // namespace kibu
