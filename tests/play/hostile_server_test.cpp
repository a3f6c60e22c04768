// A server that sends what no picture or record should be can neither freeze the game, lock its menu nor
// fill its memory.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/storage/files.h"
#include "play/play_test.h"
#include "playtest/hostile.h"
#include "sdk/offers/category/item.h"
#include "sdk/offers/my_games/item.h"
#include "standins/server/standin_server.h"

namespace kibu {
namespace {

/// The start scene's frame that makes the game scene takes some 110 ms with a friendly server, and some 400
/// ms under the sanitizers; the rest is room for a loaded machine. The sanitizers make every frame some
/// three times as long.
#ifdef __SANITIZE_ADDRESS__
constexpr double kLongestFrameMs = 150;
constexpr double kLongestLoadingFrameMs = 1500;
#else
constexpr double kLongestFrameMs = 50;
constexpr double kLongestLoadingFrameMs = 500;
#endif
constexpr double kMostMegabytes = 400;
/// When every picture of the menu is taken at the most pixels that are kept, some thirty pages of 1023 × 1023
/// pixels are in memory and on the card, as they would be for a friendly server's pictures of that size.
constexpr double kMostMegabytesWithLargePictures = 640;
#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsMemoryMeasured = false;  // the sanitizer keeps freed memory aside, and shadows all of it
#else
constexpr bool kIsMemoryMeasured = true;
#endif

/// The most memory in use since `ForgetPeak`, or since the start.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;  // it counts kilobytes
        }
    }
    return 0;
}

/// What the picture cache holds in the data folder.
std::uintmax_t StoredPictureBytes() {
    std::uintmax_t stored = 0;
    for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder())) {
        if (file.path().extension() == ".png" || file.path().extension() == ".jpg") {
            stored += file.file_size();
        }
    }
    return stored;
}

/// Larger than any packed picture that a tile shows while its own is missing, and than the friendly server's.
template <class Tile>
bool EveryTileShowsALargePicture() {
    const std::vector<Ref<Tile>> tiles = Driver::FindAll<Tile>();
    return !tiles.empty() && std::ranges::all_of(tiles, [](const Ref<Tile>& tile) {
        const Ref<SpriteRenderer> picture = tile->Object().template Get<SpriteRenderer>();
        return picture && picture->sprite &&
               picture->sprite->GetTexture()->Width() > Texture::kLargestOutsidePage;
    });
}

/// So that what the test itself took to make the server hostile does not count.
void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The longest whole frame (the app's step, the drawing and the pages' upload), where the server can hold it
/// up: the level's own frames, by what the main thread spent on them, which other programs on the machine
/// hardly change, and by the clock, with the looser bound. The start scene's frames, which set the kit up and
/// apply the configuration, and the frames in which a level is made and the next, do the game's own work
/// too, and have the looser bound only.
class FrameWatch {
public:
    struct Longest {
        double milliseconds = 0;
        std::string where;
    };

    void Take(const FrameCost& cost) {
        const LEVEL_TYPE level = Driver::Level();
        _loadFramesLeft = level != _level ? kLoadFrames : _loadFramesLeft;
        _level = level;
        ++_frame;
        const bool isLoading = _loadFramesLeft > 0 || !Driver::IsRevealed(level);
        _loadFramesLeft = std::max(0, _loadFramesLeft - 1);
        const auto keep = [&](Longest& longest, double milliseconds) {
            if (milliseconds > longest.milliseconds) {
                longest = {milliseconds, fmt::format("frame {} of {}", _frame, EnumName(level))};
            }
        };
        keep(isLoading ? loading : playingOnTheClock, cost.whole);
        if (!isLoading) {
            keep(playing, cost.mainThread);
        }
    }

    /// Bound by `kLongestFrameMs`: the main thread's time.
    Longest playing;
    /// Bound by `kLongestLoadingFrameMs`: on the clock.
    Longest playingOnTheClock;
    Longest loading;

private:
    static constexpr int kLoadFrames = 2;
    std::optional<LEVEL_TYPE> _level;
    int _loadFramesLeft = 0;
    int _frame = 0;
};

/// Plays the menu against a server made hostile after the launch, then against a friendly one.
class HostilePlay : public PlayTest {
protected:
    void PlayTheMenu(const std::function<void(StandinServer&)>& makeHostile,
                     double mostMegabytes = kMostMegabytes,
                     const std::function<void()>& checkBeforeRestart = {},
                     const std::function<void()>& checkAfterRestart = {}) {
        Launch();
        makeHostile(Server());
        ForgetPeak();
        FrameWatch frames;
        onFrameMeasured = [&frames](const FrameCost& cost) { frames.Take(cost); };
        Start();
        Wait(5);
        for (const char* button : kButtons) {
            EXPECT_TRUE(IsTouchable(button)) << button;
        }
        onFrameMeasured = nullptr;
        EXPECT_LT(frames.playing.milliseconds, kLongestFrameMs) << frames.playing.where;
        EXPECT_LT(frames.playingOnTheClock.milliseconds, kLongestLoadingFrameMs)
            << frames.playingOnTheClock.where;
        EXPECT_LT(frames.loading.milliseconds, kLongestLoadingFrameMs) << frames.loading.where;
        if (kIsMemoryMeasured) {
            EXPECT_LT(PeakMegabytes(), mostMegabytes);
        }

        if (checkBeforeRestart) {
            checkBeforeRestart();
        }

        // The pictures it stored are read again, now with a friendly server.
        ForgetPeak();
        FrameWatch again;
        onFrameMeasured = [&again](const FrameCost& cost) { again.Take(cost); };
        Restart();
        for (const char* button : kButtons) {
            WaitForTouchable(button);
        }
        Wait(2);
        onFrameMeasured = nullptr;
        EXPECT_LT(again.playing.milliseconds, kLongestFrameMs)
            << "after the restart, " << again.playing.where;
        EXPECT_LT(again.playingOnTheClock.milliseconds, kLongestLoadingFrameMs)
            << "after the restart, " << again.playingOnTheClock.where;
        EXPECT_LT(again.loading.milliseconds, kLongestLoadingFrameMs)
            << "after the restart, " << again.loading.where;
        fmt::print("The longest loading frame took {:.1f} ms, {}; after the restart {:.1f} ms, {}\n",
                   frames.loading.milliseconds, frames.loading.where, again.loading.milliseconds,
                   again.loading.where);
        if (kIsMemoryMeasured) {
            EXPECT_LT(PeakMegabytes(), mostMegabytes) << "after the restart";
        }
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"Settings", "Category", "My Games"}));
        if (checkAfterRestart) {
            checkAfterRestart();
        }
        Tap("BtnPlay");
        WaitForLevel(LEVEL_TYPE::Start);
    }

    /// Opens the catalogue and then My Games, each until `isShown` and a frame is drawn whole, and closes
    /// them. Their first frames also load the kit's own pages, which a busy machine can stretch past the
    /// menu's bound, so they are held to the bound of a loading frame; the pages' bounded share of server
    /// pictures a frame is checked where it is counted (the page cache's tests).
    void OpenThePages(const std::function<bool(const std::string& page)>& isShown) {
        for (const std::string page : {"ButCategory", "ButMyGames"}) {
            FrameWatch frames;
            int callsWaiting = -1;  // no frame drawn yet
            onFrameMeasured = [&](const FrameCost& cost) {
                frames.Take(cost);
                callsWaiting = cost.callsWaiting;
            };
            WaitForTouchable(page);
            Tap(page);
            WaitForTouchable(page + "Close");
            EXPECT_TRUE(WaitUntil([&] { return isShown(page) && callsWaiting == 0; })) << page;
            onFrameMeasured = nullptr;
            EXPECT_LT(frames.playing.milliseconds, kLongestLoadingFrameMs)
                << page << ", " << frames.playing.where;
            EXPECT_LT(frames.playingOnTheClock.milliseconds, kLongestLoadingFrameMs)
                << page << ", " << frames.playingOnTheClock.where;
            fmt::print(
                "The longest frame of {} took {:.1f} ms of the main thread, {}; {:.1f} ms on the clock\n",
                page, frames.playing.milliseconds, frames.playing.where,
                frames.playingOnTheClock.milliseconds);
            Tap(page + "Close");
            WaitForTouchable(page);
        }
    }

    static constexpr const char* kButtons[] = {"ButSpecialOffer", "ButCategory", "ButSetting", "BtnPlay"};
};

class HostileServer : public HostilePlay, public testing::WithParamInterface<HostilePicture> {};

TEST_P(HostileServer, LeavesTheMenuTouchableItsFramesShortAndItsMemorySmall) {
    PlayTheMenu([](StandinServer& server) { MakeHostile(server, GetParam().make()); });
}

INSTANTIATE_TEST_SUITE_P(Pictures, HostileServer, testing::ValuesIn(HostilePictures()),
                         [](const auto& info) { return std::string(info.param.name); });

/// Pictures of noise a little under and a little over the most bytes that a picture may take.
class PicturesNearTheLimit : public HostilePlay, public testing::WithParamInterface<HostilePicture> {};

TEST_P(PicturesNearTheLimit, LeaveTheMenuTouchableItsFramesShortAndItsMemoryBounded) {
    const bool isTooLarge = GetParam().isTooLarge;
    PlayTheMenu([](StandinServer& server) { MakeHostile(server, GetParam().make()); },
                isTooLarge ? kMostMegabytes : kMostMegabytesWithLargePictures,
                [&] {
                    // One that is taken is stored; one that is too large fails as a download.
                    EXPECT_EQ(StoredPictureBytes() == 0, isTooLarge);
                    EXPECT_EQ(Logged().Contains("SSCC: dbTexture: Error: = "), isTooLarge);
                },
                [&] {
                    if (isTooLarge) {
                        return;
                    }
                    // The tiles show what was stored, read in the background: the friendly server's pictures
                    // are smaller.
                    EXPECT_TRUE(WaitUntil(EveryTileShowsALargePicture<Category::Item>));
                    EXPECT_TRUE(WaitUntil(EveryTileShowsALargePicture<MyGames::Item>));
                    OpenThePages([](const std::string& page) {
                        return page == "ButCategory" ? EveryTileShowsALargePicture<Category::Item>()
                                                     : EveryTileShowsALargePicture<MyGames::Item>();
                    });
                });
}

INSTANTIATE_TEST_SUITE_P(Bytes, PicturesNearTheLimit, testing::ValuesIn(NearLimitPictures()),
                         [](const auto& info) { return std::string(info.param.name); });

/// A small picture padded to near the most bytes a picture may take is kept, and stored, at its pixels' size.
TEST_F(HostilePlay, PaddedPicturesKeepTheirMemorySmall) {
    PlayTheMenu([](StandinServer& server) { MakeHostile(server, PaddedPng()); }, kMostMegabytes,
                [] {
                    EXPECT_GT(StoredPictureBytes(), 0U);
                    EXPECT_LT(StoredPictureBytes(), 1U << 20);
                });
}

class HostileTexts : public HostilePlay, public testing::WithParamInterface<HostileConfiguration> {};

TEST_P(HostileTexts, LeaveTheMenuTouchableItsFramesShortAndItsMemorySmall) {
    PlayTheMenu(
        [](StandinServer& server) { ScriptConfiguration(server, GetParam().make(server.Configuration())); });
    // A reply that is taken reaches the records, which leave its long texts out.
    EXPECT_EQ(Logged().Contains("a reply to _RAVIX_INIT is refused"), GetParam().isTooLong);
    EXPECT_NE(Logged().Contains("is left out of a reply"), GetParam().isTooLong);
}

INSTANTIATE_TEST_SUITE_P(Configurations, HostileTexts, testing::ValuesIn(HostileConfigurations()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kibu
