// One request on its way from the builder that makes it to the dispatch of its reply.
#pragma once

#include <string>
#include <variant>

#include "platform/net/http.h"
#include "platform/scene/engine_static.h"
#include "sdk/api/ad_enums.h"
#include "sdk/core/protocol.h"

namespace kibu {

/// What comes with a reply: the kind that a configuration or scenario was asked for, or the success of an
/// event batch or an account request.
using NetExtra = std::variant<std::monostate, EAdUnitType::E, bool>;
/// The body is empty when the request failed.
using DL_OnReceive = Callback<const std::string&, const NetExtra&>;

class NetInfo {
public:
    /// Builds the access suffix of all later addresses, once.
    static void Set_AUTH_TOKEN();
    /// A secret, like every address that ends in it: never log them.
    static const std::string& _authToken() { return *_AUTH_TOKEN; }

    NetInfo() = default;
    NetInfo(DL_OnReceive onReceive, NetExtra objectExtra, HttpFields postParams, Commands::E eNetCommand,
            const std::string& url, bool isApi);
    /// A batch of events, whose address is taken as given.
    NetInfo(DL_OnReceive onReceive, HttpFields postParams, std::string urlRequestEvents);

    /// Turns a failed configuration request into the request for the static mirror.
    NetInfo& SetReserve();

    const DL_OnReceive& _onReceive() const { return m_onReceive; }
    const NetExtra& _objectExtra() const { return m_objectExtra; }
    const std::string& _urlRequest() const { return m_urlRequest; }
    const HttpFields& _postParams() const { return ml_postParams; }
    Commands::E _eNetCommand() const { return me_netCommand; }
    std::string_view _netCommand() const { return Commands::GetValue(me_netCommand); }

private:
    static inline EngineStatic<std::string> _AUTH_TOKEN;

    DL_OnReceive m_onReceive;
    NetExtra m_objectExtra;
    std::string m_urlRequest;
    HttpFields ml_postParams;
    Commands::E me_netCommand = Commands::_HANDSHAKES;
};

}  // namespace kibu
