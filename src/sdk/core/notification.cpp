/*
 * Keeps at most one reminder scheduled. KibuNotification holds its text and delay, and each change
 * asks for the permission and then runs Reschedule, which replaces the old reminder through
 * Notification. The id in the preferences links one start to the next.
 */
#include "sdk/core/notification.h"

#include "platform/device/notifications.h"
#include "platform/storage/preferences.h"
#include "sdk/core/thread_timer.h"

namespace kibu {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kIdKey = "viduzev_notification";

constexpr const char* CHANNEL_ID = "viduzev_channel";
constexpr const char* CHANNEL_NAME = "Viduzev Notification Center";
constexpr const char* CHANNEL_DESCRIPTION = "ViduZev description of the channel";

// Throws if the platform provided no center, so one must be there before any notification method
// runs.
INotificationCenter& Center() {
    INotificationCenter* center = Provided<INotificationCenter>();
    if (center == nullptr) {
        throw std::logic_error("no notification center was provided");
    }
    return *center;
}

}  // namespace

bool Notification::IsAuthorization() const { return Center().HasPermission(kPermission); }

void Notification::RequestAuthorization(DL_OnDone onDone) {
    if (!IsAuthorization()) {
        Center().RequestPermission(kPermission);
    }
    // Called whether or not the permission is there, so the receiver has to check it again, as
    // Reschedule does.
    onDone();
}

void Notification::RegisterNotificationChannel(const std::string& id, const std::string& name,
                                               const std::string& description) {
    m_channelId = id;
    Center().RegisterChannel({id, name, description});
}

void Notification::AddNotification(const std::string& title, const std::string& desc, int timeInWait) {
    // Turns the delay into a point in time: at 1,000,000 a wait of 86,340 gives 1,086,340.
    const std::int64_t fireAt = ThreadTimer::GetUnixTimeStampSeconds() + timeInWait;
    Preferences::SetInt(kIdKey, Center().Schedule({m_channelId, title, desc, fireAt}));
    Preferences::Save();
}

void Notification::RemoveScheduledNotification() {
    // The id must be read before its key is removed.
    Center().Cancel(Preferences::GetInt(kIdKey));
    Preferences::Remove(kIdKey);
    Preferences::Save();
}

void KibuNotification::Init(bool isAddDefault) {
    if (!_this) {
        _this = this;
    }
    if (!mi_notification) {
        mi_notification = Object().Add<Notification>()->Init();
    }
    // Every Init puts the default text and delay back, replacing what AddNotification had set.
    m_notificationTitle = "Hello!";
    m_notificationDescription = "It's time to play";
    m_timeInWait = kDefaultWait;
    if (isAddDefault) {
        AddNotification();
    }
}

void KibuNotification::AddNotification() {
    mi_notification->RequestAuthorization({this, &KibuNotification::Reschedule});
}

void KibuNotification::AddNotification(int timeInWait, const std::string& title, const std::string& desc) {
    m_timeInWait = timeInWait;
    m_notificationTitle = title;
    m_notificationDescription = desc;
    AddNotification();
}

void KibuNotification::Reschedule() {
    if (!mi_notification->IsAuthorization()) {
        return;
    }
    // Registering comes first because it sets the channel id that scheduling uses. Removing must
    // precede adding, which overwrites the stored id: the old reminder could then no longer be
    // cancelled.
    mi_notification->RegisterNotificationChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION);
    mi_notification->RemoveScheduledNotification();
    mi_notification->AddNotification(m_notificationTitle, m_notificationDescription, m_timeInWait);
}

}  // namespace kibu
