// The offer bar on the menu and the featured game, by real touches.
#include "framework/flow/game_main_class.h"
#include "play/offers_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using OfferBar = OffersTest;

TEST_F(OfferBar, TheFeaturedGameOpensPlaysLeadsToItsStoreAndGivesTheGameBack) {
    Start();
    WaitForTouchable("ButSpecialOffer");
    EXPECT_THAT(Texts(), IsSupersetOf({"Settings", "Category", "My Games"}));
    Press("ButSpecialOffer");
    ASSERT_TRUE(WaitUntil(IsVideoPlaying));
    EXPECT_FALSE(IsAudible());
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Press("ButOfferInstall");
    Press("ButOfferClose");
    WaitForTouchable("ButSetting");
    PlayOn();

    EXPECT_THAT(Events("/ETShow"), ElementsAre("3 "));
    EXPECT_THAT(Events("/ETClick"), ElementsAre("3 101_whale"));
}

TEST_F(OfferBar, OfflineThereIsNoFeaturedGameAndItsButtonDoesNothing) {
    isOffline = true;
    Start();
    Press("ButSpecialOffer");
    Wait(2);
    EXPECT_FALSE(IsTouchable("ButOfferClose"));
    EXPECT_TRUE(IsTouchable("ButSetting"));
    PlayOn();
}

/// Whether the server is out of reach.
class OfferBarSettings : public OfferBar, public testing::WithParamInterface<bool> {};

TEST_P(OfferBarSettings, TheSettingsOpenOnTheAccountPageAndGiveTheGameBack) {
    isOffline = GetParam();
    Start();
    Press("ButSetting");
    WaitForTouchable("ButAnswer0");
    Wait(kSlide);
    Tap(AnswerButton(true));
    WaitForTouchable("FieldEmail");
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Press("TabMain");
    Press("ButPlay");
    WaitForTouchable("ButSetting");
    PlayOn();
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, OfferBarSettings, testing::Bool());

TEST_F(OfferBar, ADoubleTapOnPlayChangesTheLevelOnce) {
    Start();
    for (const float pause : {0.0f, 0.1f, 0.25f}) {
        SCOPED_TRACE(pause);
        Press("BtnPlay");
        Wait(pause);
        Tap("BtnPlay");
        WaitForLevel(LEVEL_TYPE::Start);
        const Ref<GameMainClass> hub = GameMainClass::instance;
        Wait(3);
        EXPECT_TRUE(hub);
        Press("BtnBack");
        WaitForLevel(LEVEL_TYPE::Menu);
    }
}

}  // namespace
}  // namespace kibu
