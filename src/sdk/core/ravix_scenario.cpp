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
    block.Y = json["Y"].StringOr("");
    block.C = json["C"].StringOr("");
    block.S = json["S"].StringOr("");
    block.I = json["I"].StringOr("");
    block.V = json["V"].StringOr("");
    block.T = json["T"].StringOr("");
    block.D = json["D"].StringOr("");
    return block;
}

TRuleGameAllScreenUrl ReadScreens(const Json& json) {
    TRuleGameAllScreenUrl screens;
    screens.V = json["V"].StringOr("");
    screens.H = json["H"].StringOr("");
    screens.S = json["S"].StringOr("");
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
    rule.Y = json["Y"].StringOr("");
    rule.T = json["T"].StringOr("");
    rule.D = json["D"].StringOr("");
    rule.I = json["I"].StringOr("");
    rule.C = json["C"].StringOr("");
    rule.iV = json["iV"].StringOr("");
    rule.iI = json["iI"].BoolOr(false);
    rule.iS = ReadScreens(json["iS"]);
    rule.B = ReadList(json["B"], ReadBlock);
    return rule;
}

TQueueAdUnit ReadQueue(const Json& json) {
    return {.A = json["A"].IntOr(0), .R = ReadList(json["R"], ReadRule)};
}

TRavix_Scenario ReadScenario(const Json& json) {
    if (!json["Q"].HasValue()) {
        throw JsonError("the reply has no queues");
    }
    return {ReadList(json["Q"], ReadQueue)};
}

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

constexpr std::array kKindsWithDefaults = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL,
                                           EAdUnitType::_REWARD};

std::vector<TQueueAdUnit> StoredQueues() {
    std::vector<TQueueAdUnit> queues;
    for (const EAdUnitType::E kind : kKindsWithDefaults) {
        try {
            if (IsUsed(kind)) {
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

std::vector<TQueueAdUnit> TRavix_Scenario::ParseScenario(EAdUnitType::E kind, const std::string& json,
                                                         bool isDefaultScenario) {
    try {
        std::vector<TQueueAdUnit> queues = ReadScenario(ReadReply(json)).Q;
        std::erase_if(queues, [](const TQueueAdUnit& queue) { return !IsUsed(queue.A); });
        return queues;
    } catch (const JsonError& error) {
        if (!isDefaultScenario) {
            ReportCrash("TRavix_Scenario", "ParseScenario : " + EAdUnitType::GetMemberName(kind), "402",
                        error.what() + (" :: _json.count = " + std::to_string(json.size())));
        }
    }
    const bool hasDefaults = kind == EAdUnitType::_SELECT || std::ranges::count(kKindsWithDefaults, kind) > 0;
    return hasDefaults ? StoredQueues() : std::vector<TQueueAdUnit>();
}

}  // namespace kibu
