/*
 * Sends requests as routines of the host component and hands each reply on according to its
 * command. Send starts some commands at once, keeps a handle on the session request, and puts the
 * rest in a serial queue. IESend and IESendGet do the transport, TextOf turns a reply into usable
 * text or none, and SendFinish picks what follows. A request queued while the session request runs
 * waits in the queue, and the session's success sets the queue going.
 */
#include "sdk/core/net_base.h"

#include <fmt/format.h>

#include <cstdint>

#include "platform/base/log.h"
#include "platform/net/gzip.h"
#include "sdk/core/build_config.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/replies.h"

namespace kibu {
namespace {

constexpr std::size_t kLongestQueue = 233;
constexpr float kResendDelay = 8.9f;  // seconds

// HeadersOf and TextOf both go by this, so a body asked for as gzip is also unpacked.
bool IsPacked(Commands::E command) {
    return command == Commands::_RAVIX_INIT || command == Commands::_RAVIX_SCENARIO_GET ||
           command == Commands::_RAVIX_RESERVE;
}

HttpFields HeadersOf(const NetInfo& netInfo) {
    return {{"Accept-Encoding", IsPacked(netInfo._eNetCommand()) ? "gzip" : ""}};
}

/// None when the request failed, a body that must be gzip is not, or the text is too long.
std::optional<std::string> TextOf(const HttpReply& reply, const NetInfo& netInfo) {
    if (!reply.isOk) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    // For gzip the limit is on the unpacked text. A plain body of exactly kLongestReply bytes
    // still passes.
    if (IsPacked(netInfo._eNetCommand())) {
        text = Gzip::Decompress(reply.body, kLongestReply);
    } else if (reply.body.size() <= kLongestReply) {
        text = reply.body;
    }
    if (!text) {
        Log::Error(
            fmt::format("a reply to {} is refused: it is longer than {} bytes, or not the gzip it should be",
                        EnumName(netInfo._eNetCommand()), kLongestReply));
    }
    return text;
}

}  // namespace

HttpFields NetBase::GetDefaultParams() {
    const IDevInfo& device = *IDevInfo::_this;
    HttpFields form;
    AddPostParams(form, Keys::_PACKAGE_NAME, device._PACKAGE_NAME());
    AddPostParams(form, Keys::_CLIENT_ID, device._CLIENT_ID());
    AddPostParams(form, Keys::_CLIENT_TYPE, device._CLIENT_TYPE());
    AddPostParams(form, Keys::_STORE_TYPE, device._STORE_TYPE());
    return form;
}

void NetBase::AddPostParams(HttpFields& postParams, std::string_view key, std::string_view value) {
    if (!value.empty()) {
        postParams.emplace_back(key, value);
    }
}

// Unlike an empty text, a number is put in even when it is 0.
void NetBase::AddPostParams(HttpFields& postParams, std::string_view key, int value) {
    postParams.emplace_back(key, std::to_string(value));
}

HttpFields NetBase::SendEventDefault(EAdNetworkType::E network, int adUnitPrice, const std::string& kibuAdId,
                                     EAdUnitType::E kind) {
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_AD_NETWORK_ID, EAdNetworkType::GetIndex(network));
    AddPostParams(form, Keys::_AD_PRICE_LEVEL, adUnitPrice);
    AddPostParams(form, Keys::_KIBU_AD_ID, kibuAdId);
    AddPostParams(form, Keys::_BUNDLE_CODE, IDevInfo::_this->_BUNDLE_CODE());
    AddPostParams(form, Keys::_AD_TYPE_ID, kind);
    AddPostParams(form, Keys::_TIME, GetTime());
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    return form;
}

HttpFields NetBase::SendEventRateApp() {
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_BUNDLE_CODE, IDevInfo::_this->_BUNDLE_CODE());
    AddPostParams(form, Keys::_TIME, GetTime());
    AddPostParams(form, Keys::_SDK_VERSION_CODE, BuildConfig::_SDK_VERSION_FULL);
    return form;
}

std::string NetBase::GetTime() {
    constexpr float kMicroseconds = 1e6f;
    // Turns seconds into whole microseconds: 2.5 gives "2500000". From about 16.8 seconds on (2^24
    // microseconds) single precision skips values, and at 100 seconds the step is 8. The 64-bit
    // type is needed because an int would overflow after some 2147 seconds.
    return std::to_string(static_cast<std::int64_t>(static_cast<float>(Time::SinceStart()) * kMicroseconds));
}

// The cases must agree with those of SendFinish. A command started at once here but left to the
// default there would end in OnQueuedReply, which would take a request off the queue that the
// reply does not belong to.
void NetBase::Send(NetInfo netInfo) {
    switch (netInfo._eNetCommand()) {
        case Commands::_RAVIX_INIT:
        case Commands::_RAVIX_SCENARIO_GET:
        case Commands::_EVENT_INSTALL:
        case Commands::_EVENT_RATE_APP:
        case Commands::_EVENT_REWARD:
        case Commands::_AUTH_LOGIN:
        case Commands::_AUTH_LOGOUT:
        case Commands::_AUTH_DELETE: Start(IESend(std::move(netInfo), false)); break;
        case Commands::_SESSION_TIME: m_routineSessions = Start(IESend(std::move(netInfo), false)); break;
        default: Enqueue(std::move(netInfo)); break;
    }
}

RoutineHandle NetBase::Start(Routine routine) {
    // The objects that go with the root, as the app ends, may still have something to report.
    return m_rootComponent ? m_rootComponent->StartRoutine(std::move(routine)) : RoutineHandle();
}

void NetBase::Enqueue(NetInfo netInfo) {
    // When the queue is full the new request is dropped, and the waiting ones keep their places.
    if (ml_netOthers.size() >= kLongestQueue) {
        return;
    }
    ml_netOthers.push_back(std::move(netInfo));
    if (!m_routineSessions.IsRunning()) {
        IsNextOthers(false);
    }
}

// The request is taken by value, because the routine outlives the call that started it.
Routine NetBase::IESend(NetInfo netInfo, bool isDelay) {
    if (isDelay) {
        co_await Seconds(kResendDelay);
    }
    const Pending<HttpReply> reply;
    Http::Post(netInfo._urlRequest(), netInfo._postParams(), reply.Answer(), HeadersOf(netInfo));
    co_await reply.Arrival();
    // A body that arrived empty gives true and "", a failure gives false and ""; the status tells
    // them apart.
    const std::optional<std::string> text = TextOf(*reply, netInfo);
    SendFinish(std::move(netInfo), text.has_value(), text.value_or(""));
}

Routine NetBase::IESendGet(NetInfo netInfo) {
    const Pending<HttpReply> reply;
    Http::Get(netInfo._urlRequest(), HeadersOf(netInfo), reply.Answer());
    co_await reply.Arrival();
    if (const std::optional<std::string> text = TextOf(*reply, netInfo)) {
        SendFinish(std::move(netInfo), true, *text);
    } else {
        OnRavixInit(netInfo);
    }
}

void NetBase::OnRavixInit(const NetInfo& netInfo) { netInfo._onReceive()("", netInfo._objectExtra()); }

void NetBase::SendFinish(NetInfo netInfo, bool status, const std::string& json) {
    switch (netInfo._eNetCommand()) {
        case Commands::_RAVIX_INIT:
            // The text is empty after a failure and after an empty body alike; either way the
            // fallback is tried before the receiver hears of it.
            if (json.empty()) {
                Start(IESendGet(netInfo.SetReserve()));
                break;
            }
            [[fallthrough]];
        case Commands::_RAVIX_SCENARIO_GET:
        case Commands::_RAVIX_RESERVE:
        case Commands::_EVENT_RATE_APP:
        case Commands::_EVENT_REWARD: netInfo._onReceive()(json, netInfo._objectExtra()); break;
        case Commands::_SESSION_TIME:
            m_routineSessions = {};
            if (status) {
                IsNextOthers(false);
                TAuth::ParseSession(json);
            }
            break;
        case Commands::_EVENT_INSTALL:
            if (status) {
                IdbLocal::_this->SetFirstStartDone();
            }
            break;
        case Commands::_EVENTS:
        case Commands::_AUTH_LOGIN:
        case Commands::_AUTH_LOGOUT:
        // These receivers get the status as their extra, where those above get the extra of the
        // request.
        case Commands::_AUTH_DELETE: netInfo._onReceive()(json, status); break;
        default: OnQueuedReply(status); break;
    }
}

void NetBase::OnQueuedReply(bool status) {
    // This runs inside the queue's own routine, which still counts as running; without the reset
    // IsNextOthers would start nothing.
    m_routineOthers = {};
    // With A and B waiting, a failed A stays at the head and goes out again after 8.9 seconds;
    // once it succeeds it is removed and B is sent at once.
    if (status) {
        ml_netOthers.pop_front();
    }
    IsNextOthers(!status);
}

void NetBase::IsNextOthers(bool isDelay) {
    if (!ml_netOthers.empty() && !m_routineOthers.IsRunning()) {
        // Sends a copy, so the head is still there for a retry.
        m_routineOthers = Start(IESend(ml_netOthers.front(), isDelay));
    }
}

}  // namespace kibu
