// The catalogue's rows and detail, and My Games with its suggestions.
#include "platform/net/http.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/video/video_player.h"
#include "sdk/ads/scenario_game_offer.h"
#include "sdk/api/ravix.h"
#include "sdk/offers/category/item.h"
#include "sdk/offers/category/page.h"
#include "sdk/offers/my_games/page.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/view_test.h"

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CataloguePages : public ViewTest {
protected:
    void SetUp() override {}  // each test prepares the server first

    // Does the setup that SetUp leaves out, so whatever a test changed on the server is in force
    // before the kit starts. The page is set once the bar has been asked to show, and the second
    // that follows lets it appear.
    void Open(EButton page) {
        ViewTest::SetUp();
        Ads().GameOfferShow(nullptr, nullptr, nullptr);
        IViewGoMain::_this->SetPage(page);
        Run(1);
    }
    static std::shared_ptr<RuleGameAll> Game(int appId) { return ScenarioGameOffer::_this->GetRule(appId); }
    static TexturePtr Picture(std::string_view path) {
        return Part(path).Get<SpriteRenderer>()->sprite->GetTexture();
    }
    static bool IsPlaying() { return Part("VideoMotor").Get<VideoPlayer>()->IsPlaying(); }
    static std::vector<std::string> Suggested() {
        std::vector<std::string> titles;
        for (const Ref<LikeGameItem>& row : Part("Suggestions").GetAllInTree<LikeGameItem>()) {
            // The tree also holds rows that are switched off, which the player does not see.
            if (row->Object().IsActiveSelf()) {
                titles.push_back(row->Object().Find("Title")->Get<TextMesh>()->text);
            }
        }
        return titles;
    }
};

TEST_F(CataloguePages, OddCategoriesGiveEmptyRowsOrTheLargeFallback) {
    std::string configuration = server.Configuration();
    const std::string list = R"("L":[)";
    // Inserted right after the list's opening bracket, so the three become row_0 to row_2. The
    // first names only games 12 and 40, which give no tile, the second names no games, and the
    // third has a negative r with game 103.
    configuration.insert(
        configuration.find(list) + list.size(),
        R"({"cat":2,"r":3,"appid":[12,40]},{"cat":6,"r":1},{"cat":9,"r":-4,"appid":[103]},)");
    server.Script("/init", configuration);
    server.Fail(StandinServer::kImages);
    Open(EButton::_GAME_OFFER_CATEGORY);

    EXPECT_THAT(Part("row_0/scrolling").Children(), IsEmpty());
    EXPECT_THAT(Part("row_1/scrolling").Children(), IsEmpty());
    EXPECT_EQ(Part("row_1/textCategoryName").Get<TextMesh>()->text, "Music");
    // With images failing, the tile keeps the built-in wide picture, which is also what an r of -4
    // leads to.
    EXPECT_EQ(Picture("row_2/103"), dbTexture::_dbTextureResource().front()._888_500());
    EXPECT_THAT(Sent("", "Report"), Contains(HasSubstr("_listRuleEmpty: appIds = 12, 40")));
}

TEST_F(CataloguePages, TheRowsReadTheirStoredPicturesBeforeTheyDownloadAny) {
    // Each too large to be read while a tile is made, so that all wait in the rows' queue. The first row's
    // tiles are wide, and the second's, which come next, tall; one tall picture is missing.
    const std::string stored = Image::Filled(1100, 1100, kWhite).EncodePng();
    const std::string missing = "penguin/scene_288x512.jpg";
    // Eight games with three files each make 24; the one left out brings it to 23, all written
    // before the catalogue opens.
    for (const char* game : {"whale", "train", "rocket", "bunny", "dino", "penguin", "kitten", "owl"}) {
        for (const char* file : {"scene_888x500.jpg", "scene_288x512.jpg", "badge_240x256.png"}) {
            if (const std::string path = std::string(game) + "/" + file; path != missing) {
                ASSERT_TRUE(Files::Write(Files::InDataFolder(dbTexture::GetNameConvert(path)), stored));
            }
        }
    }
    // The width of 1100 marks a stored picture, so counting tiles by it tells how many have been
    // read from storage.
    const auto storedShown = [] {
        return std::ranges::count_if(Scene::Current().FindAll<Category::Item>(), [](const auto& tile) {
            return tile->Object().template Get<SpriteRenderer>()->sprite->GetTexture()->Width() == 1100;
        });
    };
    std::optional<long> shownBeforeDownload;
    // The callback below is tied to this object. Declared after the locals that the callback
    // captures, it is destroyed before them, which ends the listening in time.
    const Tracked listening;
    Http::AnyStarted().Add({&listening, [&](const std::string& path) {
                                // Counts only at the first request for the missing picture; a
                                // later one would find more tiles filled and hide a wrong order.
                                if (path.ends_with(missing) && !shownBeforeDownload) {
                                    shownBeforeDownload = storedShown();
                                }
                            }});
    Open(EButton::_GAME_OFFER_CATEGORY);
    ASSERT_TRUE(RunUntil([&] { return shownBeforeDownload.has_value(); }));
    const auto tiles = static_cast<long>(Scene::Current().FindAll<Category::Item>().size());
    EXPECT_EQ(*shownBeforeDownload, tiles - 2) << "all but the two tiles of the missing picture";
    // The wide pictures were all stored, so a request for one would mean that storage was passed
    // over.
    EXPECT_THAT(server.Requests("_888x500.jpg"), IsEmpty());
}

TEST_F(CataloguePages, AWideTileLendsItsPictureAndPlaysNoVideo) {
    Open(EButton::_GAME_OFFER_CATEGORY);
    Tap("row_0/101");
    Run(1);
    EXPECT_TRUE(IsShown("Detail/Screenshot"));
    // Compares the textures themselves: the detail shows the tile's own picture, not one it
    // fetched.
    EXPECT_EQ(Picture("Detail/Screenshot"), Picture("row_0/101"));
    EXPECT_FALSE(IsPlaying());
}

TEST_F(CataloguePages, ALateScreenshotIsDroppedAndTheVideoEndsWithThePage) {
    Open(EButton::_GAME_OFFER_CATEGORY);
    // No row shows this game's wide picture, so it is not cached.
    IViewGoCategory::_this->ShowDetail(Game(108), nullptr);
    // The download must still be pending here, otherwise the steps below would not exercise a late
    // arrival.
    ASSERT_FALSE(IsShown("Detail/Screenshot"));
    IDetail::_this->Hide();
    const TexturePtr other = Picture("row_0/102");
    // The detail now belongs to game 102 with a lent picture. If the picture of 108 arrives during
    // the next second, it must not replace that one.
    IViewGoCategory::_this->ShowDetail(Game(102), other);
    Run(1);
    EXPECT_EQ(Picture("Detail/Screenshot"), other);
    EXPECT_EQ(Part("ButDetailInstall/Caption").Get<TextMesh>()->text, "Open");
    EXPECT_FALSE(IsPlaying());

    IViewGoCategory::_this->ShowDetail(Game(108), nullptr);
    ASSERT_TRUE(RunUntil(IsPlaying));
    // No frame runs before the check, so the video has to stop within this call and not at the end
    // of a slide.
    Ads().GameOfferHide(nullptr);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(CataloguePages, AScreenshotThatArrivesAfterTheDetailClosedStartsNoVideo) {
    Open(EButton::_GAME_OFFER_CATEGORY);
    IViewGoCategory::_this->ShowDetail(Game(108), nullptr);
    ASSERT_FALSE(IsShown("Detail/Screenshot"));
    IDetail::_this->Hide();
    // False is the wanted result: two seconds pass, enough for the screenshot to arrive, and no
    // video starts.
    EXPECT_FALSE(RunUntil(IsPlaying, 2));
}

TEST_F(CataloguePages, TheInstallButtonFitsATallPhone) {
    Open(EButton::_GAME_OFFER_CATEGORY);
    IViewGoCategory::_this->ShowDetail(Game(101), nullptr);
    // Turned with the detail already open, so the button has to be fitted again to the narrower
    // screen.
    Turn(720, 1680);
    EXPECT_LT(Part("ButDetailInstall").Get<Renderer>()->Bounds().Size().x, Views()._screenFullSize().x);
}

TEST_F(CataloguePages, NeitherALaterConfigurationNorAResetAddsTiles) {
    Open(EButton::_GAME_OFFER_MYGAMES);
    const std::size_t tiles = Part("Carousel/Scrolling").Children().size();
    ASSERT_GT(tiles, 0U);
    // A second configuration on a page that is already filled; appending instead of replacing
    // would raise the count.
    IRavix::_this->OnInit(server.Configuration(), EAdUnitType::_BANNER);
    // Ten minutes away bring the reset, so the game has to be reached again before the tiles are
    // counted.
    Background(600);
    Run(1);
    ASSERT_TRUE(RunUntilInGame());
    EXPECT_EQ(Part("Carousel/Scrolling").Children().size(), tiles);
}

TEST_F(CataloguePages, TheCarouselIsLaidOutForThePresentOrientation) {
    Open(EButton::_GAME_OFFER_MYGAMES);
    // The page was laid out before this turn, and the new list must follow the portrait shape: 108
    // shares its height with 102 and lies to the right of 107. Of the two, only 102 is enlarged,
    // to about 1.12.
    Turn(720, 1280);
    IViewGoMyGames::_this->SetMyGames({Game(108)});
    Run(1);
    EXPECT_FLOAT_EQ(Part("Carousel/108").Position().y, Part("Carousel/102").Position().y);
    EXPECT_GT(Part("Carousel/108").Position().x, Part("Carousel/107").Position().x);
    EXPECT_NEAR(Part("Carousel/102").LocalScale().x, 1.12f, 0.01f);
    EXPECT_FLOAT_EQ(Part("Carousel/108").LocalScale().x, 1);
}

TEST_F(CataloguePages, TappingThisAppItselfReturnsToTheBar) {
    Open(EButton::_GAME_OFFER_MYGAMES);
    // The identifier is this app's own, so there is nothing to open: after the gate the click is
    // still reported, but the launcher gets no address and the bar comes back.
    IViewGoMyGames::_this->ClickItem("com.viduzev.baby");
    Run(kFrame);
    EXPECT_THAT(Sent("/ETClick", "KibuAdId"), IsEmpty()) << "nothing before a parent has answered";
    AnswerGate(true);
    Run(1);
    EXPECT_TRUE(IViewGoMain::_this->_isShowingPanel());
    EXPECT_THAT(device.launcher->opened, IsEmpty());
    EXPECT_THAT(Sent("/ETClick", "KibuAdId"), ElementsAre("com.viduzev.baby"));
}

TEST_F(CataloguePages, SuggestionsSkipTheFirstCategoryInstalledGamesAndRepeats) {
    Open(EButton::_GAME_OFFER_MYGAMES);
    // Three rows are showing before the new data leaves two, so the check further down also covers
    // switching off a row no longer needed.
    EXPECT_EQ(Suggested().size(), 3U);
    // Category 1 is skipped with its 101. In the next, 102 is given as installed and 999 yields no
    // row, which leaves 105; category 3 is empty, and category 4 repeats 105 and adds 103. The
    // result is 105, then 103.
    ILikeGames::_this->SetData({{1, 0, {101}}, {2, 0, {102, 105, 999}}, {3, 0, {}}, {4, 0, {105, 103}}});
    Part("Suggestions").Get<LikeGames>()->FindOtherGames({Game(102)});
    EXPECT_THAT(Suggested(), ElementsAre("Dino Drum Day", "Rocket Roundup"));
}

}  // namespace
}  // namespace kibu
