// The maker's games and the ad configuration that the stand-in server builds from them.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kibu {

struct ServerAddresses;

/// Reply texts, made once from "standins/catalogue.json" and unchanging from then on.
class ServerCatalogue {
public:
    /// Throws `std::runtime_error`, naming the file, when it cannot be read.
    ServerCatalogue(const std::filesystem::path& file, const ServerAddresses& addresses);

    /// The settings with the queue of one ad kind (its number as text), or with all queues for any other
    /// text.
    const std::string& Configuration(const std::string& kind = "") const;
    /// The queues alone, chosen in the same way.
    const std::string& Scenario(const std::string& kind) const;
    const std::string& RewardLimits() const { return _rewardLimits; }
    const std::string& RateQuestion() const { return _rateQuestion; }
    /// The web page that a click on the game with this package opens.
    std::optional<std::string> StorePage(const std::string& package) const;

private:
    struct Replies {
        std::string configuration;
        std::string scenario;
    };

    void Read(const std::filesystem::path& file, const ServerAddresses& addresses);
    const Replies& RepliesFor(const std::string& kind) const;

    Replies _allKinds;
    std::map<std::string, Replies> _byKind;
    std::map<std::string, std::string> _storePages;
    std::string _rewardLimits;
    std::string _rateQuestion;
};

}  // namespace kibu
