// Stands in for the device's other apps and its browser: it notes what was opened and opens nothing.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/app_launcher.h"

namespace kibu {

class StandinLauncher final : public IAppLauncher, public IAddressOpener {
public:
    /// The games that the stand-in server lists as installed are so here too.
    StandinLauncher();

    bool CanLaunch(const std::string& package) override { return installed.contains(package); }
    void Launch(const std::string& package) override { launched.push_back(package); }
    void ViewInStore(const std::string& /*address*/) override {
        throw std::runtime_error("there is no store app");
    }
    void Open(const std::string& address) override { opened.push_back(address); }

    std::set<std::string> installed;
    std::vector<std::string> launched;
    std::vector<std::string> opened;
};

}  // namespace kibu
