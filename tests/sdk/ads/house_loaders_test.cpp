// What a house ad downloads, and what it hands to its view.
#include "sdk/ads/ads_test.h"
#include "sdk/ads/loader_ad_unit.h"
#include "sdk/ads/ravix.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

struct BannerView final : Tracked, IViewBanner {
    BannerView() { _this = this; }
    void Show(Ref<IOnLoaderAdUnit> ad, Ref<IOnClientAdUnit>, const std::string&) override { loader = ad; }
    void Destroy() override { loader = nullptr; }
    void SetGravity(EGravity) override {}
    void SetPause(bool) override {}
    void Hide() override {}

    Ref<IOnLoaderAdUnit> loader;
};

class HouseLoaders : public AdsTest {
protected:
    static constexpr const char* kIcon = "whale/icon.png";
    static constexpr const char* kScreen = "whale/scene.jpg";

    /// A house rule with one creative.
    static std::string House(const std::string& id, const std::string& icon, const std::string& screen) {
        return R"({"U":11,"A":0,"L":1,"S":3,"B":[{"Y":")" + id + R"(","I":")" + icon + R"(","S":")" + screen +
               R"("}]})";
    }

    std::vector<std::string> Downloads() const {
        std::vector<std::string> paths;
        for (const ServerRequest& request : server.Requests(StandinServer::kImages)) {
            paths.push_back(request.path);
        }
        return paths;
    }
};

TEST_F(HouseLoaders, TheSizeGoesBeforeTheLastDot) {
    EXPECT_EQ(LoaderAdUnit::GetUrl("img/a.b.png", "96x96"), "img/a.b_96x96.png");
    EXPECT_EQ(LoaderAdUnit::GetUrl("img/a", "96x96"), "img/a");
}

TEST_F(HouseLoaders, BannersOfBothLayoutsRotateAndCountOneShowEach) {
    StartWith(Queue(EAdUnitType::_BANNER, {House("a", kIcon, kScreen), House("b", "", kScreen)}));
    const BannerView view;
    Ads().BannerShow();
    Ads().BannerHide();
    Ads().BannerShow();
    EXPECT_TRUE(view.loader->GetIcon() && view.loader->GetScreen());
    Pass(4);
    EXPECT_TRUE(view.loader->GetScreenOnly() && !view.loader->GetIcon());
    EXPECT_THAT(Downloads(), ElementsAre(EndsWith("icon_96x96.png"), EndsWith("scene_246x120.jpg"),
                                         EndsWith("scene_640x100.jpg")));
    EXPECT_THAT(Sent("/ETShow", "KibuAdId"), ElementsAre("a", "b"));
    EXPECT_THAT(Sent("/ETShow", "RuleId"), ElementsAre("11", "11"));
    Pass(3);
    EXPECT_FALSE(view.loader);
}

TEST_F(HouseLoaders, ANewListReplacesTheDownloadThatIsUnderWay) {
    StartWith(Queue(EAdUnitType::_BANNER, {House("a", kIcon, kScreen)}));
    const BannerView view;
    for (const std::string& rule : {House("b", "gone.png", kScreen), House("c", "", kScreen)}) {
        Ravix::_this->OnScenarioGet(Reply(Queue(EAdUnitType::_BANNER, {rule})), EAdUnitType::_BANNER, false);
    }
    Ads().BannerShow();
    Run(1);
    EXPECT_THAT(Sent("/ETLoadFailed", "ErrorType"), testing::IsEmpty());
    EXPECT_THAT(Sent("/ETShow", "KibuAdId"), ElementsAre("c"));
    ASSERT_TRUE(view.loader);
    EXPECT_TRUE(view.loader->GetScreenOnly() && !view.loader->GetIcon());
}

TEST_F(HouseLoaders, EachMissingPictureHasItsCodeAndTheQueueGoesOn) {
    StartWith(Queue(EAdUnitType::_INTERSTITIAL,
                    {House("a", "", kScreen), House("b", "gone.png", kScreen), House("c", kIcon, "gone.jpg"),
                     House("d", kIcon, ""), House("e", kIcon, kScreen)}));
    Run(1);
    EXPECT_THAT(Sent("/ETLoadFailed", "ErrorType"), ElementsAre("100", "111", "112", "112"));
    EXPECT_EQ(Ads().IsInterstitialReady(), EAdUnitStatus::_READY);
    EXPECT_EQ(Downloads().size(), 6U);
    EXPECT_THAT(Downloads().back(), EndsWith("scene_804x452.jpg"));
}

TEST_F(HouseLoaders, ARewardNeverFinishesLoading) {
    StartWith(Queue(EAdUnitType::_REWARD, {House("a", "whale/icon_192x192.png", kScreen)}));
    EXPECT_THAT(Downloads(), ElementsAre(EndsWith("/icon_192x192.png"), EndsWith("scene_804x452.jpg")));
    EXPECT_EQ(Ads().RewardIsReady(), EAdUnitStatus::_LOADING);
}

}  // namespace
}  // namespace kibu
