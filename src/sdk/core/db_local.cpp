/*
 * Maps each stored value to a preference key and supplies a fallback where none is stored. The
 * first construction writes the defaults for the session period, the ad queues and the reward
 * limits; a marker key keeps later runs from overwriting what has been stored since. Domains are
 * not among those defaults: their getters work out the fallback at each read. The ads object must
 * exist before the first construction and before a click domain is read, because both ask it for
 * the store.
 */
#include "sdk/core/db_local.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/storage/preferences.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/build_config.h"
#include "sdk/core/thread_timer.h"

namespace kibu {
namespace {

// Only the presence of this key counts, not its value. Under another name the defaults would be
// written again, over the stored queues, session period and reward data.
constexpr std::string_view kMarker = "kibu_dbLocal_7.0.1";
constexpr std::string_view kFirstStart = "mk_isFirstStart";
constexpr std::string_view kClientId = "mk_clientID";
constexpr std::string_view kSessionPeriod = "mk_sessionPeriod";
constexpr std::string_view kUrlClick = "mk_domenUrlClick";
constexpr std::string_view kUrlImage = "mk_domenUrlImage";
constexpr std::string_view kUrlVideo = "mk_domenUrlVideo";
constexpr std::string_view kRewardMax = "mk_rewardCountPerDayMax";
constexpr std::string_view kRewardShown = "mk_rewardCountShowing24";
constexpr std::string_view kRewardNextTime = "mk_rewardNextTimeShowAvailable";

// Serves both as the lower bound when a period is stored and as the answer when none is.
constexpr int kShortestSessionPeriod = 10;
constexpr int kFirstSessionPeriod = 13;
constexpr int kNoRewardLimit = -1;
// Without effect while the maximum is negative, because the count is then never compared.
constexpr int kFirstRewardsShown = 55;

struct DefaultQueue {
    EAdUnitType::E kind;
    int showTime;  // seconds
};
constexpr DefaultQueue kDefaultQueues[] = {
    {EAdUnitType::_BANNER, 38}, {EAdUnitType::_INTERSTITIAL, 3}, {EAdUnitType::_REWARD, 30}};

// Builds a queue with a single entry. The outer "A" is the kind of ad and the inner one the
// network, while "S" is the show time: a banner gets "S":38, with _HUADS as its network on the
// Huawei store and _ADMOB on any other.
std::string QueueText(const DefaultQueue& queue, EStoreType store) {
    const int network = store == EStoreType::_HUAWEI ? EAdNetworkType::_HUADS : EAdNetworkType::_ADMOB;
    return R"({"A":)" + std::to_string(queue.kind) + R"(,"R":[{"U":0,"A":)" + std::to_string(network) +
           R"(,"L":5,"V":0,"S":)" + std::to_string(queue.showTime) + R"(,"P":2}]})";
}

std::string ScenarioKey(EAdUnitType::E kind) {
    return "mk_scenarioRules_" + std::string(EAdUnitType::GetString(kind));
}

// Reads the settings at each call, so the app has to fill them in before a click domain is needed.
// An unlisted store gives an empty address.
std::string StoreAddress() {
    const KitSettings& settings = BuildConfig::Settings();
    switch (IViduZev::_thisAds->_eStoreType()) {
        case EStoreType::_GOOGLE_PLAY: return settings.googlePlayStore;
        case EStoreType::_HUAWEI: return settings.huaweiStore;
        case EStoreType::_APPLE: return settings.appleStore;
        case EStoreType::_AMAZON: return settings.amazonStore;
        case EStoreType::_APTOIDE: return settings.aptoideStore;
    }
    return "";
}

void SaveText(std::string_view key, const std::string& text) {
    Preferences::SetString(key, text);
    Preferences::Save();
}

}  // namespace

void dbLocal::Create() { _this = &Service<dbLocal>(); }

// Removes the keys instead of writing defaults into them, so the getters fall back to the current
// settings. Each domain is tested by itself, and one with another beginning stays. An empty prefix
// matches all three.
void dbLocal::ForgetDomains(const std::string& prefix) {
    for (const std::string_view key : {kUrlClick, kUrlImage, kUrlVideo}) {
        if (Preferences::GetString(key).starts_with(prefix)) {
            Preferences::Remove(key);
        }
    }
}

// The constructor needs IViduZev::_thisAds on a first run, as the network in the queues depends on
// the store.
dbLocal::dbLocal() {
    if (Preferences::Has(kMarker)) {
        return;
    }
    SetSessionPeriod(kFirstSessionPeriod);
    for (const DefaultQueue& queue : kDefaultQueues) {
        SetScenarioRules(queue.kind, QueueText(queue, IViduZev::_thisAds->_eStoreType()));
    }
    // With the last write, so that a run which is killed before it leaves the defaults to the next one.
    Preferences::SetInt(kMarker, 0);
    SetRewardData(kNoRewardLimit, kFirstRewardsShown, 0);
}

// The stored 0 has no meaning; the key's presence alone ends the first start.
bool dbLocal::_firstStart() const { return !Preferences::Has(kFirstStart); }
void dbLocal::SetFirstStartDone() { Preferences::SetInt(kFirstStart, 0); }

std::string dbLocal::_clientID() const { return Preferences::GetString(kClientId); }
void dbLocal::SetClientID(const std::string& clientId) { Preferences::SetString(kClientId, clientId); }

int dbLocal::_sessionPeriod() const { return Preferences::GetInt(kSessionPeriod, kShortestSessionPeriod); }

// Raises short periods instead of refusing them: 4 is stored as 10, while 13 stays 13.
void dbLocal::SetSessionPeriod(int sessionPeriod) {
    Preferences::SetInt(kSessionPeriod, std::max(sessionPeriod, kShortestSessionPeriod));
    Preferences::Save();
}

// The fallback is not stored, so a later change of the settings takes effect as long as no domain
// has been set.
std::string dbLocal::_domenUrlClick() const { return Preferences::GetString(kUrlClick, StoreAddress()); }
std::string dbLocal::_domenUrlImage() const {
    return Preferences::GetString(kUrlImage, BuildConfig::Settings().imageServer);
}
std::string dbLocal::_domenUrlVideo() const {
    return Preferences::GetString(kUrlVideo, BuildConfig::Settings().imageServer);
}

void dbLocal::SetDomenUrlClick(const std::string& url) { SaveText(kUrlClick, url); }
void dbLocal::SetDomenUrlImage(const std::string& url) { SaveText(kUrlImage, url); }
void dbLocal::SetDomenUrlVideo(const std::string& url) { SaveText(kUrlVideo, url); }

std::string dbLocal::GetScenarioRules(EAdUnitType::E kind) const {
    return Preferences::GetString(ScenarioKey(kind));
}

void dbLocal::SetScenarioRules(EAdUnitType::E kind, const std::string& scenarioRules) {
    if (!scenarioRules.empty()) {
        SaveText(ScenarioKey(kind), scenarioRules);
    }
}

// The three values belong together and replace the earlier ones as a set, followed by a single
// save.
void dbLocal::SetRewardData(int countPerDayMax, int rewardCountShowing24, int rewardNextTimeShowAvailable) {
    Preferences::SetInt(kRewardMax, countPerDayMax);
    Preferences::SetInt(kRewardShown, rewardCountShowing24);
    Preferences::SetInt(kRewardNextTime, rewardNextTimeShowAvailable);
    Preferences::Save();
}

// A negative maximum skips both the count and the waiting time. With a maximum of 5, a count of 4
// passes once the time has come, and a count of 5 fails whatever the time. A maximum of 0 allows
// no reward at all.
bool dbLocal::_isRewardAvailable() const {
    const int most = Preferences::GetInt(kRewardMax, kNoRewardLimit);
    return most < 0 || (Preferences::GetInt(kRewardShown) < most && _isRewardTimeOk() <= 0);
}

// Negative once the time has passed: a stored 1000 gives 600 at second 400 and -200 at second
// 1200.
int dbLocal::_isRewardTimeOk() const {
    using Limits = std::numeric_limits<int>;
    const std::int64_t wait = Preferences::GetInt(kRewardNextTime) - ThreadTimer::GetUnixTimeStampSeconds();
    // Clamped before the cast, so that a difference too large for an int keeps its sign instead of
    // wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(wait, Limits::min(), Limits::max()));
}

}  // namespace kibu
