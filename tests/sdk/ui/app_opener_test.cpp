// Opening the maker's other games.
#include "sdk/ui/app_opener.h"

#include "sdk/kit_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Opener = KitTest;

TEST_F(Opener, StartsAnInstalledGameSendsOthersToTheStoreAndReportsFailures) {
    ASSERT_TRUE(Start());
    device.launcher->installed = {"a.here"};
    EXPECT_TRUE(AppOpener::IsAppInstall("a.here"));
    EXPECT_FALSE(AppOpener::IsAppInstall("a.away"));
    AppOpener::AppOpen("a.here");
    EXPECT_THAT(device.launcher->launched, ElementsAre("a.here"));
    EXPECT_THAT(device.launcher->opened, IsEmpty());
    AppOpener::AppOpen("a.away");

    // Without a launcher no game counts as installed and nothing opens, so the store link below is
    // still the one from a.away.
    Provide<IAppLauncher>(nullptr);
    EXPECT_FALSE(AppOpener::IsAppInstall("a.here"));
    AppOpener::AppOpen("a.here");
    // Gives the reports time to reach the server. ElementsAre then demands exactly three, in this
    // order, so a call that reported twice or needlessly would fail here.
    Run(1);
    EXPECT_THAT(device.launcher->opened, ElementsAre("market://details?id=a.away"));
    EXPECT_THAT(Sent("/report", "Details"),
                ElementsAre("U_SDK: AppOpenLocal: not add manifest.queries: !!!",
                            HasSubstr("IsAppInstallLocal"), HasSubstr("AppOpener")));
}

}  // namespace
}  // namespace kibu
