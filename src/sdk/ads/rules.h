// The entries of the ad queues: which network to load, for how long and how often; and the maker's games.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/api/ad_enums.h"
#include "sdk/core/ravix_scenario.h"

namespace kibu {

/// The creative of a house ad.
struct RuleCrossData {
    RuleCrossData() = default;
    explicit RuleCrossData(const TBlock& block);

    std::string m_kibuAdId;
    std::string m_urlClick;
    std::string m_urlScreen;
    std::string m_urlIcon;
    std::string m_urlVideo;
    std::string m_title;
    std::string m_description;
    int m_isPayed = 0;
    int m_isBest = 0;
};

class ARule {
public:
    static constexpr int kUnlimited = -1;
    static constexpr int kNoRuleId = -1;

    virtual ~ARule() = default;

    virtual bool _isInstalled() const { return false; }
    virtual int GetRuleId() const { return kNoRuleId; }
    /// Null unless it is a house ad.
    virtual const RuleCrossData* GetRuleCrossData() const { return nullptr; }

    int _countShowingLimit() const { return m_countShowingLimit; }
    int _countShowingValue() const { return m_countShowingValue; }
    EAdNetworkType::E GetAdNetworkType() const { return me_adNetworkType; }
    /// Seconds that a banner stays, or that pass before a full-screen ad can be closed.
    int GetShowTime() const { return m_showTime; }
    void AddOneShow() { ++m_countShowingValue; }
    bool IsHaveSomethingToShow() const;

protected:
    int m_showTime = 0;
    EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
    int m_countShowingLimit = kUnlimited;
    int m_countShowingValue = 0;
};

/// The rule of one of the plugin's networks.
class RuleOther : public ARule {
public:
    RuleOther& Set(EAdNetworkType::E network, const TRules& rule);
    int GetRuleId() const override { return m_ruleId; }

protected:
    int m_ruleId = 0;
};

/// One creative of a house rule. It is shown once.
class RuleCross final : public RuleOther {
public:
    RuleCross& Set(EAdNetworkType::E network, int ruleId, int showTime, const TBlock& block);
    const RuleCrossData* GetRuleCrossData() const override { return &m_ruleCrossData; }

private:
    RuleCrossData m_ruleCrossData;
};

/// One game of the maker's catalogue.
class RuleGameAll final : public ARule {
public:
    explicit RuleGameAll(const TRules& rule);
    void Init() {}

    /// The key of the category lists; 0 when the ad id does not begin with one.
    int _appId() const { return m_appId; }
    const std::string& _kibuAdId() const { return m_kibuAdId; }
    const std::string& _title() const { return m_title; }
    const std::string& _description() const { return m_description; }
    const std::string& _urlIcon() const { return m_urlIcon; }
    const std::string& _urlClick() const { return m_urlClick; }
    int _isPayed() const { return m_isPayed; }
    /// As far as the server knows.
    bool _isInstalled() const override { return m_isInstalled; }
    /// Its id in the store; empty when the click address names none.
    const std::string& _package() const { return m_package; }
    const std::string& _urlVideo() const { return m_urlVideo; }
    int _category1() const { return m_category1; }
    int _category2() const { return m_category2; }
    int _category3() const { return m_category3; }
    const std::string& _urlScreenVertical() const { return m_urlScreenVertical; }
    const std::string& _urlScreenHorizontal() const { return m_urlScreenHorizontal; }
    const std::string& _urlScreenSquare() const { return m_urlScreenSquare; }

private:
    int m_appId;
    std::string m_kibuAdId;
    std::string m_title;
    std::string m_description;
    std::string m_urlIcon;
    std::string m_urlClick;
    int m_isPayed;
    bool m_isInstalled;
    std::string m_package;
    std::string m_urlVideo;
    int m_category1;
    int m_category2;
    int m_category3;
    std::string m_urlScreenVertical;
    std::string m_urlScreenHorizontal;
    std::string m_urlScreenSquare;
};

using RuleList = std::vector<std::shared_ptr<ARule>>;
using RulesByKind = std::map<EAdUnitType::E, RuleList>;
using NetworkStatuses = std::map<EAdNetworkType::E, EAdNetworkStatus::E>;

/// The queue's rules in order, without those of networks that are not initialised.
RuleList CreateRulesInScenario(const TQueueAdUnit& queue, const NetworkStatuses& statuses);

}  // namespace kibu
