#include "sdk/ads/ads_test.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/scene/fields.h"

namespace kibu {

AdsTest::AdsTest() {
    SetRootFields(R"({"m_rewardIsUse": true, "m_isFacebook": true})");
    device.plugin->filled = {kBanner, kInterstitial, kReward};
}

std::string AdsTest::Rule(EAdNetworkType::E network, int limit, int seconds) {
    return fmt::format(R"({{"U":7,"A":{},"L":{},"S":{}}})", int{network}, limit, seconds);
}

std::string AdsTest::Queue(EAdUnitType::E kind, const std::vector<std::string>& rules) {
    return fmt::format(R"({{"A":{},"R":[{}]}})", int{kind}, fmt::join(rules, ","));
}

void AdsTest::StartWith(const std::string& queues, bool isKidsMode) {
    server.Script("/init",
                  fmt::format(R"({{"E":"","G":{{}},"C":{{"K":{}}},"R":{{"D":-1}},"A":{{}},"Q":[{}]}})",
                              int{isKidsMode}, queues));
    ASSERT_TRUE(Start());
    Run(0.5f);
}

void AdsTest::Pass(float seconds) {
    constexpr float kLongFrame = 0.1f;
    for (long frames = std::lround(seconds / kLongFrame); frames > 0; --frames) {
        Step(kLongFrame);
    }
}

int AdsTest::Count(const std::string& unit, const char* method) const {
    return static_cast<int>(device.plugin->Calls(unit, method).size());
}

void AdsTest::Emit(const std::string& unit, const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        device.plugin->Emit(unit, event);
    }
    Run(0.2f);
}

DL_OnDone AdsTest::Note(const std::string& line) {
    return [this, line] { _told.push_back(line); };
}

void AdsTest::AskInterstitial(const std::string& name) {
    Ads().InterstitialShow(Note(name + " before"), Note(name + " after"), [this, name](EAdUnitStatus status) {
        _told.push_back(name + " " + std::string(EnumName(status)));
    });
}

void AdsTest::AskReward(const std::string& name, bool ignoresLimits) {
    const auto show = ignoresLimits ? &IViduZev::RewardShowIgnore : &IViduZev::RewardShow;
    (Ads().*show)(name, "coins", name + " tag", Note(name + " before"), Note(name + " after"),
                  [this](bool isEarned, const std::string& key, const std::string& value) {
                      _told.push_back(key + (isEarned ? " earns " : " earns no ") + value);
                  });
}

std::vector<std::string> AdsTest::Told() {
    Run(0.2f);
    return std::exchange(_told, {});
}

}  // namespace kibu
