/*
 * Turns the bodies of short server replies into records and carries out what they say. Apart from
 * `THandsHakes`, the records are parsed through `ReadOrReport`, which calls `ReadReply` and then
 * the record's `Read`. Applying starts only after the whole record has been read, so an unreadable
 * body changes no stored value. The results end in the local database, the statics of `TRate`, the
 * device info and the settings view.
 */
#include "sdk/core/replies.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "sdk/api/dialogs.h"
#include "sdk/api/kibu_entry.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/net_request.h"

namespace kibu {
namespace {

constexpr const char* kNotRead = "401";
// Used for a session report's reply, so that its crash report differs from that of a login: both
// name the class `TAuth`.
constexpr const char* kNotApplied = "402";
constexpr const char* kLoggedOutCode = "6565";
constexpr int kRefusedDeviceCount = 89;

/// None, and a crash report in the record's name, when the body cannot be read.
template <class Record>
std::optional<Record> ReadOrReport(const std::string& json, const char* className,
                                   const char* code = kNotRead) {
    try {
        return Record::Read(ReadReply(json));
    } catch (const JsonError& error) {
        ReportCrash(className, "Parse", code, error.what());
        return std::nullopt;
    }
}

void AskForReset(DL_OnButtonResponce reset) {
    if (IViewWentWrong::_this) {
        IViewWentWrong::_this->Show_ForFirebaseLogOut(kLoggedOutCode, std::move(reset));
    }
}

}  // namespace

Json ReadReply(const std::string& json) {
    Json reply = Json::Parse(json);
    // A body such as `[1]` or `7` is valid JSON and parses, but has no members to read. Throwing
    // here makes callers treat it like broken text.
    if (!reply.IsObject()) {
        throw JsonError("the reply is no object");
    }
    return reply;
}

std::string ReadText(const Json& object, std::string_view key, std::size_t longest) {
    std::string text = object[key].StringOr("");
    // A text of exactly `longest` bytes is kept: by default 2048 pass and 2049 give "". It is
    // dropped whole, since a cut address or token would be of no use.
    if (text.size() > longest) {
        Log::Error(fmt::format("a text \"{}\" of {} bytes is left out of a reply: more than {}", key,
                               text.size(), longest));
        return "";
    }
    return text;
}

std::string THandsHakes::Parse(const std::string& json) {
    try {
        // A missing or overlong hash gives "" as well, so the caller cannot tell it from an
        // unreadable body. No crash report is sent for either.
        return THandsHakes{ReadText(ReadReply(json), "Hash")}.Apply();
    } catch (const JsonError&) {
        return "";
    }
}

TEvents TEvents::Read(const Json& json) { return {json["Result"].IntOr(0)}; }

int TEvents::Parse(const std::string& json) {
    const auto reply = ReadOrReport<TEvents>(json, "TEvents");
    return reply ? reply->Apply() : 0;
}

TRavix_Reward TRavix_Reward::Read(const Json& json) {
    return {.I = json["I"].BoolOr(false),
            .D = json["D"].IntOr(0),
            .S = json["S"].IntOr(0),
            .N = json["N"].IntOr(0)};
}

void TRavix_Reward::Parse(const std::string& json) {
    if (const auto reply = ReadOrReport<TRavix_Reward>(json, "TRavix_Reward")) {
        reply->Apply();
    }
}

void TRavix_Reward::Apply() const {
    if (!I) {
        IdbLocal::_this->SetRewardData(D, S, N);
    }
}

// An absent member becomes `kUnset`, and `Apply` writes that too: `{"N":5}` sets the time to 5 and
// clears an earlier question id.
TRate TRate::Read(const Json& json) { return {.N = json["N"].IntOr(kUnset), .Q = json["Q"].IntOr(kUnset)}; }

void TRate::Parse(const std::string& json, const NetExtra& /*extra*/) {
    if (const auto reply = ReadOrReport<TRate>(json, "TRate")) {
        reply->Apply();
    }
}

void TRate::Apply() const {
    *_RATE_APP_TIME_SHOW_NEXT = N;
    *_QID = Q;
}

TAuth TAuth::Read(const Json& json) {
    TAuth reply;
    reply.error = ReadText(json, "error");
    reply.token = ReadText(json, "token", kLongestToken);
    reply.message = ReadText(json, "message");
    reply.gaid_count = json["gaid_count"].IntOr(0);
    return reply;
}

int TAuth::Parse(const std::string& json) {
    auto reply = ReadOrReport<TAuth>(json, "TAuth");
    return reply ? reply->Apply() : kUnreadable;
}

void TAuth::ParseSession(const std::string& json) {
    if (const auto reply = ReadOrReport<TAuth>(json, "TAuth", kNotApplied)) {
        reply->ApplySession();
    }
}

int TAuth::Apply() {
    if (!error.empty()) {
        // The count of a refused login is replaced before the view gets it, so this method, unlike
        // `ApplySession`, cannot be const. The reply's token is not stored.
        gaid_count = kRefusedDeviceCount;
        SetCountDevices();
        return kRefused;
    }
    IDevInfoW::_thisW->SetFirebaseToken(token);
    SetCountDevices();
    return kAccepted;
}

void TAuth::ApplySession() const {
    SetCountDevices();
    if (!error.empty()) {
        KibuEntry::NeadReset(&AskForReset);
    }
}

void TAuth::SetCountDevices() const {
    if (IViewSettingAccount::_this) {
        IViewSettingAccount::_this->SetCountDevices(gaid_count);
    }
}

}  // namespace kibu
