// The app and ad-unit ids of the plugin's networks, one component for each configuration of the root.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "sdk/api/ad_enums.h"

namespace kibu {

// The read side, common to every record, so that a caller can take ids from any network in the
// same way. A record without a certain id answers with an empty string instead of failing.
class IAdUnitsInfo {
public:
    virtual ~IAdUnitsInfo() = default;

    virtual std::string _appId() const = 0;
    virtual std::string _adUnitBanner() const = 0;
    virtual std::string _adUnitInterstitial() const = 0;
    virtual std::string _adUnitReward() const = 0;
};

/// Each replaces what follows the first "/" of its unit id; an id without one stays.
class IAdUnitsInfoSet {
public:
    virtual ~IAdUnitsInfoSet() = default;

    virtual void _setAdUnitBanner(const std::string& unit) = 0;
    virtual void _setAdUnitInter(const std::string& unit) = 0;
    virtual void _setAdUnitReward(const std::string& unit) = 0;
};

// For a network that is addressed by its app id alone. It has no setters, as there is no unit id
// to replace.
struct AppInfoAppId final : IAdUnitsInfo {
    void Describe(Fields& f) { f("m_AppId", m_AppId); }

    std::string _appId() const override { return m_AppId; }
    std::string _adUnitBanner() const override { return {}; }
    std::string _adUnitInterstitial() const override { return {}; }
    std::string _adUnitReward() const override { return {}; }

    std::string m_AppId;
};

// The reverse case: unit ids without an app id. The setters change the stored strings themselves,
// so the next read returns the new unit.
struct AppInfoAdUnit : IAdUnitsInfo, IAdUnitsInfoSet {
    // Virtual, so that a record seen as its base still describes the app id that AppInfoFull adds.
    virtual void Describe(Fields& f);

    std::string _appId() const override { return {}; }
    std::string _adUnitBanner() const override { return m_adUnitBanner; }
    std::string _adUnitInterstitial() const override { return m_adUnitInterstitial; }
    std::string _adUnitReward() const override { return m_adUnitReward; }

    void _setAdUnitBanner(const std::string& unit) override;
    void _setAdUnitInter(const std::string& unit) override;
    void _setAdUnitReward(const std::string& unit) override;

    std::string m_adUnitBanner;
    std::string m_adUnitInterstitial;
    std::string m_adUnitReward;
};

// Adds the app id to the three unit ids, so none of the four getters is left at its empty default.
struct AppInfoFull final : AppInfoAdUnit {
    void Describe(Fields& f) override;
    std::string _appId() const override { return m_AppId; }

    std::string m_AppId;
};

// Holds the records by value; the accessors and InfoOf hand out references and pointers into this
// object.
class AdUnitsData : public Component {
public:
    void Describe(Fields& f) override;

    // Mutable, unlike its neighbours: a caller can replace the AdMob units in place through the
    // setters.
    AppInfoFull& _admobInfo() { return m_admobInfo; }
    const AppInfoFull& _facebookInfo() const { return m_facebookInfo; }
    const AppInfoFull& _network5Info() const { return m_network5Info; }
    const AppInfoFull& _ironSourceInfo() const { return m_ironSourceInfo; }
    const AppInfoAppId& _appKidozInfo() const { return m_appKidozInfo; }
    /// Null in a configuration without that network.
    virtual const AppInfoFull* _huaweiInfo() const { return nullptr; }

    /// The record of a network; null when it has none.
    const IAdUnitsInfo* InfoOf(EAdNetworkType::E network) const;

    // Overwrites all records at once, so an argument left blank also blanks the stored ids. The
    // base has no place for `huawei` and ignores it.
    virtual void SetDummyData(const AppInfoFull& admob, const AppInfoFull& facebook,
                              const AppInfoFull& network5, const AppInfoFull& huawei,
                              const AppInfoFull& ironSource, const AppInfoAppId& kidoz);

private:
    AppInfoFull m_admobInfo;
    AppInfoFull m_facebookInfo;
    AppInfoFull m_network5Info;
    AppInfoFull m_ironSourceInfo;
    AppInfoAppId m_appKidozInfo;
};

// Overriding _huaweiInfo is enough for InfoOf to find the extra record, since the base asks for it
// through that virtual call.
class AdUnitsAndroid : public AdUnitsData {
public:
    void Describe(Fields& f) override;
    const AppInfoFull* _huaweiInfo() const override { return &m_huaweiInfo; }
    void SetDummyData(const AppInfoFull& admob, const AppInfoFull& facebook, const AppInfoFull& network5,
                      const AppInfoFull& huawei, const AppInfoFull& ironSource,
                      const AppInfoAppId& kidoz) override;

private:
    // Kept out of the base, so that the iOS configurations carry no such record.
    AppInfoFull m_huaweiInfo;
};

// The "dummy" configurations hold the networks' test ids.
class AdUnitsDummyAndroid final : public AdUnitsAndroid {};
// Inherits the null _huaweiInfo, so InfoOf gives null for _HUADS here. The type exists apart from
// its base to have a component name of its own.
class AdUnitsiOS : public AdUnitsData {};
class AdUnitsDummyiOS final : public AdUnitsiOS {};

}  // namespace kibu
