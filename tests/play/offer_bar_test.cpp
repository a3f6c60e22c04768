// The offer bar on the menu and the featured game, by real touches.
#include <algorithm>

#include "framework/flow/game_main_class.h"
#include "platform/audio/audio_source.h"
#include "platform/video/video_player.h"
#include "play/play_test.h"

namespace kibu {
namespace {

using testing::IsSupersetOf;

class OfferBar : public PlayTest {
protected:
    void Press(const std::string& button) {
        constexpr float kSettling = 0.4f;  // seconds; bars and boxes have come to rest by then
        WaitForTouchable(button);
        Wait(kSettling);
        Tap(button);
    }
    static bool IsAudible() {
        return std::ranges::any_of(FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Volume() > 0;
        });
    }
    void PlayOn() {
        EXPECT_TRUE(WaitUntil(IsAudible, 2));
        Press("BtnPlay");
        WaitForLevel(LEVEL_TYPE::Start);
        EXPECT_FALSE(IsTouchable("ButSetting"));
        Press("BtnGame");
        WaitForLevel(LEVEL_TYPE::GameSelect);
    }
    /// That field of each of the cross-promotion's events.
    std::vector<std::string> Sent(std::string_view path, std::string_view field) {
        std::vector<std::string> values;
        for (const ServerRequest& request : Server().Requests(path)) {
            if (request.Field("AdNetworkId") == "9") {
                values.push_back(request.Field(field));
            }
        }
        return values;
    }
};

TEST_F(OfferBar, TheFeaturedGameOpensPlaysLeadsToItsStoreAndGivesTheGameBack) {
    Start();
    WaitForTouchable("ButSpecialOffer");
    EXPECT_THAT(Texts(), IsSupersetOf({"Settings", "Category", "My Games"}));
    Press("ButSpecialOffer");
    ASSERT_TRUE(WaitUntil([] { return Find<VideoPlayer>("VideoMotor")->IsPlaying(); }));
    EXPECT_FALSE(IsAudible());
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Press("ButOfferInstall");
    Press("ButOfferClose");
    WaitForTouchable("ButSetting");
    PlayOn();

    EXPECT_EQ(Sent("/ETShow", "AdTypeId"), std::vector<std::string>{"3"});
    EXPECT_EQ(Sent("/ETClick", "KibuAdId"), std::vector<std::string>{"101_whale"});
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
