// The fixture of the mediation tests: the real kit with scripted queues, and a game that notes what it is
// told.
#pragma once

#include <string>
#include <vector>

#include "sdk/kit_test.h"

namespace kibu {

class AdsTest : public KitTest {
protected:
    // The plugin's ad units.
    static constexpr const char* kBanner = "ExampleBanner_ADMOB";
    static constexpr const char* kInterstitial = "ExampleInterstitial_ADMOB";
    static constexpr const char* kReward = "ExampleReward_ADMOB";

    AdsTest();

    /// A rule of the plugin's networks, as JSON.
    static std::string Rule(EAdNetworkType::E network, int limit, int seconds = 5);
    static std::string Queue(EAdUnitType::E kind, const std::vector<std::string>& rules);
    static std::string Reply(const std::string& queues) { return R"({"Q":[)" + queues + "]}"; }
    /// Starts with a configuration that holds these queues, and lets the first ads load.
    void StartWith(const std::string& queues, bool isKidsMode = false);
    /// Lets that time pass, in long frames.
    void Pass(float seconds);

    int Count(const std::string& unit, const char* method) const;
    /// The ad unit reports these, in order.
    void Emit(const std::string& unit, const std::vector<std::string>& events);

    // Requests whose callbacks report to `Told`, each under the request's name.
    void AskInterstitial(const std::string& name);
    void AskReward(const std::string& name, bool ignoresLimits = false);
    /// What the game was told since the last call.
    std::vector<std::string> Told();

private:
    DL_OnDone Note(const std::string& line);

    std::vector<std::string> _told;
};

}  // namespace kibu
