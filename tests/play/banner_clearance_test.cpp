#include <algorithm>
#include <set>
#include <vector>

#include "play/play_test.h"
#include "sdk/api/vidu_zev.h"

namespace kibu {
namespace {

using enum LEVEL_TYPE;

float ShareCovered(const Rect& area, const Rect& cover) {
    const Vec2 shared = area.Size() + cover.Size() - area.Union(cover).Size();
    return area.Overlaps(cover) ? shared.x * shared.y / (area.width * area.height) : 0;
}

class BannerClearance : public PlayTest, public testing::WithParamInterface<LEVEL_TYPE> {
protected:
    /// Returns where it was. What lay wholly under it is touchable now, and so gets listed.
    Rect TakeBannerAway() {
        WaitForTouchable("ButBanner");
        Wait(1);
        const std::vector<Touchable> touchables = Touchables();
        const Rect area = std::ranges::find(touchables, "ButBanner", &Touchable::Name)->area;
        IViduZev::_thisAds->BannerHide();
        EXPECT_TRUE(WaitUntil([] { return !IsTouchable("ButBanner"); }));
        return area;
    }
};

TEST_P(BannerClearance, NothingToTouchLiesUnderTheBanner) {
    constexpr float kMostCovered = 0.1f;  // of a hit area, which is larger than its picture
    constexpr int kSeconds = 6;
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        options.width = width;
        options.height = height;
        Restart(GetParam());
        const Rect banner = TakeBannerAway();

        std::set<std::string> covered;
        for (int second = 0; second < kSeconds; ++second) {
            Wait(1);
            for (const Touchable& touchable : Touchables()) {
                // Balloons rise from below the screen, past the banner.
                if (touchable.Name() != "Balloon" && ShareCovered(touchable.area, banner) > kMostCovered) {
                    covered.insert(touchable.Name());
                }
            }
        }
        EXPECT_THAT(covered, testing::IsEmpty()) << "at " << width << "x" << height;
    }
}

/// Every level of the list but the menu, which has no banner.
std::vector<LEVEL_TYPE> LevelsWithBanner() {
    std::vector<LEVEL_TYPE> levels;
    for (const LevelInfo& level : kLevels) {
        if (level.id != Menu) {
            levels.push_back(level.id);
        }
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BannerClearance, testing::ValuesIn(LevelsWithBanner()),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace
}  // namespace kibu
