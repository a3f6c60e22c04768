// The offer bar on the menu and the featured game, by real touches.
#include <filesystem>

#include "framework/flow/game_main_class.h"
#include "platform/render/image.h"
#include "play/offers_test.h"
#include "sdk/offers/game_tile.h"
#include "sdk/offers/my_games/like_game_item.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

using OfferBar = OffersTest;

// The install button is pressed twice, once with the gate closed and once with it passed, so that
// the opened addresses and the click events can tell a tap from a tap a parent allowed.
TEST_F(OfferBar, TheFeaturedGameOpensPlaysLeadsToItsStoreAndGivesTheGameBack) {
    Start();
    // Until this call `browser` is null, so it has to come before the first look at
    // `browser->opened`.
    WatchBrowser();
    WaitForTouchable("ButSpecialOffer");
    EXPECT_THAT(Texts(), IsSupersetOf({"Settings", "Category", "My Games"}));
    Press("ButSpecialOffer");
    ASSERT_TRUE(WaitUntil(IsVideoPlaying));
    // IsAudible is true as soon as one source plays above volume 0, so the whole game must be
    // silent while the video runs.
    EXPECT_FALSE(IsAudible());
    EXPECT_FALSE(IsTouchable("BtnPlay"));
    Press("ButOfferInstall");
    CloseGate();
    EXPECT_THAT(browser->opened, IsEmpty());
    Press("ButOfferInstall");
    PassGate();
    EXPECT_THAT(browser->opened, ElementsAre(HasSubstr("id=com.viduzev.bubblewhale")));
    Press("ButOfferClose");
    WaitForTouchable("ButSetting");
    PlayOn();

    // Events joins the kind, a space and the ad id: a show of kind 3 has nothing after the space,
    // while the click names its game.
    EXPECT_THAT(Events("/ETShow"), ElementsAre("3 "));
    EXPECT_THAT(Events("/ETClick"), ElementsAre("3 101_whale")) << "only the tap that a parent let through";
}

/// What the server's pictures measure on screen, by their objects: the featured button, the tiles of the
/// catalogue and of My Games, and the suggestions' tap areas.
class OfferBarPictures : public OfferBar {
protected:
    // Expects the menu and leaves it there with both pages closed, so it can run once for each
    // launch. The keys must come out alike in both runs, because the test looks up one map's names
    // in the other.
    std::map<std::string, Vec2> PictureSizes() {
        WaitForTouchable("ButSpecialOffer");
        Wait(1);  // for the featured picture
        std::map<std::string, Vec2> sizes{
            {"featured", Find<BoxCollider>("ButSpecialOffer")->Bounds().Size()}};
        for (const std::string page : {"ButCategory", "ButMyGames"}) {
            Press(page);
            WaitForTouchable(page + "Close");
            Wait(2);  // for the tiles' pictures
            for (const Ref<GameTile>& tile : FindAll<GameTile>()) {
                // The grandparent's name keeps tiles of the same name in different lists apart.
                const std::string name = tile->Object().Parent()->Parent()->Name() + "/" + tile->Name();
                sizes[name] = tile->Object().Get<SpriteRenderer>()->LocalBounds().Size();  // My Games' scale
            }
            Press(page + "Close");
        }
        // The suggestions of My Games, whose tap areas reach over their icons.
        const std::vector<Ref<LikeGameItem>> suggestions = FindAll<LikeGameItem>();
        // Suggestions are told apart only by their order, so comparing two runs relies on FindAll
        // giving the same order in both.
        for (std::size_t i = 0; i < suggestions.size(); ++i) {
            sizes["suggestion " + std::to_string(i)] = suggestions[i]->Object().Get<BoxCollider>()->size;
        }
        return sizes;
    }

    // The bytes are PNG even where the test serves them under a name that ends in .jpg.
    static std::string Flat(int width, int height) {
        return Image::Filled(width, height, kWhite).EncodePng();
    }
};

TEST_F(OfferBarPictures, PicturesOfAnySizeTakeNoMoreRoomThanTheirPlacesAndLeaveTheMenuTouchable) {
    Start();
    const std::map<std::string, Vec2> normal = PictureSizes();
    Stop();

    // mkdtemp writes over the six X in place, so it needs a writable string and not a literal.
    std::string folder = (std::filesystem::temp_directory_path() / "kibu-pictures-XXXXXX").string();
    options.dataFolder = mkdtemp(folder.data());
    // Launching apart from Start lets the server's answers be set before the menu asks for them.
    Launch();
    Server().ScriptBytes("whale/badge_240x256.png", Flat(4096, 4096));  // the featured game's
    Server().ScriptBytes("badge_240x256.png", Flat(1024, 1024));
    // Each side is overrun on its own: 444x1000 is half as wide and twice as high as its name
    // says, and 1200x300 is about four times as wide but lower.
    Server().ScriptBytes("scene_888x500.jpg", Flat(444, 1000));
    Server().ScriptBytes("scene_288x512.jpg", Flat(1200, 300));
    Start();
    WaitForTouchable("ButSpecialOffer");
    Wait(1);
    EXPECT_TRUE(IsTouchable("BtnPlay"));
    EXPECT_TRUE(IsTouchable("BtnBack"));
    const std::map<std::string, Vec2> hostile = PictureSizes();
    // With equal counts, and `at` throwing for a name that `normal` lacks, both runs must have
    // measured the same objects.
    EXPECT_EQ(hostile.size(), normal.size());
    for (const auto& [name, size] : hostile) {
        constexpr float kSlack = 1e-4f;
        EXPECT_LE(size.x, normal.at(name).x + kSlack) << name;
        EXPECT_LE(size.y, normal.at(name).y + kSlack) << name;
    }

    Restart();  // a friendly server, and the stored pictures
    WaitForTouchable("ButSpecialOffer");
    Wait(1);
    EXPECT_TRUE(IsTouchable("BtnBack"));
    PlayOn();
    // The app must be down before its data folder is removed.
    Stop();
    std::filesystem::remove_all(options.dataFolder);
}

TEST_F(OfferBar, OfflineThereIsNoFeaturedGameAndItsButtonDoesNothing) {
    isOffline = true;
    Start();
    Press("ButSpecialOffer");
    // That a page does not open can only be seen after giving it time to.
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
    // PassGate's tap without its fixed wait; the wait for the account page's field takes that
    // place.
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
        // Tap and not Press, which would wait for the button and then 0.4 seconds more, longer
        // than the longest pause tried here.
        Tap("BtnPlay");
        WaitForLevel(LEVEL_TYPE::Start);
        // Held across the wait: a second level change would destroy this level's object, and the
        // reference would then test false.
        const Ref<GameMainClass> hub = GameMainClass::instance;
        Wait(3);
        EXPECT_TRUE(hub);
        // Back to the menu, where the next pause has to start.
        Press("BtnBack");
        WaitForLevel(LEVEL_TYPE::Menu);
    }
}

}  // namespace
}  // namespace kibu
