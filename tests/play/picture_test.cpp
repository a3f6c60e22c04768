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

std::size_t ValuesOffByMoreThanOne(const Image& a, const Image& b) {
    std::size_t off = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        off += std::abs(int{a.pixels[i]} - int{b.pixels[i]}) > 1 ? 1 : 0;
    }
    return off;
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

// Frame after frame, only what changed is drawn again, over a layer of what stands still, and the picture
// stays that of a whole drawing. Not to the level: the software driver rounds the pixels of a picture that
// stands still differently, by up to 3 levels, as turning pictures come near it or leave, and under a
// scissor; that much area drawing shows without a layer too.
TEST_P(Pictures, AreTheSameDrawnInPartsOverALayerOfWhatStandsStill) {
    constexpr int kChecks = 4;
    constexpr int kTileRounding = 3;
    isOffline = true;
    Start(GetParam());
    int layerFrames = 0;
    afterFrame = [&] { layerFrames += Display::Show().layer == StillLayer::Step::use ? 1 : 0; };
    for (int check = 0; check < kChecks; ++check) {
        Wait(1);
        const Image shown = Display::ReadBack();
        const Image whole = Display::Capture();
        ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
        EXPECT_LE(LargestDifference(shown, whole), kTileRounding);
        // Where a change was missed, whole pictures would be off.
        EXPECT_LT(ValuesOffByMoreThanOne(shown, whole), shown.pixels.size() / 1000);
    }
    afterFrame = nullptr;
    EXPECT_GT(layerFrames, kChecks * kFramesPerSecond / 2) << "the layer is used";
}

// A menu of many small pictures, the game selection of pictures shrunk by half, a room with its baby, and a
// game with masks.
INSTANTIATE_TEST_SUITE_P(Levels, Pictures,
                         testing::Values(LEVEL_TYPE::Menu, LEVEL_TYPE::GameSelect, LEVEL_TYPE::Kitchen,
                                         LEVEL_TYPE::Game_Cats),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace
}  // namespace kibu
