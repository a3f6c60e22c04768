// The system's local notifications.
#pragma once

#include <cstdint>
#include <string>

namespace kibu {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::int64_t fireAt = 0;  // Unix seconds
};

/// Handed to the engine with `Provide`.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    /// Returns before the user has answered.
    virtual void RequestPermission(const std::string& permission) = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives its id, which is never 0. The notification outlasts the program.
    virtual int Schedule(const LocalNotification& notification) = 0;
    /// An unknown id is harmless.
    virtual void Cancel(int id) = 0;
};

}  // namespace kibu
