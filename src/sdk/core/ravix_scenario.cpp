/*
 * Turns a scenario reply into the queues of ad rules for the kinds of ad the app uses.
 * ParseScenario reads the reply and drops queues of unused kinds. If the reply cannot be read, it
 * reports this unless told otherwise and falls back to the queues in the local store, read one
 * kind at a time. The ad settings and the local store are global objects and must exist before the
 * call.
 */
#include "sdk/core/ravix_scenario.h"

#include <algorithm>
#include <array>

#include "platform/base/log.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/db_local.h"
#include "sdk/core/net_request.h"
#include "sdk/core/replies.h"

namespace kibu {
namespace {

TBlock ReadBlock(const Json& json) {
    TBlock block;
    block.Y = ReadText(json, "Y");
    block.C = ReadText(json, "C");
    block.S = ReadText(json, "S");
    block.I = ReadText(json, "I");
    block.V = ReadText(json, "V");
    block.T = ReadText(json, "T");
    block.D = ReadText(json, "D");
    return block;
}

TRuleGameAllScreenUrl ReadScreens(const Json& json) {
    TRuleGameAllScreenUrl screens;
    screens.V = ReadText(json, "V");
    screens.H = ReadText(json, "H");
    screens.S = ReadText(json, "S");
    return screens;
}

TRules ReadRule(const Json& json) {
    TRules rule;
    rule.U = json["U"].IntOr(0);
    rule.A = json["A"].IntOr(0);
    rule.L = json["L"].IntOr(0);
    rule.V = json["V"].IntOr(0);
    rule.S = json["S"].IntOr(0);
    rule.P = json["P"].IntOr(0);
    rule.R = json["R"].IntOr(0);
    rule.iP = json["iP"].IntOr(0);
    rule.iB = json["iB"].IntOr(0);
    rule.iC1 = json["iC1"].IntOr(0);
    rule.iC2 = json["iC2"].IntOr(0);
    rule.iC3 = json["iC3"].IntOr(0);
    rule.Y = ReadText(json, "Y");
    rule.T = ReadText(json, "T");
    rule.D = ReadText(json, "D");
    rule.I = ReadText(json, "I");
    rule.C = ReadText(json, "C");
    rule.iV = ReadText(json, "iV");
    // False when absent, so the flag has to be sent to take effect.
    rule.iI = json["iI"].BoolOr(false);
    rule.iS = ReadScreens(json["iS"]);
    rule.B = ReadList(json["B"], ReadBlock);
    return rule;
}

TQueueAdUnit ReadQueue(const Json& json) {
    return {.A = json["A"].IntOr(0), .R = ReadList(json["R"], ReadRule)};
}

TRavix_Scenario ReadScenario(const Json& json) {
    // A reply without Q counts as unreadable and leads to the stored queues. Without this check it
    // could pass for a scenario that has no queues.
    if (!json["Q"].HasValue()) {
        throw JsonError("the reply has no queues");
    }
    return {ReadList(json["Q"], ReadQueue)};
}

// Takes a plain int because the kind comes straight from the reply; a number that is no known kind
// counts as unused and its queue is dropped.
bool IsUsed(int kind) {
    const IViduZevGet& ads = *IViduZevGet::_thisAdsGet;
    switch (kind) {
        case EAdUnitType::_BANNER: return ads._bannerIsUse();
        case EAdUnitType::_INTERSTITIAL: return ads._interstitialIsUse();
        case EAdUnitType::_REWARD: return ads._rewardIsUse();
        case EAdUnitType::_GAME_TOP: return ads._isGameOffers();
        default: return false;
    }
}

// The kinds that have a queue in the local store. _GAME_TOP is not among them, although IsUsed
// accepts it.
constexpr std::array kKindsWithDefaults = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL,
                                           EAdUnitType::_REWARD};

std::vector<TQueueAdUnit> StoredQueues() {
    std::vector<TQueueAdUnit> queues;
    for (const EAdUnitType::E kind : kKindsWithDefaults) {
        // The try sits inside the loop so that one unreadable queue is logged and skipped while
        // the others are still returned.
        try {
            if (IsUsed(kind)) {
                // The stored text is a single queue object, not a list under Q, hence ReadQueue
                // instead of ReadScenario.
                queues.push_back(ReadQueue(ReadReply(IdbLocal::_this->GetScenarioRules(kind))));
            }
        } catch (const JsonError& error) {
            Log::Error("the stored queue of " + EAdUnitType::GetMemberName(kind) +
                       " cannot be read: " + error.what());
        }
    }
    return queues;
}

}  // namespace

// The kind does not filter the result; it only names the request in the report and decides about
// the fallback. With isDefaultScenario set, a failure is not reported, but the fallback still
// applies.
std::vector<TQueueAdUnit> TRavix_Scenario::ParseScenario(EAdUnitType::E kind, const std::string& json,
                                                         bool isDefaultScenario) {
    try {
        std::vector<TQueueAdUnit> queues = ReadScenario(ReadReply(json)).Q;
        // With banner and reward queues in the reply and only rewards in use, just the reward
        // queue stays. The result may be empty, which is not a failure and does not bring in the
        // stored queues.
        std::erase_if(queues, [](const TQueueAdUnit& queue) { return !IsUsed(queue.A); });
        return queues;
    } catch (const JsonError& error) {
        if (!isDefaultScenario) {
            ReportCrash("TRavix_Scenario", "ParseScenario : " + EAdUnitType::GetMemberName(kind), "402",
                        error.what() + (" :: _json.count = " + std::to_string(json.size())));
        }
    }
    // _SELECT is not in the array but gets the fallback too; _GAME_TOP gets an empty list. The
    // fallback returns the stored queues of all three kinds in use, not only the requested one.
    const bool hasDefaults = kind == EAdUnitType::_SELECT || std::ranges::count(kKindsWithDefaults, kind) > 0;
    return hasDefaults ? StoredQueues() : std::vector<TQueueAdUnit>();
}

}  // namespace kibu
