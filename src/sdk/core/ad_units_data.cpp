/*
 * Serializes the id records of each configuration, swaps single ad units in them and finds a
 * record by network. Each Describe passes its fields with their names to the visitor, and a
 * derived one calls its base first. The setters share one helper, which keeps the account part of
 * an id. What differs between the platforms is the Huawei record: the base class reaches it
 * through a virtual accessor and otherwise ignores it.
 */
#include "sdk/core/ad_units_data.h"

#include "platform/base/log.h"

namespace kibu {
namespace {

const ComponentType<AdUnitsAndroid> kAndroid{"AdUnitsAndroid"};
const ComponentType<AdUnitsDummyAndroid> kDummyAndroid{"AdUnitsDummyAndroid"};
const ComponentType<AdUnitsiOS> kIos{"AdUnitsiOS"};
const ComponentType<AdUnitsDummyiOS> kDummyIos{"AdUnitsDummyiOS"};

// Changes the id in place and keeps everything up to and including the first slash: "abc/111" with
// unit "222" has its slash at 3, keeps 4 characters and becomes "abc/222". An id without a slash,
// an empty one included, is logged under the setter's name and left alone.
void ReplaceUnit(std::string& id, const std::string& unit, const std::string& setter) {
    const std::size_t slash = id.find('/');
    if (slash == std::string::npos) {
        Log::Error("UUU: AppInfoAdUnit: " + setter + " = 'empty = OR'");
        return;
    }
    id = id.substr(0, slash + 1) + unit;
}

}  // namespace

void AppInfoAdUnit::Describe(Fields& f) {
    f("m_adUnitBanner", m_adUnitBanner);
    f("m_adUnitInterstitial", m_adUnitInterstitial);
    f("m_adUnitReward", m_adUnitReward);
}

void AppInfoAdUnit::_setAdUnitBanner(const std::string& unit) {
    ReplaceUnit(m_adUnitBanner, unit, "_setAdUnitBanner");
}

void AppInfoAdUnit::_setAdUnitInter(const std::string& unit) {
    ReplaceUnit(m_adUnitInterstitial, unit, "_setAdUnitInter");
}

void AppInfoAdUnit::_setAdUnitReward(const std::string& unit) {
    ReplaceUnit(m_adUnitReward, unit, "_setAdUnitReward");
}

void AppInfoFull::Describe(Fields& f) {
    AppInfoAdUnit::Describe(f);
    f("m_AppId", m_AppId);
}

void AdUnitsData::Describe(Fields& f) {
    f("m_admobInfo", m_admobInfo)("m_facebookInfo", m_facebookInfo)("m_network5Info", m_network5Info);
    f("m_ironSourceInfo", m_ironSourceInfo)("m_appKidozInfo", m_appKidozInfo);
}

// The pointer leads into this component, so it must not outlive it, and later changes to the
// record show through it.
const IAdUnitsInfo* AdUnitsData::InfoOf(EAdNetworkType::E network) const {
    switch (network) {
        case EAdNetworkType::_ADMOB: return &m_admobInfo;
        case EAdNetworkType::_FACEBOOK: return &m_facebookInfo;
        case EAdNetworkType::_NETWORK5: return &m_network5Info;
        case EAdNetworkType::_HUADS: return _huaweiInfo();
        case EAdNetworkType::_IRON_SOURCE: return &m_ironSourceInfo;
        case EAdNetworkType::_KIDOZ: return &m_appKidozInfo;
        default: return nullptr;
    }
}

void AdUnitsData::SetDummyData(const AppInfoFull& admob, const AppInfoFull& facebook,
                               const AppInfoFull& network5, const AppInfoFull& /*huawei*/,
                               const AppInfoFull& ironSource, const AppInfoAppId& kidoz) {
    m_admobInfo = admob;
    m_facebookInfo = facebook;
    m_network5Info = network5;
    m_ironSourceInfo = ironSource;
    m_appKidozInfo = kidoz;
}

void AdUnitsAndroid::Describe(Fields& f) {
    AdUnitsData::Describe(f);
    f("m_huaweiInfo", m_huaweiInfo);
}

// The base copies the five shared records and drops the Huawei one, so that one is stored here.
void AdUnitsAndroid::SetDummyData(const AppInfoFull& admob, const AppInfoFull& facebook,
                                  const AppInfoFull& network5, const AppInfoFull& huawei,
                                  const AppInfoFull& ironSource, const AppInfoAppId& kidoz) {
    AdUnitsData::SetDummyData(admob, facebook, network5, huawei, ironSource, kidoz);
    m_huaweiInfo = huawei;
}

}  // namespace kibu
