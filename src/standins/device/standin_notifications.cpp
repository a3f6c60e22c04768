/*
 * Keeps permissions, channels and scheduled notifications in memory and writes the whole state to
 * one file after a change. The constructor reads that file back, so a later run goes on from it.
 */
#include "standins/device/standin_notifications.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/scene/dispatcher.h"
#include "platform/storage/files.h"

namespace kibu {

// The field names become JSON keys, so renaming one makes Load fail on a file written before. The
// macros must stay in the namespace of the types, where the library looks for their functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, channelId, title, text, fireAt)

namespace {

std::string StatePath() { return Files::InDataFolder("standins/notifications.json"); }

}  // namespace

StandinNotifications::StandinNotifications() {
    if (const auto text = Files::Read(StatePath())) {
        Load(*text);
    }
}

void StandinNotifications::RequestPermission(const std::string& permission) {
    // Runs later, from the queue, so grantsPermission counts as it stands then; a refusal changes
    // nothing.
    const auto answer = [this, permission] {
        if (grantsPermission) {
            _granted.insert(permission);
            Save();
        }
    };
    Dispatcher::Main().Enqueue({this, answer});
}

void StandinNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
    Save();
}

int StandinNotifications::Schedule(const LocalNotification& notification) {
    // Ids start at 1 and, as _lastId is saved too, are not reused after Cancel.
    _scheduled[++_lastId] = notification;
    Save();
    return _lastId;
}

void StandinNotifications::Cancel(int id) {
    _scheduled.erase(id);
    Save();
}

void StandinNotifications::Load(const std::string& text) {
    try {
        const auto state = nlohmann::json::parse(text);
        state.at("lastId").get_to(_lastId);
        state.at("granted").get_to(_granted);
        state.at("channels").get_to(_channels);
        state.at("scheduled").get_to(_scheduled);
    } catch (const nlohmann::json::exception& error) {
        Log::Error(StatePath() + " is damaged: " + error.what());
    }
}

void StandinNotifications::Save() const {
    const nlohmann::json state{
        {"lastId", _lastId}, {"granted", _granted}, {"channels", _channels}, {"scheduled", _scheduled}};
    // With replace, bytes that are not UTF-8 are substituted; the default would throw.
    Files::Write(StatePath(), state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace kibu
