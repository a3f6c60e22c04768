// The reminder that invites the child back after a day without a start.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "sdk/api/delegates.h"

namespace kibu {

class INotification {
public:
    virtual ~INotification() = default;

    virtual bool IsAuthorization() const = 0;
    /// Calls back at once, without waiting for the user's answer.
    virtual void RequestAuthorization(DL_OnDone onDone) = 0;
    virtual void RegisterNotificationChannel(const std::string& id, const std::string& name,
                                             const std::string& description) = 0;
    /// `timeInWait` is in seconds from now.
    virtual void AddNotification(const std::string& title, const std::string& desc, int timeInWait) = 0;
    virtual void RemoveScheduledNotification() = 0;
};

/// The one scheduled notification, whose id is kept in the preferences.
class Notification final : public Component, public INotification {
public:
    Ref<INotification> Init() { return this; }

    bool IsAuthorization() const override;
    void RequestAuthorization(DL_OnDone onDone) override;
    void RegisterNotificationChannel(const std::string& id, const std::string& name,
                                     const std::string& description) override;
    void AddNotification(const std::string& title, const std::string& desc, int timeInWait) override;
    void RemoveScheduledNotification() override;

private:
    std::string m_channelId;
};

class IKibuNotification {
public:
    static inline Ref<IKibuNotification> _this;
    virtual ~IKibuNotification() = default;

    /// Replaces the reminder.
    virtual void AddNotification(int timeInWait, const std::string& title, const std::string& desc) = 0;
};

class KibuNotification final : public Component, public IKibuNotification {
public:
    void Init(bool isAddDefault);
    /// Does nothing without the permission, so the first reminder is set by the start after it was given.
    void AddNotification();
    void AddNotification(int timeInWait, const std::string& title, const std::string& desc) override;

private:
    static constexpr int kDefaultWait = 86340;  // seconds: a minute short of a day

    void Reschedule();

    Ref<INotification> mi_notification;
    std::string m_notificationTitle;
    std::string m_notificationDescription;
    int m_timeInWait = kDefaultWait;
};

}  // namespace kibu
