/*
 * Works through the queue of rules for one kind of ad and sees to its renewal. Parse takes over a
 * new list, SetScenario readies wrappers for its networks, and RunLoadNextAdUnit hands the first
 * usable rule to the loader. That rule stays at the head of the queue until OnShowing counts its
 * last show or removes it after a failed load. Once the queue is used up, GetNewScenario picks the
 * server or the stored queues, at once or after a wait, and the result goes through Ravix.
 */
#include "sdk/ads/scenario.h"

#include "sdk/ads/ravix.h"
#include "sdk/core/build_config.h"
#include "sdk/core/net_request.h"
#include "sdk/core/platform.h"
#include "sdk/core/thread_timer.h"

namespace kibu {
namespace {

constexpr const char* kCrashClass = "UUU: Scenario:";

}  // namespace

Scenario::Scenario(EAdUnitType::E kind)
    : me_adUnitType(kind),
      m_timeNextLoadScenarioRavix(_timeNextLoadScenarioRavix()),
      m_timeNextLoadScenarioLocal(_timeNextLoadScenarioLocal()) {}

std::int64_t Scenario::_timeNextLoadScenarioRavix() {
    return ThreadTimer::GetUnixTimeStampSeconds() + BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_RAVIX;
}

std::int64_t Scenario::_timeNextLoadScenarioLocal() {
    return ThreadTimer::GetUnixTimeStampSeconds() + BuildConfig::_TIMER_NEXT_LOAD_SCENARIO_LOCAL;
}

void Scenario::Parse(EAdUnitType::E kind, bool isDefaultScenario, RulesByKind& rules) {
    if (kind != EAdUnitType::_SELECT && kind != me_adUnitType) {
        return;
    }
    // The list leaves the shared map even when it is empty, so it cannot be taken a second time.
    if (const auto own = rules.extract(me_adUnitType); own && !own.mapped().empty()) {
        SetScenario(own.mapped());
        RunLoadNextAdUnit();
    } else if (isDefaultScenario && kind == me_adUnitType) {
        RunLoadNextAdUnit();  // keeps the reloads going
    }
}

void Scenario::SetScenario(const RuleList& rules) {
    _hasQueue = true;
    ml_listRules.assign(rules.begin(), rules.end());
    mc_adUnitLoader.Clear();
    for (const auto& rule : rules) {
        AddNetworksWithAdUnits(rule->GetAdNetworkType());
    }
}

void Scenario::AddNetworksWithAdUnits(EAdNetworkType::E network) {
    // Wrappers are kept from one queue to the next, one per network. _APPLOVIN gets none here, and
    // SetTypeAdUnit refuses a network without a wrapper.
    if (network == EAdNetworkType::_APPLOVIN || md_adUnitExample.contains(network)) {
        return;
    }
    const IAdUnitsInfo* info = Platform::GetAdUnitsData()->InfoOf(network);
    if (auto wrapper = CreateTemplateAdUnit(network, info != nullptr ? GetUnitType(*info) : "")) {
        md_adUnitExample[network] = std::move(wrapper);
    }
}

void Scenario::RunLoadNextAdUnit() {
    if (!_hasQueue) {
        return;
    }
    if (const auto rule = GetRuleNext()) {
        mc_adUnitLoader.RunLoader(rule);
    } else {
        GetNewScenario();
    }
}

std::shared_ptr<ARule> Scenario::GetRuleNext() {
    // Rules that cannot run are removed for good on the way. The one returned is left at the head,
    // because OnShowing works on the head.
    for (; !ml_listRules.empty(); ml_listRules.pop_front()) {
        const auto& head = ml_listRules.front();
        if (head->IsHaveSomethingToShow() && SetTypeAdUnit(head->GetAdNetworkType())) {
            return head;
        }
    }
    return nullptr;
}

bool Scenario::SetTypeAdUnit(EAdNetworkType::E network) {
    const auto wrapper = md_adUnitExample.find(network);
    if (wrapper == md_adUnitExample.end()) {
        return false;
    }
    mc_adUnitLoader.SetAdUnit(wrapper->second.get());
    return true;
}

void Scenario::OnShowing(bool isFailedToLoad) {
    if (ml_listRules.empty()) {
        return;
    }
    ARule& head = *ml_listRules.front();
    if (isFailedToLoad) {
        // A failed load removes the rule whatever its limit, so even an unlimited one makes room
        // for the next.
        ml_listRules.pop_front();
    } else if (head._countShowingLimit() >= 0) {
        // With limit 2 the first show makes the count 1 and the rule stays; the second makes it 2
        // and the rule goes. An unlimited rule is not counted and keeps the head.
        head.AddOneShow();
        if (!head.IsHaveSomethingToShow()) {
            ml_listRules.pop_front();
        }
    }
}

void Scenario::GetNewScenario() {
    if (m_taskWaitingGetNewScenario.IsRunning()) {
        ReportCrash(kCrashClass, "GetNewScenario TWO ", "421",
                    "try two scenario me_adUnitType = " + EAdUnitType::GetMemberName(me_adUnitType));
        return;
    }
    const std::int64_t now = ThreadTimer::GetUnixTimeStampSeconds();
    const auto untilServer = static_cast<int>(m_timeNextLoadScenarioRavix - now);
    const auto untilLocal = static_cast<int>(m_timeNextLoadScenarioLocal - now);
    // An overdue reload runs at once, the server's first. Otherwise the nearer one is awaited:
    // with 50 seconds left for the server and 20 for the stored queues, the stored ones are
    // reloaded after 21. A tie also goes to the stored queues.
    if (untilServer <= 0) {
        LoadNewScenario();
    } else if (untilLocal <= 0) {
        LoadLocalScenario();
    } else if (untilServer < untilLocal) {
        PushWaitingScenario(untilServer + 1, {this, &Scenario::LoadNewScenario});
    } else {
        PushWaitingScenario(untilLocal + 1, {this, &Scenario::LoadLocalScenario});
    }
}

void Scenario::LoadNewScenario() {
    // Moved on before the request goes out, so GetNewScenario holds back the next server try for
    // the full interval whatever the reply is.
    m_timeNextLoadScenarioRavix = _timeNextLoadScenarioRavix();
    // Until a configuration could be read, the server is asked for that instead of for the queues.
    if (Ravix::_this->_isInitDone()) {
        const auto onQueues = [](const std::string& json, const NetExtra& kind) {
            Ravix::_this->OnScenarioGet(json, std::get<EAdUnitType::E>(kind), false);
        };
        INetRequest::_this->RavixScenarioGet({this, onQueues}, me_adUnitType, true);
    } else {
        const auto onConfiguration = [](const std::string& json, const NetExtra& kind) {
            Ravix::_this->OnInit(json, std::get<EAdUnitType::E>(kind));
        };
        INetRequest::_this->RavixInit({this, onConfiguration}, me_adUnitType, "", true, "");
    }
}

void Scenario::LoadLocalScenario() {
    m_timeNextLoadScenarioLocal = _timeNextLoadScenarioLocal();
    Ravix::_this->OnScenarioGet("", me_adUnitType, true);
}

void Scenario::PushWaitingScenario(int seconds, DL_OnDone onDone) {
    if (m_taskWaitingGetNewScenario.IsRunning()) {
        ReportCrash(kCrashClass, "PushWaitingScenario: ", "422", "m_taskWaitingGetNewScenario != null");
    } else {
        m_taskWaitingGetNewScenario = TaskPushWaitingScenario(seconds, std::move(onDone));
    }
}

RoutineHandle Scenario::TaskPushWaitingScenario(int seconds, DL_OnDone onDone) {
    const auto onWaited = [this, onDone] {
        m_taskWaitingGetNewScenario = {};  // first, since the reload may start the next wait
        onDone();
    };
    return RunAfter(static_cast<float>(seconds), {this, onWaited});
}

}  // namespace kibu
