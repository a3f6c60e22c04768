// What depends on the store that the build targets: its addresses, and the ad-unit ids in use.
#pragma once

#include <string>

#include "sdk/core/ad_units_data.h"

namespace kibu {

/// An address is empty where the store has no such page.
class Platform {
public:
    /// The root's test configuration in a test build, otherwise its real one.
    static Ref<AdUnitsData> GetAdUnitsData();

    static std::string GetPathRateApp();
    static std::string GetUrlSite(const std::string& urlYourSite);
    static std::string GetUrlMoreGames(const std::string& developerName);
};

}  // namespace kibu
