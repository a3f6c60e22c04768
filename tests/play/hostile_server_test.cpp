// A server that sends what no picture or record should be can neither freeze the game, lock its menu nor
// fill its memory.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "play/play_test.h"
#include "playtest/hostile.h"

namespace kibu {
namespace {

constexpr double kLongestFrameMs = 50;
constexpr double kMostMegabytes = 400;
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

/// So that what the test itself took to make the server hostile does not count.
void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The longest step of the app, which is where replies are handled; the drawing is left out, since the
/// software rasteriser shares the machine's cores with all else that runs. The frames in which a level is
/// made and the next are the game's own, whatever the server sends.
class FrameWatch {
public:
    void Take(const FrameCost& cost) {
        const LEVEL_TYPE level = Driver::Level();
        _skippedLeft = level != _level ? 2 : _skippedLeft;
        _level = level;
        ++_frame;
        if (_skippedLeft > 0) {
            --_skippedLeft;
        } else if (cost.update > longest) {
            longest = cost.update;
            where = fmt::format("frame {} of {}", _frame, EnumName(level));
        }
    }

    double longest = 0;  // milliseconds
    std::string where;

private:
    std::optional<LEVEL_TYPE> _level;
    int _skippedLeft = 0;
    int _frame = 0;
};

class HostileServer : public PlayTest, public testing::WithParamInterface<HostilePicture> {};

TEST_P(HostileServer, LeavesTheMenuTouchableItsFramesShortAndItsMemorySmall) {
    const char* const buttons[] = {"ButSpecialOffer", "ButCategory", "ButSetting", "BtnPlay"};
    Launch();
    MakeHostile(Server(), GetParam().make());
    ForgetPeak();
    Start();
    // From the menu on, while its pictures come. The start scene's frames that set the kit up and apply the
    // configuration take their time whatever the server sends.
    FrameWatch frames;
    onFrameMeasured = [&frames](const FrameCost& cost) { frames.Take(cost); };
    Wait(5);
    for (const char* button : buttons) {
        EXPECT_TRUE(IsTouchable(button)) << button;
    }
    onFrameMeasured = nullptr;
    EXPECT_LT(frames.longest, kLongestFrameMs) << frames.where;
    if (kIsMemoryMeasured) {
        EXPECT_LT(PeakMegabytes(), kMostMegabytes);
    }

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
