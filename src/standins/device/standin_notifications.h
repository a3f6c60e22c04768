// Stands in for the system's notifications: it keeps them in the data folder and never shows one.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/device/notifications.h"
#include "platform/scene/handle.h"

namespace kibu {

class StandinNotifications final : public INotificationCenter, public Tracked {
public:
    /// Reads what an earlier run has left.
    StandinNotifications();

    bool HasPermission(const std::string& permission) const override { return _granted.contains(permission); }
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }
    const std::map<int, LocalNotification>& Scheduled() const { return _scheduled; }

    /// What the user answers when asked.
    bool grantsPermission = true;

private:
    void Load(const std::string& text);
    void Save() const;

    std::set<std::string> _granted;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, LocalNotification> _scheduled;
    int _lastId = 0;
};

}  // namespace kibu
