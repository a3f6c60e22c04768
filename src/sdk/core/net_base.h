// How requests travel: at once, in the session slot, through the serial queue, or as a batch of events.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "sdk/core/net_info.h"

namespace kibu {

/// A hundred times what the maker's servers send. A longer text would be read, parsed and stored on the main
/// thread, holding up the frames for a second or more, so it is taken as a failed request.
constexpr std::size_t kLongestReply = 1 << 20;

class NetBase : public Tracked {
protected:
    /// Every request is a routine of `host`, and ends with that component's routines.
    void Init(Ref<Component> host) { m_rootComponent = host; }

    static HttpFields GetDefaultParams();
    /// An empty value leaves the field out.
    static void AddPostParams(HttpFields& postParams, std::string_view key, std::string_view value);
    static void AddPostParams(HttpFields& postParams, std::string_view key, int value);
    static HttpFields SendEventDefault(EAdNetworkType::E network, int adUnitPrice,
                                       const std::string& kibuAdId, EAdUnitType::E kind);
    static HttpFields SendEventRateApp();
    /// Microseconds of this run, in single precision as the servers know them.
    static std::string GetTime();

    void Send(NetInfo netInfo);

    /// Only the first call counts.
    void StartEvents(const std::string& uId);
    /// False when too many events wait already.
    bool KeepEvent(const std::string& name, const std::string& subName, const std::string& extra,
                   float value);

private:
    RoutineHandle Start(Routine routine);
    void Enqueue(NetInfo netInfo);
    Routine IESend(NetInfo netInfo, bool isDelay);
    Routine IESendGet(NetInfo netInfo);
    void SendFinish(NetInfo netInfo, bool status, const std::string& json);
    void OnQueuedReply(bool status);
    void IsNextOthers(bool isDelay);
    /// The mirror has failed too: whoever asked for the configuration goes on without one.
    static void OnRavixInit(const NetInfo& netInfo);

    Routine IEEvents();
    void SendEvents();
    void OnReceiveSendEvents(const std::string& json, const NetExtra& status);

    Ref<Component> m_rootComponent;
    RoutineHandle m_routineSessions;
    /// The serial queue. Its head stays until it has gone through, however long that takes.
    std::deque<NetInfo> ml_netOthers;
    RoutineHandle m_routineOthers;

    std::string m_uID = "0";
    std::string m_urlRequestEvents;
    /// Each is the JSON text of one event; the oldest first.
    std::deque<std::string> ml_events;
    RoutineHandle m_routineEvents;
    bool m_isSendAndWait = false;
    std::size_t m_countEventsSent = 0;  // in the batch that is in flight
};

}  // namespace kibu
