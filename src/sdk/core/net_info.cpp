/*
 * Builds the address of each request and keeps it with the form, the callback and the extra that
 * its reply needs. Set_AUTH_TOKEN must run before an address is built by the first constructor,
 * which copies the suffix as it stands then. SetReserve later swaps the address and command in
 * place.
 */
#include "sdk/core/net_info.h"

#include "sdk/core/build_config.h"
#include "sdk/core/dev_info.h"

namespace kibu {
namespace {

constexpr int kMainAccount = 4;

std::string AccountId() { return std::to_string(BuildConfig::_KIBU_ADS_ACCOUNT_ID); }

}  // namespace

void NetInfo::Set_AUTH_TOKEN() {
    // A filled suffix is kept, so repeated calls change nothing.
    if (_AUTH_TOKEN->empty()) {
        const KitSettings& settings = BuildConfig::Settings();
        const bool isMainAccount = BuildConfig::_KIBU_ADS_ACCOUNT_ID == kMainAccount;
        *_AUTH_TOKEN =
            "?id=" + AccountId() + "&token=" + (isMainAccount ? settings.accountToken : settings.otherToken);
    }
}

// The suffix starts with "?", so it has to come last: url, "/api" if asked for, command, suffix.
NetInfo::NetInfo(DL_OnReceive onReceive, NetExtra objectExtra, HttpFields postParams, Commands::E eNetCommand,
                 const std::string& url, bool isApi)
    : m_onReceive(std::move(onReceive)),
      m_objectExtra(objectExtra),
      m_urlRequest(url + (isApi ? "/api" : "") + std::string(Commands::GetValue(eNetCommand)) + _authToken()),
      ml_postParams(std::move(postParams)),
      me_netCommand(eNetCommand) {}

NetInfo::NetInfo(DL_OnReceive onReceive, HttpFields postParams, std::string urlRequestEvents)
    : m_onReceive(std::move(onReceive)),
      m_urlRequest(std::move(urlRequestEvents)),
      ml_postParams(std::move(postParams)),
      me_netCommand(Commands::_EVENTS) {}

// Callback, extra and form stay, so the mirror's reply reaches the same receiver.
NetInfo& NetInfo::SetReserve() {
    me_netCommand = Commands::_RAVIX_RESERVE;
    m_urlRequest =
        BuildConfig::Settings().mirror + "/stat/init/" + IDevInfo::_this->_STORE_TYPE() + "/" + AccountId();
    return *this;
}

}  // namespace kibu
