// The kit's sense of time: session reports, quitting and the daily reminder.
#include "platform/storage/preferences.h"
#include "sdk/core/thread_timer.h"
#include "sdk/kit_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Activity = KitTest;

TEST_F(Activity, OnlyActiveSecondsAreCountedAndReported) {
    ASSERT_TRUE(Start());
    // The start may already have counted some seconds, so the total is compared with this value.
    const int before = ThreadTimer::_this->GetActiveTimeInSecond(0);
    int ticks = 0;
    ThreadTimer::_this->SetSessionPeriod(13);
    ThreadTimer::_this->SetBannerREF([&] { ++ticks; });
    Run(10);
    Background(200);
    // 10 and 17 active seconds make 27, and the 200 in the background add nothing. With a period
    // of 13, reports fall at 13 and 26; the next would be due at 39.
    Run(17);
    EXPECT_EQ(ticks, 27);
    EXPECT_EQ(ThreadTimer::_this->GetActiveTimeInSecond(0), before + 27);
    EXPECT_THAT(Sent("/session", "TimerSec"), ElementsAre("13", "26"));
}

TEST_F(Activity, QuittingReportsTheTotalEvenWithAReportInFlight) {
    ASSERT_TRUE(Start());
    ThreadTimer::_this->SetSessionPeriod(13);
    // Stops in the very second in which the first report is due, so that it is still under way
    // when the app quits.
    ASSERT_TRUE(RunUntil([] { return ThreadTimer::_this->GetActiveTimeInSecond(0) == 13; }, 15));
    // The argument is added to the active time, while 0 just reads it: 13 and 2 give the 15 that
    // the last report carries.
    ThreadTimer::_this->GetActiveTimeInSecond(2);
    Main().AppQuit();
    Step();
    EXPECT_TRUE(engine->HasQuit());
    // With two requests open at once, their order is left free.
    EXPECT_THAT(Sent("/session", "TimerSec"), testing::UnorderedElementsAre("13", "15"));
    EXPECT_THAT(device.plugin->Calls(StandinPlugin::kClient, "AppQuit"), SizeIs(1));
}

TEST_F(Activity, EachStartWithThePermissionReplacesTheReminder) {
    constexpr std::int64_t kYear2040 = 2'210'000'000;  // beyond 32 bits
    // The clock counts milliseconds, hence the factor. It must be in the options before Relaunch
    // builds the new run.
    options.clock = clock = std::make_shared<ManualClock>(kYear2040 * 1000);
    Relaunch();
    ASSERT_TRUE(Start());
    EXPECT_THAT(device.notifications->Scheduled(), IsEmpty()) << "the user had not answered yet";

    for (const int id : {1, 2}) {
        Relaunch();
        const auto started = static_cast<double>(ThreadTimer::GetUnixTimeStampSeconds());
        ASSERT_TRUE(Start());
        // Exactly one entry: the second start schedules 2 and must have removed 1.
        ASSERT_THAT(device.notifications->Scheduled(), ElementsAre(testing::Key(id)));
        EXPECT_EQ(Preferences::GetInt("viduzev_notification"), id);
        const LocalNotification& reminder = device.notifications->Scheduled().at(id);
        EXPECT_GE(started, kYear2040);
        // 86340 seconds are a day less one minute. The tolerance covers a second that turns
        // between reading the clock and scheduling.
        EXPECT_NEAR(static_cast<double>(reminder.fireAt), started + 86340, 1);
        EXPECT_EQ(reminder.text, "It's time to play");
        EXPECT_TRUE(device.notifications->Channels().contains(reminder.channelId));
    }
}

TEST_F(Activity, WithoutThePermissionNothingIsScheduled) {
    // Two runs, because with the permission it is the second start that schedules the first
    // reminder.
    for (int run = 0; run < 2; ++run) {
        Relaunch();
        device.notifications->grantsPermission = false;
        ASSERT_TRUE(Start());
    }
    EXPECT_THAT(device.notifications->Scheduled(), IsEmpty());
    EXPECT_THAT(device.notifications->Channels(), IsEmpty());
    EXPECT_FALSE(Preferences::Has("viduzev_notification"));
}

}  // namespace
}  // namespace kibu
