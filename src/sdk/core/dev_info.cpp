/*
 * Collects the device and app facts in one object that is published through a reading and a
 * writing handle. Create supplies the package and the store, and OnCreate adds the plugin's answer
 * later; until then the getters return the defaults of the base class. Name, model, language and
 * screen values are not stored but asked from the platform at each call.
 */
#include "sdk/core/dev_info.h"

#include "platform/device/device.h"
#include "sdk/core/db_local.h"
#include "sdk/core/net_request.h"

namespace kibu {

// Fills in both facts before it sets the handles, so nobody who finds a handle sees them missing.
// The store goes out as the enum's number in decimal text.
void DevInfo::Create(const std::string& packageName, EStoreType storeType) {
    if (_this) {
        return;
    }
    DevInfo& facts = Service<DevInfo>();
    facts.m_packageName = packageName;
    facts.m_storeType = std::to_string(static_cast<int>(storeType));
    _this = &facts;
    _thisW = &facts;
}

// Languages without a code of their own are reported as "EN". Both Chinese scripts share "ZH", so
// the servers cannot tell them apart.
std::string DevInfo::GetLang() {
    using enum SystemLanguage;
    switch (Device::Current().language) {
        case Afrikaans: return "AF";
        case Arabic: return "AR";
        case Belarusian: return "BE";
        case Bulgarian: return "BG";
        case Czech: return "CZ";
        case Danish: return "DK";
        case Dutch: return "NL";
        case Estonian: return "EE";
        case Finnish: return "FI";
        case French: return "FR";
        case German: return "DE";
        case Greek: return "GR";
        case Hebrew: return "HE";
        case Hungarian: return "HU";
        case Indonesian: return "ID";
        case Italian: return "IT";
        case Japanese: return "JP";
        case Korean: return "KO";
        case Latvian: return "LV";
        case Norwegian: return "NO";
        case Polish: return "PL";
        case Portuguese: return "PT";
        case Romanian: return "RO";
        case Russian: return "RU";
        case SerboCroatian: return "HR";
        case Slovak: return "SK";
        case Slovenian: return "SL";
        case Spanish: return "ES";
        case Swedish: return "SV";
        case Thai: return "TH";
        case Turkish: return "TR";
        case Ukrainian: return "UA";
        case Vietnamese: return "VI";
        case ChineseSimplified:
        case ChineseTraditional: return "ZH";
        default: return "EN";
    }
}

std::string DevInfo::_MAKE() const { return Device::Current().name; }
std::string DevInfo::_MODEL() const { return Device::Current().model; }
int DevInfo::_SCREEN_ORIENTATION() const { return static_cast<int>(Device::Orientation()); }
int DevInfo::_SCREEN_HEIGHT() const { return Screen::Height(); }
int DevInfo::_SCREEN_WIDTH() const { return Screen::Width(); }

// Needs IdbLocal::_this, so dbLocal::Create has to come first.
void DevInfo::OnCreate(int clientType, const std::string& clientId, const std::string& operatingSystemVersion,
                       const std::string& bundleCode) {
    if (!clientId.empty()) {
        IdbLocal::_this->SetClientID(clientId);
    }
    // Read back after the write, so one path serves both cases: a new id has just been stored, and
    // with an empty one the id of an earlier run comes back. If neither exists, the gap is
    // reported and the remaining facts are still set.
    m_clientId = IdbLocal::_this->_clientID();
    if (m_clientId.empty()) {
        ReportCrash("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
    }
    m_clientType = clientType;
    m_operating_system_version = operatingSystemVersion;
    m_bundle_code = bundleCode;
}

}  // namespace kibu
