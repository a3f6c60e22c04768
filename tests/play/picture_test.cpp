// The shortcuts of drawing change no pixel of a real level.
#include "platform/render/display.h"
#include "play/play_test.h"

namespace kibu {
namespace {

class Pictures : public PlayTest, public testing::WithParamInterface<LEVEL_TYPE> {};

int LargestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        largest = std::max(largest, std::abs(int{a.pixels[i]} - int{b.pixels[i]}));
    }
    return largest;
}

TEST_P(Pictures, AreTheSameWithAndWithoutTheShortcuts) {
    isOffline = true;
    Start(GetParam());
    Wait(1);
    Display::SkipUnseenWork(false);
    const Image before = Display::Capture();
    Display::SkipUnseenWork(true);
    const Image after = Display::Capture();
    ASSERT_EQ(before.pixels.size(), after.pixels.size());
    EXPECT_LE(LargestDifference(before, after), 1);
}

// A menu of many small pictures, a room with its baby, and a game with masks.
INSTANTIATE_TEST_SUITE_P(Levels, Pictures,
                         testing::Values(LEVEL_TYPE::Menu, LEVEL_TYPE::Kitchen, LEVEL_TYPE::Game_Cats),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace
}  // namespace kibu
