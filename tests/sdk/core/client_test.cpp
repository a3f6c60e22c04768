#include "sdk/core/client_test.h"

#include "app/kit.h"
#include "sdk/core/build_config.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/root/kibu_main.h"

namespace kibu {

void ClientTest::MakeRoot(const std::string& fields) {
    ConnectKit(server.Addresses(), server.Tokens());
    KitSettings& settings = BuildConfig::Settings();
    settings.imageServer = "pictures/";
    settings.googlePlayStore = "store0/";
    settings.huaweiStore = "store1/";

    const Ref<KibuMain> main = Make(R"({"name": "Root", "KibuMain": {)" + fields + R"(},
        "AdUnitsAndroid": {"m_admobInfo": {"m_AppId": "a~app~b", "m_adUnitInterstitial": "a/old"}}})")
                                   ->Get<KibuMain>();
    host = main;
    IKibuMain::_this = main;
    IViduZev::_thisAds = main;
    IViduZevGet::_thisAdsGet = main;
    IKibuRoot::_this = &root;
}

void ClientTest::CreateServices() {
    if (!host) {
        MakeRoot();
    }
    NetInfo::Set_AUTH_TOKEN();
    dbLocal::Create();
    NetRequest::Create(host);
    DevInfo::Create("com.test.app", IViduZev::_thisAds->_eStoreType());
}

void ClientTest::Start() {
    CreateServices();
    IDevInfoW::_thisW->OnCreate(2, "device", "14", "77");
}

DL_OnReceive ClientTest::Keep() {
    return [this](const std::string& body, const NetExtra& extra) { replies.emplace_back(body, extra); };
}

ClientTest::Texts ClientTest::Arrived(std::string_view path, std::string_view field) const {
    Texts values;
    for (const ServerRequest& request : server.Requests(path)) {
        values.push_back(request.Field(field));
    }
    return values;
}

ClientTest::Texts ClientTest::TakeReports() {
    Settle();
    const std::vector<ServerRequest> arrived = server.Requests("/report");
    Texts reports;
    for (; _reportsTaken < arrived.size(); ++_reportsTaken) {
        reports.push_back(arrived[_reportsTaken].Field("Details") + " | " +
                          arrived[_reportsTaken].Field("Report"));
    }
    return reports;
}

}  // namespace kibu
