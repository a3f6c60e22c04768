/*
 * Picks the ad-unit configuration in use and builds the addresses that differ by store. The
 * address methods each switch on the store type and put the package name or a developer name into
 * that store's pattern. Store type and package name are read from the global IViduZev instance on
 * each call and nothing is cached here, so that instance must exist first.
 */
#include "sdk/core/platform.h"

#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/build_config.h"

namespace kibu {
namespace {

EStoreType Store() { return IViduZev::_thisAds->_eStoreType(); }
std::string Package() { return IViduZev::_thisAds->GetPackageName(); }

}  // namespace

// Null when the component tree holds no object of exactly the wanted class; with several, the
// first in tree order wins.
Ref<AdUnitsData> Platform::GetAdUnitsData() {
    // By the exact class, as the test configuration derives from the real one.
    const std::type_info& wanted =
        IKibuMain::_this->_isTesting() ? typeid(AdUnitsDummyAndroid) : typeid(AdUnitsAndroid);
    for (const Ref<AdUnitsData>& data :
         IKibuMain::_this->_rootComponent()->Object().GetAllInTree<AdUnitsData>()) {
        // typeid on a reference to a polymorphic object gives its runtime class, so a class
        // derived from the wanted one does not match.
        if (const AdUnitsData& candidate = *data; typeid(candidate) == wanted) {
            return data;
        }
    }
    return nullptr;
}

std::string Platform::GetPathRateApp() {
    switch (Store()) {
        case EStoreType::_GOOGLE_PLAY: return "market://details?id=" + Package();
        case EStoreType::_HUAWEI:
            return BuildConfig::Settings().huaweiStore + "/marketshare/app/C" + Package();
        case EStoreType::_AMAZON: return BuildConfig::Settings().amazonStore + "/gp/product/" + Package();
        default: return {};
    }
}

std::string Platform::GetUrlSite(const std::string& urlYourSite) {
    switch (Store()) {
        case EStoreType::_GOOGLE_PLAY: return urlYourSite + "/googlePlay/" + Package();
        case EStoreType::_HUAWEI: return urlYourSite + "/huawei/" + Package();
        case EStoreType::_AMAZON: return urlYourSite + "/amazon/" + Package();
        case EStoreType::_APTOIDE: return urlYourSite + "/aptoide/" + Package();
        default: return urlYourSite + Package();
    }
}

// Huawei ignores the developer name and leads to the app's own page, the same address as
// GetPathRateApp.
std::string Platform::GetUrlMoreGames(const std::string& developerName) {
    switch (Store()) {
        case EStoreType::_GOOGLE_PLAY: return "market://search?q=pub:" + developerName;
        case EStoreType::_HUAWEI: return GetPathRateApp();
        case EStoreType::_AMAZON:
            return BuildConfig::Settings().amazonStore + "/s?i=mobile-apps&rh=p_4%3A" + developerName;
        default: return {};
    }
}

}  // namespace kibu
