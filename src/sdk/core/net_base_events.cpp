// The analytics events, which `NetBase` sends in batches.
#include <array>
#include <charconv>
#include <utility>

#include "platform/scene/random.h"
#include "sdk/core/build_config.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/net_request.h"
#include "sdk/core/replies.h"
#include "sdk/core/thread_timer.h"

namespace kibu {
namespace {

// Events in flight count too, as they stay in the list until the server has taken them; the 256th
// is refused.
constexpr std::size_t kMostEvents = 255;
constexpr float kBatchPeriod = 5.5f;  // seconds
constexpr int kEventHosts = 2;

/// With a "." in every locale.
std::string DecimalText(float value) {
    constexpr int kDigits = 7;  // what single precision holds
    std::array<char, 32> text{};
    // For example, 0.5 gives "0.5" and 12345678 gives "1.234568e+07".
    return {text.data(),
            std::to_chars(text.begin(), text.end(), value, std::chars_format::general, kDigits).ptr};
}

// Replaces each "NN" with the drawn host number: a 1 turns "aNN" into "a01". The loop ends because
// the digits contain no "NN".
std::string PickEventsHost(std::string pattern) {
    constexpr std::string_view kPlace = "NN";
    const std::string digits = "0" + std::to_string(Random::Int(1, kEventHosts + 1));
    for (std::size_t at = pattern.find(kPlace); at != std::string::npos; at = pattern.find(kPlace)) {
        pattern.replace(at, kPlace.size(), digits);
    }
    return pattern;
}

}  // namespace

// Init must have set the host component, or the routine is not started. The events host is picked
// here, once, so the batches keep to it.
void NetBase::StartEvents(const std::string& uId) {
    if (m_routineEvents.IsRunning()) {
        return;
    }
    m_uID = uId.empty() ? "0" : uId;
    m_urlRequestEvents = PickEventsHost(BuildConfig::Settings()._URL_EVENTS) + "/api" +
                         std::string(Commands::GetValue(Commands::_EVENTS));
    m_routineEvents = Start(IEEvents());
}

bool NetBase::KeepEvent(const std::string& name, const std::string& subName, const std::string& extra,
                        float value) {
    if (ml_events.size() >= kMostEvents) {
        return false;
    }
    // The text is built now, so "T" is the time of the event and not of its sending.
    ml_events.push_back("{\"U0\":" + Json::Quote(name) + ",\"U1\":" + Json::Quote(subName) +
                        ",\"U2\":" + Json::Quote(extra) + ",\"U3\":" + Json::Quote(DecimalText(value)) +
                        ",\"T\":" + std::to_string(ThreadTimer::GetUnixTimeStampMiliSeconds()) + "}");
    return true;
}

Routine NetBase::IEEvents() {
    while (true) {
        co_await Seconds(kBatchPeriod);
        // One batch at a time: a tick during a flight is passed over, as the events in flight are
        // still in the list and would be sent twice.
        if (!ml_events.empty() && !m_isSendAndWait) {
            SendEvents();
        }
    }
}

void NetBase::SendEvents() {
    std::string batch;
    for (const std::string& event : ml_events) {
        batch += (batch.empty() ? "" : ",") + event;
    }
    HttpFields form = GetDefaultParams();
    AddPostParams(form, Keys::_BUNDLE_CODE, IDevInfo::_this->_BUNDLE_CODE());
    AddPostParams(form, Keys::_UID, m_uID);
    AddPostParams(form, Keys::_DATA, "[" + batch + "]");

    m_isSendAndWait = true;
    // The list may grow before the answer comes, so the size of the batch is kept apart.
    m_countEventsSent = ml_events.size();
    Start(IESend(NetInfo({this, &NetBase::OnReceiveSendEvents}, std::move(form), m_urlRequestEvents), false));
}

void NetBase::OnReceiveSendEvents(const std::string& json, const NetExtra& status) {
    // Reset after a failure too; otherwise no further batch would go out.
    m_isSendAndWait = false;
    if (!std::get<bool>(status)) {
        return;
    }
    const int taken = TEvents::Parse(json);
    // Held against the batch, not the list: what was added meanwhile has not been sent.
    if (taken < 0 || std::cmp_greater(taken, m_countEventsSent)) {
        ReportCrash("NetBase", "OnReceiveSendEvents", "402",
                    "the server took " + std::to_string(taken) + " of " + std::to_string(m_countEventsSent) +
                        " events");
        return;
    }
    // With 3 sent and 2 added since, an answer of 3 leaves the 2 new ones; an answer of 2 also
    // leaves the third, which goes out again with the next batch.
    ml_events.erase(ml_events.begin(), ml_events.begin() + taken);
}

}  // namespace kibu
