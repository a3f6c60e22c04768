// What the kit keeps between runs: typed access to its stored preferences.
#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "sdk/api/ad_enums.h"

namespace kibu {

class IdbLocal {
public:
    /// Absent until `dbLocal::Create`.
    static inline Ref<IdbLocal> _this;
    virtual ~IdbLocal() = default;

    /// True until the install has been reported.
    virtual bool _firstStart() const = 0;
    virtual void SetFirstStartDone() = 0;

    virtual std::string _clientID() const = 0;
    virtual void SetClientID(const std::string& clientId) = 0;

    /// Seconds between two session reports; never less than 10.
    virtual int _sessionPeriod() const = 0;
    virtual void SetSessionPeriod(int sessionPeriod) = 0;

    // A path from the configuration follows these without a separator.
    virtual std::string _domenUrlClick() const = 0;
    virtual std::string _domenUrlImage() const = 0;
    virtual std::string _domenUrlVideo() const = 0;
    virtual void SetDomenUrlClick(const std::string& url) = 0;
    virtual void SetDomenUrlImage(const std::string& url) = 0;
    virtual void SetDomenUrlVideo(const std::string& url) = 0;

    /// The default queue of that kind as JSON; empty when there is none.
    virtual std::string GetScenarioRules(EAdUnitType::E kind) const = 0;

    /// A maximum below 0 means no limit; the time is in Unix seconds.
    virtual void SetRewardData(int countPerDayMax, int rewardCountShowing24,
                               int rewardNextTimeShowAvailable) = 0;
    virtual bool _isRewardAvailable() const = 0;
    /// Seconds still to wait for the next rewarded ad; 0 or less means none.
    virtual int _isRewardTimeOk() const = 0;
};

class dbLocal final : public Tracked, public IdbLocal {
public:
    /// Only the first call counts.
    static void Create();
    /// The stored domains that begin with `prefix` go back to their defaults. Usable before `Create`.
    static void ForgetDomains(const std::string& prefix);

    /// Writes the defaults on a device's first run, so that ads work before the server has ever answered.
    dbLocal();

    /// An empty text changes nothing.
    void SetScenarioRules(EAdUnitType::E kind, const std::string& scenarioRules);

    bool _firstStart() const override;
    void SetFirstStartDone() override;
    std::string _clientID() const override;
    void SetClientID(const std::string& clientId) override;
    int _sessionPeriod() const override;
    void SetSessionPeriod(int sessionPeriod) override;
    std::string _domenUrlClick() const override;
    std::string _domenUrlImage() const override;
    std::string _domenUrlVideo() const override;
    void SetDomenUrlClick(const std::string& url) override;
    void SetDomenUrlImage(const std::string& url) override;
    void SetDomenUrlVideo(const std::string& url) override;
    std::string GetScenarioRules(EAdUnitType::E kind) const override;
    void SetRewardData(int countPerDayMax, int rewardCountShowing24,
                       int rewardNextTimeShowAvailable) override;
    bool _isRewardAvailable() const override;
    int _isRewardTimeOk() const override;
};

}  // namespace kibu
