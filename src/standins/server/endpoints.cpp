#include "standins/server/endpoints.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/net/gzip.h"
#include "platform/storage/files.h"
#include "standins/server/secrets.h"

namespace kibu {
namespace {

using nlohmann::json;

constexpr std::string_view kMainAccount = "4";
constexpr const char* kInit = "/api/init";
constexpr const char* kScenario = "/api/gs";
constexpr const char* kStore = "/store/";
constexpr const char* kSite = "/site";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kSitePage =
    "<!doctype html><title>Kibu</title><p>This page stands in for the maker's site.";

ServerAddresses AddressesAt(const std::string& base) {
    return {.handshakes = base,
            .ravix = base,
            .session = base,
            .event = base,
            .crashReport = base,
            .events = base + "/hostNN",
            .auth = base,
            .mirror = base,
            .site = base + kSite,
            .images = base + std::string(StandinServer::kImages),
            .videos = base + std::string(StandinServer::kVideos),
            .click = base + kStore};
}

std::string GivenOrRandom(const std::string& token) { return token.empty() ? RandomToken() : token; }

std::string CountEvents(const ServerRequest& request) {
    const json batch = json::parse(request.Field("D"), nullptr, false);
    return json{{"Result", batch.is_array() ? batch.size() : 0}}.dump();
}

/// A relative path whose only dot is the one before the file's ending cannot leave its folder.
bool IsPlainName(const std::string& name) {
    const auto plain = [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '/' || c == '.';
    };
    return !name.starts_with('/') && std::ranges::count(name, '.') == 1 && std::ranges::all_of(name, plain);
}

ServerReply MediaFile(const std::filesystem::path& folder, const std::string& name) {
    static const std::map<std::string, std::string> kTypes = {
        {".png", "image/png"}, {".jpg", "image/jpeg"}, {".mp4", "video/mp4"}};
    const auto type = kTypes.find(std::filesystem::path(name).extension().string());
    if (!IsPlainName(name) || type == kTypes.end()) {
        return {ServerReply::kNotFound};
    }
    std::optional<std::string> bytes = Files::Read(folder / name);
    if (!bytes) {
        return {ServerReply::kNotFound};
    }
    return {ServerReply::kOk, std::move(*bytes), type->second};
}

}  // namespace

ServerEndpoints::ServerEndpoints(const StandinServer::Options& options, const std::string& base)
    : _addresses(AddressesAt(base)),
      _tokens{GivenOrRandom(options.tokens.account), GivenOrRandom(options.tokens.other)},
      _folder(options.assets / "standins"),
      _catalogue(_folder / "catalogue.json", _addresses),
      _users(options.users) {
    AddCommands();
}

void ServerEndpoints::AddCommands() {
    const auto fixed = [](const std::string& text) { return [text](const ServerRequest&) { return text; }; };
    _commands = {
        {"/api/hs", {Access::Open, fixed(json{{"Hash", RandomToken()}}.dump())}},
        {"/host01/api/events", {Access::Open, CountEvents}},
        {"/host02/api/events", {Access::Open, CountEvents}},
        {kInit,
         {Access::Token, [this](const auto& r) { return _catalogue.Configuration(r.Field("AdTypeId")); }}},
        {kScenario,
         {Access::Token, [this](const auto& r) { return _catalogue.Scenario(r.Field("AdTypeId")); }}},
        {"/api/ETRateApp", {Access::Token, fixed(_catalogue.RateQuestion())}},
        {"/api/ETReward", {Access::Token, fixed(_catalogue.RewardLimits())}},
        {"/api/session", {Access::Token, std::bind_front(&UserRecords::Session, &_users)}},
        {"/user/login", {Access::Token, std::bind_front(&UserRecords::LogIn, &_users)}},
        {"/user/logout", {Access::Token, std::bind_front(&UserRecords::LogOut, &_users)}},
        {"/user/delete", {Access::Token, std::bind_front(&UserRecords::Delete, &_users)}},
    };
    for (const char* report : {"/api/install", "/api/ETAdLoaded", "/api/ETLoadFailed", "/api/ETShow",
                               "/api/ETShowError", "/api/ETClick", "/report"}) {
        _commands.emplace(report, Command{Access::Token, fixed("{}")});
    }
}

ServerReply ServerEndpoints::Answer(const ServerRequest& request) const {
    return request.method == "POST" ? AnswerPost(request) : AnswerGet(request);
}

ServerReply ServerEndpoints::Pack(const ServerRequest& request, std::string text) {
    const std::string& path = request.path;
    const bool packed = path == kInit || path == kScenario || path.starts_with(StandinServer::kMirror);
    // The client unpacks by itself, so there is no Content-Encoding; the neutral type keeps the library from
    // adding one.
    return {ServerReply::kOk, packed ? Gzip::Compress(text) : std::move(text)};
}

ServerReply ServerEndpoints::AnswerPost(const ServerRequest& request) const {
    const auto found = _commands.find(request.path);
    if (found == _commands.end()) {
        return {ServerReply::kNotFound};
    }
    const auto& [path, command] = *found;
    if (command.access == Access::Token && !HasToken(request)) {
        Log::Warn("Stand-in server: " + path + " was refused: wrong access token");
        return {ServerReply::kForbidden};
    }
    return Pack(request, command.answer(request));
}

ServerReply ServerEndpoints::AnswerGet(const ServerRequest& request) const {
    const std::string& path = request.path;
    if (path.starts_with(StandinServer::kMirror)) {
        return Pack(request, _catalogue.Configuration());
    }
    if (path.starts_with(StandinServer::kImages)) {
        return MediaFile(_folder / "games", path.substr(StandinServer::kImages.size()));
    }
    if (path.starts_with(StandinServer::kVideos)) {
        return MediaFile(_folder / "trailers", path.substr(StandinServer::kVideos.size()));
    }
    if (path.starts_with(kSite)) {
        return {ServerReply::kOk, kSitePage, kHtml};
    }
    if (const auto page = _catalogue.StorePage(request.Parameter("id")); page && path.starts_with(kStore)) {
        return {ServerReply::kOk, *page, kHtml};
    }
    return {ServerReply::kNotFound};
}

bool ServerEndpoints::HasToken(const ServerRequest& request) const {
    const std::string account = request.Parameter("id");
    return !account.empty() &&
           SameToken(request.Parameter("token"), account == kMainAccount ? _tokens.account : _tokens.other);
}

}  // namespace kibu
