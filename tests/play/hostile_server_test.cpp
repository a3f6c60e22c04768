// A server that sends what no picture or record should be can neither freeze the game, lock its menu nor
// fill its memory.
#include <sys/resource.h>

#include <fmt/format.h>

#include <algorithm>

#include "play/play_test.h"
#include "playtest/hostile.h"
#include "sdk/api/views.h"

namespace kibu {
namespace {

constexpr double kLongestFrameMs = 50;
constexpr double kMostMegabytes = 400;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // it counts kilobytes
}

/// The frame in which the kit sets its screens up, and those in which a level is made and the next, draw many
/// pictures for the first time and make many objects: they are the game's own, whatever the server sends.
class FrameWatch {
public:
    void Take(const FrameCost& cost) {
        const LEVEL_TYPE level = Driver::Level();
        const bool hasKit = static_cast<bool>(IKibuViews::_this);
        int skipped = level != _level ? 2 : 0;
        skipped = std::max(skipped, hasKit != _hadKit ? 1 : 0);
        _skippedLeft = std::max(_skippedLeft, skipped);
        _level = level;
        _hadKit = hasKit;
        ++_frame;
        if (_skippedLeft > 0) {
            --_skippedLeft;
        } else if (cost.whole > longest) {
            longest = cost.whole;
            where = fmt::format("frame {} of {}, {:.1f} ms of it in the update", _frame, EnumName(level),
                                cost.update);
        }
    }

    double longest = 0;  // milliseconds
    std::string where;

private:
    std::optional<LEVEL_TYPE> _level;
    bool _hadKit = false;
    int _skippedLeft = 0;
    int _frame = 0;
};

class HostileServer : public PlayTest, public testing::WithParamInterface<HostilePicture> {};

TEST_P(HostileServer, LeavesTheMenuTouchableItsFramesShortAndItsMemorySmall) {
    const char* const buttons[] = {"ButSpecialOffer", "ButCategory", "ButSetting", "BtnPlay"};
    Launch();
    MakeHostile(Server(), GetParam().make());
    FrameWatch frames;
    onFrameMeasured = [&frames](const FrameCost& cost) { frames.Take(cost); };
    Start();
    Wait(5);
    for (const char* button : buttons) {
        EXPECT_TRUE(IsTouchable(button)) << button;
    }
    onFrameMeasured = nullptr;
    EXPECT_LT(frames.longest, kLongestFrameMs) << frames.where;
    EXPECT_LT(PeakMegabytes(), kMostMegabytes);

    Restart();
    for (const char* button : buttons) {
        WaitForTouchable(button);
    }
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Settings", "Category", "My Games"}));
    Tap("BtnPlay");
    WaitForLevel(LEVEL_TYPE::Start);
}

INSTANTIATE_TEST_SUITE_P(Pictures, HostileServer, testing::ValuesIn(HostilePictures()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kibu
