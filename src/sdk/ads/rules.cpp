/*
 * Turns one queue of the server's scenario into the rule objects that a scenario works through.
 * CreateRulesInScenario walks the queue in order, passes over entries whose network has not
 * reported a good start, and builds a game record, one rule per house creative, or a single
 * network rule. The show limit and counter set here later decide, through IsHaveSomethingToShow,
 * whether a rule can still be used.
 */
#include "sdk/ads/rules.h"

#include <charconv>
#include <string_view>

#include "platform/base/log.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/net_request.h"

namespace kibu {
namespace {

/// The piece with that index of the text split at `separator`; empty when there is none.
std::string_view Piece(std::string_view text, char separator, int index) {
    // Each pass cuts off the text up to the next separator: "a_b_c" with index 1 becomes "b_c",
    // and the return below yields "b".
    for (; index > 0; --index) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(separator));
}

int AppIdOf(const std::string& kibuAdId) {
    if (kibuAdId.empty()) {
        Log::Error("ERROR: 99999232323232e4523e2e");
        ReportCrash("RuleGameAll", "ctor", "int.TryParse(m_kibuAdId.Split(_)[0], out m_appId)",
                    "the game has no ad id");
        return 0;
    }
    const std::string_view digits = Piece(kibuAdId, '_', 0);
    const char* end = digits.data() + digits.size();
    int appId = 0;
    // The whole piece must read as a number: "12_ab" gives 12, but "12x_ab" stops before the end
    // and gives 0. A number too large for int also gives 0, since from_chars then leaves appId
    // untouched.
    return std::from_chars(digits.data(), end, appId).ptr == end ? appId : 0;
}

/// The value of the address's first query parameter.
std::string PackageOf(const std::string& urlClick) {
    if (IViduZev::_thisAds->_eStoreType() == EStoreType::_APPLE) {
        // That store's links name no package, so a game record of such a build keeps none. The line is not a
        // note to ourselves: its wording is what the maker's log readers look for, and it stays as it is.
        Log::Info("UUU: TODO: !!!: .... for apple");
        return {};
    }
    // "page?id=com.a.b&r=2" is cut to "id=com.a.b&r=2", then "id=com.a.b", then "com.a.b". The
    // parameter's name is not checked, and an address without a query gives an empty string.
    return std::string(Piece(Piece(Piece(urlClick, '?', 1), '&', 0), '=', 1));
}

bool IsInitialised(EAdNetworkType::E network, const NetworkStatuses& statuses) {
    const auto status = statuses.find(network);
    return status != statuses.end() && status->second == EAdNetworkStatus::_INITED_OK;
}

void AddAdRules(RuleList& rules, EAdNetworkType::E network, const TRules& rule) {
    if (network == EAdNetworkType::_CROSS_PROMOTION) {
        for (const TBlock& block : rule.B) {
            // The server's limit is not passed on: each creative gets a limit of one show, so
            // three blocks give three rules and no blocks give none.
            rules.push_back(std::make_shared<RuleCross>(RuleCross().Set(network, rule.U, rule.S, block)));
        }
    } else if (network != EAdNetworkType::_GAME_OFFERS) {
        rules.push_back(std::make_shared<RuleOther>(RuleOther().Set(network, rule)));
    }
}

}  // namespace

RuleCrossData::RuleCrossData(const TBlock& block)
    : m_kibuAdId(block.Y),
      m_urlClick(block.C),
      m_urlScreen(block.S),
      m_urlIcon(block.I),
      m_urlVideo(block.V),
      m_title(block.T),
      m_description(block.D) {}

bool ARule::IsHaveSomethingToShow() const {
    // Limit -1 passes at any count and limit 0 at none; with limit 3 the counts 0 to 2 pass and 3
    // does not.
    return m_countShowingLimit == kUnlimited ||
           (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
}

RuleOther& RuleOther::Set(EAdNetworkType::E network, const TRules& rule) {
    m_ruleId = rule.U;
    m_showTime = rule.S;
    me_adNetworkType = network;
    m_countShowingLimit = rule.L;
    m_countShowingValue = rule.V;
    return *this;
}

RuleCross& RuleCross::Set(EAdNetworkType::E network, int ruleId, int showTime, const TBlock& block) {
    m_ruleId = ruleId;
    m_showTime = showTime;
    me_adNetworkType = network;
    m_countShowingLimit = 1;
    m_countShowingValue = 0;
    m_ruleCrossData = RuleCrossData(block);
    return *this;
}

RuleGameAll::RuleGameAll(const TRules& rule)
    : m_appId(AppIdOf(rule.Y)),
      m_kibuAdId(rule.Y),
      m_title(rule.T),
      m_description(rule.D),
      m_urlIcon(rule.I),
      m_urlClick(rule.C),
      m_isPayed(rule.iP),
      m_isInstalled(rule.iI),
      m_package(PackageOf(rule.C)),
      m_urlVideo(rule.iV),
      m_category1(rule.iC1),
      m_category2(rule.iC2),
      m_category3(rule.iC3),
      m_urlScreenVertical(rule.iS.V),
      m_urlScreenHorizontal(rule.iS.H),
      m_urlScreenSquare(rule.iS.S) {
    me_adNetworkType = EAdNetworkType::_GAME_OFFERS;
}

RuleList CreateRulesInScenario(const TQueueAdUnit& queue, const NetworkStatuses& statuses) {
    RuleList rules;
    for (const TRules& rule : queue.R) {
        const EAdNetworkType::E network = EAdNetworkType::GetName(rule.A);
        if (queue.A == EAdUnitType::_GAME_TOP) {
            // The status checked is that of _GAME_OFFERS, not of the entry's own network, so the
            // games are all kept or all left out.
            if (IsInitialised(EAdNetworkType::_GAME_OFFERS, statuses)) {
                rules.push_back(std::make_shared<RuleGameAll>(rule));
            }
        } else if (rule.L != 0 && IsInitialised(network, statuses)) {
            AddAdRules(rules, network, rule);
        }
    }
    return rules;
}

}  // namespace kibu
