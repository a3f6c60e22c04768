// The ways out of the app: other installed apps, and addresses that the system opens.
#pragma once

#include <string>

namespace kibu {

/// Handed to the engine with `Provide`. A failing operation throws `std::runtime_error`.
class IAppLauncher {
public:
    virtual ~IAppLauncher() = default;

    /// Whether the package is installed and can be started.
    virtual bool CanLaunch(const std::string& package) = 0;
    virtual void Launch(const std::string& package) = 0;
    /// Shows a "market:" address in the store app.
    virtual void ViewInStore(const std::string& address) = 0;
};

/// Handed to the engine with `Provide`.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;
    virtual void Open(const std::string& address) = 0;
};

/// Hands a web or store address to the system. An empty one does nothing. Any other kind is refused and
/// logged, since addresses come from servers and the system would open a local file as readily.
void OpenAddress(const std::string& address);

}  // namespace kibu
