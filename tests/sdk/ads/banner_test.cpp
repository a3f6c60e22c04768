// When the banner of one of the plugin's networks is shown, paused and replaced.
#include "sdk/ads/ads_test.h"
#include "sdk/api/views.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BannerAd : public AdsTest {
protected:
    void StartWithBanner(bool isKidsMode = false) {
        StartWith(Queue(EAdUnitType::_BANNER,
                        {Rule(EAdNetworkType::_ADMOB, 2, 5), Rule(EAdNetworkType::_FACEBOOK, -1, 30)}),
                  isKidsMode);
    }
    static void OpenFullScreenView() { IViewsParent::_this->OnViewShowedExceptSmall(); }
    static void CloseFullScreenView() { IViewsParent::_this->OnViewHiddenExceptSmall(); }
    std::vector<BridgeArguments> Pauses() const { return device.plugin->Calls(kBanner, "SetPause"); }
};

TEST_F(BannerAd, RotatesByShownSecondsOrAClickUntilItsLimit) {
    StartWithBanner();
    Pass(10);
    EXPECT_EQ(Count(kBanner, "Show"), 0);
    Ads().BannerShow();
    Pass(2);
    OpenFullScreenView();
    Pass(10);
    CloseFullScreenView();
    Pass(2);
    EXPECT_THAT(Pauses(), ElementsAre(BridgeArguments{true}, BridgeArguments{false}));
    EXPECT_EQ(Count(kBanner, "Destroy"), 0);
    Pass(1.5f);
    EXPECT_EQ(Count(kBanner, "Destroy"), 1);
    EXPECT_EQ(Count(kBanner, "Show"), 2);

    Emit(kBanner, {"OnClicked"});
    Pass(1);
    EXPECT_EQ(Count(kBanner, "Load"), 2);
    EXPECT_EQ(Count("ExampleBanner_FACEBOOK", "Load"), 1);
    EXPECT_THAT(Sent("/ETClick", "AdNetworkId"), ElementsAre("3"));

    Ads().BannerSetGravity(EGravity::TOP_LEFT);
    EXPECT_THAT(device.plugin->Calls(kBanner, "SetGravity"), ElementsAre(BridgeArguments{2}));
}

TEST_F(BannerAd, OneThatLoadsAfterHideWaitsForTheNextShow) {
    device.plugin->unanswered = {"Load"};
    StartWithBanner();
    Ads().BannerShow();
    Ads().BannerHide();
    Emit(kBanner, {"OnLoaded"});
    EXPECT_EQ(Count(kBanner, "Show"), 0);
    Ads().BannerShow();
    EXPECT_EQ(Count(kBanner, "Show"), 1);
}

TEST_F(BannerAd, OnlyAPausedOneResumesAndOneThatLoadedMeanwhileIsShown) {
    device.plugin->unanswered = {"Load"};
    StartWithBanner();
    Ads().BannerShow();
    OpenFullScreenView();
    CloseFullScreenView();
    OpenFullScreenView();
    Emit(kBanner, {"OnLoaded"});
    OpenFullScreenView();  // a second one, over the first
    EXPECT_EQ(Count(kBanner, "Show"), 0);
    CloseFullScreenView();
    EXPECT_EQ(Count(kBanner, "Show"), 1);
    EXPECT_THAT(Pauses(), IsEmpty());
}

TEST_F(BannerAd, OneHiddenDuringItsPauseComesBack) {
    StartWithBanner();
    Ads().BannerShow();
    OpenFullScreenView();
    Ads().BannerHide();
    CloseFullScreenView();
    Ads().BannerShow();
    EXPECT_EQ(Count(kBanner, "Show"), 2);
    EXPECT_THAT(Pauses(), ElementsAre(BridgeArguments{true}, BridgeArguments{false}));
}

TEST_F(BannerAd, KidsModeLoadsButNeverShows) {
    StartWithBanner(true);
    Ads().BannerShow();
    OpenFullScreenView();
    CloseFullScreenView();
    Pass(7);
    EXPECT_EQ(Count(kBanner, "Load"), 2);
    EXPECT_EQ(Count(kBanner, "Show"), 0);
}

}  // namespace
}  // namespace kibu
