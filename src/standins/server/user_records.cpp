#include "standins/server/user_records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "standins/server/secrets.h"

namespace kibu {
namespace {

using nlohmann::json;

constexpr const char* kUserField = "UserID";
constexpr const char* kDeviceField = "GAID";
constexpr const char* kNotStored = "The user records cannot be stored";

std::string Reply(const std::string& error, std::size_t devices = 0, const std::string& token = "") {
    return json{{"error", error}, {"token", token}, {"message", ""}, {"gaid_count", devices}}.dump();
}

bool IsId(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

UserRecords::UserRecords(const std::filesystem::path& folder) : _tokenKey(RandomToken()) {
    if (!folder.empty()) {
        _file = folder / "server_users.json";
        Load();
    }
}

std::string UserRecords::LogIn(const ServerRequest& request) {
    const std::string user = request.Field(kUserField);
    const std::string device = request.Field(kDeviceField);
    if (!IsId(user) || !IsId(device) || request.Field("Email").empty()) {
        return Reply("A login needs a user id, a device id and an e-mail address");
    }
    const std::scoped_lock lock(_mutex);
    Devices devices = _devices;
    devices[user].insert(device);
    return Commit(std::move(devices)) ? Reply("", _devices[user].size(), TokenFor(request))
                                      : Reply(kNotStored);
}

std::string UserRecords::LogOut(const ServerRequest& request) {
    const std::scoped_lock lock(_mutex);
    Devices devices = _devices;
    std::size_t left = 0;
    if (const auto user = devices.find(request.Field(kUserField)); user != devices.end()) {
        user->second.erase(request.Field(kDeviceField));
        left = user->second.size();
    }
    return Commit(std::move(devices)) ? Reply("", left) : Reply(kNotStored);
}

std::string UserRecords::Delete(const ServerRequest& request) {
    const std::scoped_lock lock(_mutex);
    Devices devices = _devices;
    devices.erase(request.Field(kUserField));
    return Reply(Commit(std::move(devices)) ? "" : kNotStored);
}

std::string UserRecords::Session(const ServerRequest& request) const {
    const std::scoped_lock lock(_mutex);
    const auto user = _devices.find(request.Field(kUserField));
    if (user == _devices.end()) {
        return Reply("");
    }
    const std::string token = request.Field("FirebaseToken");  // empty until this run's login is answered
    const bool connected = user->second.contains(request.Field(kDeviceField));
    const bool foreign = connected && !token.empty() && !SameToken(token, TokenFor(request));
    return Reply(foreign ? "The token is not this device's" : "", user->second.size());
}

std::string UserRecords::TokenFor(const ServerRequest& request) const {
    return DerivedToken(_tokenKey, request.Field(kUserField) + '\n' + request.Field(kDeviceField));
}

void UserRecords::Load() {
    const std::optional<std::string> text = Files::Read(_file);
    if (!text) {
        return;
    }
    try {
        _devices = json::parse(*text).get<Devices>();
    } catch (const std::exception&) {
        Files::SetAside(_file, "the stand-in server's user records");
    }
}

bool UserRecords::Commit(Devices devices) {
    if (!_file.empty() && devices != _devices && !Files::Write(_file, json(devices).dump())) {
        return false;
    }
    _devices = std::move(devices);
    return true;
}

}  // namespace kibu
