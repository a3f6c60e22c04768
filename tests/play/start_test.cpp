// The app's way in through the kit's start scene, and its way out.
#include <filesystem>
#include <random>
#include <regex>

#include "framework/flow/game_main_class.h"
#include "platform/render/display.h"
#include "platform/storage/files.h"
#include "play/play_test.h"
#include "sdk/ads/domains.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/root/kibu_preloader.h"

namespace kibu {
namespace {

// Named function rather than a lambda, so the tests can hand it straight to WaitUntil.
bool IsInGameScene() { return Engine::Current().SceneIndex() == KibuPreloader::kGameScene; }

TEST_F(PlayTest, TheGameIsReachedWhateverTheServerDoes) {
    // Set before the first Launch. The stalling server gives no answer, so a short timeout keeps
    // that run from waiting long.
    options.settings.requestTimeout = 0.1f;
    // Each trouble is a function because it acts on the server of a run that has just been
    // launched. The map walks them by name: refusing, rubbish, stalling.
    const std::map<std::string, std::function<void()>> troubles{
        {"refusing", [this] { Server().Stop(); }},
        {"stalling", [this] { Server().Stall(); }},
        {"rubbish", [this] { Server().AnswerRubbish(); }},
    };
    for (const auto& [name, trouble] : troubles) {
        Launch();
        trouble();
        EXPECT_TRUE(WaitUntil(IsInGameScene)) << name;
        Stop();
    }
}

TEST_F(PlayTest, TheFirstLevelIsReadWhileTheStartFadesAndFollowsTheGameSceneAtOnce) {
    Launch();
    // Drawn in every frame, as in a window.
    std::vector<int> uploadsInGame;
    std::vector<bool> levelsInGame;
    // Draws after each frame, also before the game scene, because pages uploaded during the
    // start's fade are the ones that must not turn up in the game's first frame. Without those
    // earlier draws, the first upload count would include them.
    afterFrame = [&] {
        const int uploaded = Display::Draw().pagesUploaded;
        if (IsInGameScene()) {
            uploadsInGame.push_back(uploaded);
            // The null check comes first because the game's main object may not exist yet in the
            // scene's first frame; that frame then counts as false.
            levelsInGame.push_back(GameMainClass::instance &&
                                   GameMainClass::instance->_levelCur == LEVEL_TYPE::Menu);
        }
    };
    ASSERT_TRUE(WaitUntil([&] { return uploadsInGame.size() == 2; }));
    EXPECT_EQ(uploadsInGame.front(), 0) << "the menu's pictures were not on the card yet";
    // Exactly two frames are recorded: in the first the menu is not yet the current level, in the
    // second it is.
    EXPECT_THAT(levelsInGame, testing::ElementsAre(false, true))
        << "the scene's first frame begins the kit's fade";
}

TEST_F(PlayTest, TheDomainsOfAnEarlierStandinServerAreForgottenAndOthersKept) {
    Launch();
    const std::string clicks = "https://store.example/";
    Server().Script("/init", std::regex_replace(Server().Configuration(),
                                                std::regex(Server().Addresses().click), clicks));
    ASSERT_TRUE(WaitUntil(IsInGameScene));
    const std::string earlier = Server().Address();
    // Proves that the first run really stored a domain of this server. Otherwise the second half
    // could pass with nothing to forget.
    ASSERT_THAT(ContentDomains::_domenUrlVideo(), testing::StartsWith(earlier));
    Stop();

    options.settings.servers = ServerAddresses();
    options.settings.servers->images = "https://pictures.example/";
    // Without a fresh configuration, the second run has just its own settings and what the first
    // run left behind to take domains from.
    isOffline = true;
    Launch();
    ASSERT_TRUE(WaitUntil(IsInGameScene));
    EXPECT_EQ(ContentDomains::_domenUrlImage(), "https://pictures.example/");
    // The settings name an address for images alone, and the videos are expected to follow it.
    EXPECT_EQ(ContentDomains::_domenUrlVideo(), "https://pictures.example/");
    EXPECT_EQ(ClickDomain::_domenUrlClick(), clicks);
}

TEST_F(PlayTest, WritesThatAKillCutShortAreRemovedAtTheNextStartAndNothingElse) {
    Launch();
    // Copied out while the engine runs, since the path is still used after Stop.
    const std::filesystem::path folder = Engine::Current().Options().dataFolder;
    Stop();
    const std::vector<std::filesystem::path> unfinished{
        Files::UnfinishedOf(folder / "preferences.json"),
        Files::UnfinishedOf(folder / "games$1$badge_240x256.png"),
        Files::UnfinishedOf(folder / "server/devices.json"),
        Files::UnfinishedOf(folder / "standins/client_id")};
    // Another program's, in a shared folder.
    const std::vector<std::filesystem::path> others{"notes.txt",
                                                    "a.tmp.png",
                                                    "tmp",
                                                    "folder.tmp/a",
                                                    "other/left.tmp",
                                                    "left.tmp",
                                                    "preferences.json.tmp",
                                                    Files::UnfinishedOf(folder / "other/left")};
    // The second list tells how narrow the cleaning must be: a plain .tmp ending is not enough,
    // even beside the preferences, and the app's own pattern for unfinished files does not count
    // in a folder called other.
    for (const auto* files : {&unfinished, &others}) {
        for (const auto& file : *files) {
            // With an absolute data folder, the unfinished paths are absolute too, and the path
            // operator / then drops its left side. So one expression serves them and the relative
            // names alike.
            Files::Write(folder / file, "half");
        }
    }
    Launch();
    for (const auto& file : unfinished) {
        EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
    }
    for (const auto& file : others) {
        EXPECT_TRUE(Files::Exists(folder / file)) << file;
    }
}

/// Well-formed, but with about one value in `oneIn` at an extreme of its type.
std::string WithWildValues(const std::string& configuration, unsigned seed, unsigned oneIn) {
    const std::string numbers[] = {"0", "-1", "99", "2147483647", "-2147483648"};
    const std::string texts[] = {R"("")", R"("_")", R"("../%s.\u0000")", "null"};
    // The order of the alternatives matters: a text directly followed by a colon is taken as a
    // name before the second group can claim it as a value. In {"a":5} the matches are "a": and 5.
    const std::regex value(R"re(("[^"]*":)|("[^"]+")|-?\d+)re");
    // The standard fixes this generator's sequence, so a seed that fails gives the same
    // configuration again.
    std::minstd_rand random(seed);
    std::string wild;
    std::string rest;
    for (std::sregex_iterator it(configuration.begin(), configuration.end(), value), end; it != end; ++it) {
        const bool isName = (*it)[1].matched;
        const bool isText = (*it)[2].matched;
        wild += it->prefix();
        // Names are kept, or the app would no longer find its fields. They also use up no random
        // draw.
        if (isName || random() % oneIn != 0) {
            wild += it->str();
        } else {
            wild += isText ? texts[random() % std::size(texts)] : numbers[random() % std::size(numbers)];
        }
        // Kept in each round because the iterator cannot be read once it has reached the end.
        // After the last match it holds the closing part of the JSON.
        rest = it->suffix();
    }
    return wild + rest;
}

TEST_F(PlayTest, WildValuesInAConfigurationBreakNeitherTheStartNorTheAds) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Launch();
        Server().Script("/init", WithWildValues(Server().Configuration(), seed, 6));
        Start();
        WaitForTouchable("ButSpecialOffer");
        Wait(1);
        // Seeds 2, 4 and 6 open the special offer, 1, 3 and 5 the catalogue, so each sees three
        // different configurations.
        Tap(seed % 2 == 0 ? "ButSpecialOffer" : "ButCategory");
        Monkey(*this).Play(3);
        IViduZev::_thisAds->BannerShow();
        Wait(1);
        IViduZev::_thisAds->InterstitialShow(nullptr, nullptr, nullptr);
        Wait(1);
        Stop();
    }
}

TEST_F(PlayTest, ClosingTheWindowReportsTheSession) {
    Launch();
    ASSERT_TRUE(WaitUntil(IsInGameScene));
    EXPECT_THAT(Server().Requests("/init"), testing::SizeIs(1));
    // Clears what was recorded so far, so a session report found below must come from the stop
    // itself.
    Forget();
    Stop();
    EXPECT_THAT(Requests(), testing::Contains(testing::EndsWith("/session")));
}

}  // namespace
}  // namespace kibu
