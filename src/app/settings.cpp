/*
 * Reads the operator's JSON file into AppSettings, strictly. Load reads and parses the file, Read
 * sends each top-level member to its reader, and ReadTexts fills a group of texts through a map
 * from member names to the fields they belong in. A wrong setting is thrown as BadSetting from
 * wherever it is found, and Load turns that into one line that starts with the file's path.
 */
#include "app/settings.h"

#include <map>
#include <stdexcept>

#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace kibu {
namespace {

constexpr int kLongestTimeout = 3600;  // seconds
/// Tokens and addresses travel in every request's address, so a longer one is a mistake, not a setting.
constexpr std::size_t kLongestText = 8 * 1024;  // bytes

// A type of its own, so that Load can pass these messages on while it replaces the parser's.
struct BadSetting : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Fills the texts from the members of `group`, and tells whether any of them is not empty.
bool ReadTexts(const std::string& groupName, const Json& group,
               const std::map<std::string, std::string*>& texts) {
    if (!group.IsObject()) {
        throw BadSetting(groupName + " must be an object");
    }
    bool isAnySet = false;
    for (const auto& [name, value] : group.Members()) {
        // The map doubles as the list of known names, so a new text in a group needs only a field
        // and an entry in that group's map.
        if (!texts.contains(name)) {
            throw BadSetting("unknown setting " + groupName + "." + name);
        }
        if (!value.IsString()) {
            throw BadSetting(groupName + "." + name + " must be a text");
        }
        std::string text = value.AsString();
        // 8192 bytes still pass, 8193 do not.
        if (text.size() > kLongestText) {
            throw BadSetting(groupName + "." + name + " must be at most " + std::to_string(kLongestText) +
                             " bytes long");
        }
        *texts.at(name) = std::move(text);
        // `text` has been moved from by now, so the stored string is asked instead. An empty text
        // is accepted but does not count as set.
        isAnySet = isAnySet || !texts.at(name)->empty();
    }
    return isAnySet;
}

std::optional<ServerAddresses> ReadServers(const Json& json) {
    ServerAddresses servers;
    const bool isAnySet = ReadTexts("servers", json,
                                    {{"handshakes", &servers.handshakes},
                                     {"ravix", &servers.ravix},
                                     {"session", &servers.session},
                                     {"event", &servers.event},
                                     {"crashReport", &servers.crashReport},
                                     {"events", &servers.events},
                                     {"auth", &servers.auth},
                                     {"mirror", &servers.mirror},
                                     {"site", &servers.site},
                                     {"images", &servers.images},
                                     {"click", &servers.click}});
    return isAnySet ? std::optional(servers) : std::nullopt;
}

float ReadTimeout(const Json& json) {
    // 0 is refused and 3600 accepted. The type is checked first, so that only a number is read as
    // one.
    if (!json.IsNumber() || json.AsDouble() <= 0 || json.AsDouble() > kLongestTimeout) {
        throw BadSetting("requestTimeout must be more than 0 and at most " + std::to_string(kLongestTimeout) +
                         " seconds");
    }
    return json.AsFloat();
}

AppSettings Read(const Json& json) {
    if (!json.IsObject()) {
        throw BadSetting("not a JSON object");
    }
    // Members that the file leaves out keep the defaults made here, such as the timeout of 10
    // seconds.
    AppSettings settings;
    for (const auto& [name, value] : json.Members()) {
        if (name == "servers") {
            settings.servers = ReadServers(value);
        } else if (name == "tokens") {
            // Tokens may all be empty, so the result is not needed.
            ReadTexts(name, value,
                      {{"account", &settings.tokens.account}, {"other", &settings.tokens.other}});
        } else if (name == "stores") {
            ReadTexts(name, value, {{"huawei", &settings.huaweiStore}, {"amazon", &settings.amazonStore}});
        } else if (name == "requestTimeout") {
            settings.requestTimeout = ReadTimeout(value);
        } else {
            throw BadSetting("unknown setting " + name);  // a misspelling must not pass for a default
        }
    }
    return settings;
}

}  // namespace

AppSettings AppSettings::Load(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) {
        throw std::runtime_error("cannot read the settings file " + path);
    }
    try {
        return Read(Json::Parse(*text));
    } catch (const BadSetting& error) {
        throw std::runtime_error(path + ": " + error.what());
    } catch (const JsonError&) {
        throw std::runtime_error(path + ": not valid JSON");  // the parser's message could quote a token
    }
}

}  // namespace kibu
