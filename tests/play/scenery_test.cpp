// The scrolling scenery of the games that run past the child: its bands tile the view without a gap.
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "framework/animation/paralax.h"
#include "framework/flow/camera_controller.h"
#include "play/play_test.h"

namespace kibu {
namespace {

/// Where the band leaves the view uncovered, or "" when it covers the whole width.
std::string FirstGap(const ParalaxLayer& band) {
    std::vector<Rect> tiles;
    for (const auto& item : band.Items()) {
        if (item->Object().IsActiveInHierarchy()) {
            tiles.push_back(item->_objectSize->GetObjectRect());
        }
    }
    std::ranges::sort(tiles, {}, [](const Rect& tile) { return tile.x; });
    const float middle = CameraController::instance->MainTransform()->Position().x;
    const float halfWidth = CameraController::CameraSize().x / 2;
    // Rounding in the sums of the scroll may leave a sliver that no one can see.
    constexpr float kSliver = 0.0005f;
    float covered = middle - halfWidth;
    for (const Rect& tile : tiles) {
        if (tile.Max().x < covered) {
            continue;
        }
        if (tile.x > covered + kSliver) {
            break;
        }
        covered = std::max(covered, tile.Max().x);
    }
    return covered + kSliver >= middle + halfWidth ? "" : fmt::format("from x = {:.4f}", covered);
}

class ScenerySeams : public PlayTest, public testing::WithParamInterface<LEVEL_TYPE> {};

TEST_P(ScenerySeams, EveryBandCoversTheViewAsItScrolls) {
    constexpr float kSeconds = 20;
    for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}, {2560, 1080}}) {
        options.width = width;
        options.height = height;
        Restart(GetParam());
        // A band overlaps its neighbours; other layers are strewn with things at a distance.
        std::vector<Ref<ParalaxLayer>> bands;
        for (const auto& layer : FindAll<ParalaxLayer>()) {
            if (layer->_itemBetweenOffsetX < 0 && layer->_axisSpeedKoeff.x != 0) {
                bands.push_back(layer);
            }
        }
        ASSERT_FALSE(bands.empty());
        std::map<std::string, std::string> gaps;  // the first of each band
        afterFrame = [&] {
            for (const auto& band : bands) {
                if (const std::string gap = FirstGap(*band); !gap.empty()) {
                    gaps.emplace(band->Object().Name(), gap);
                }
            }
        };
        Wait(kSeconds);
        afterFrame = nullptr;
        EXPECT_THAT(gaps, testing::IsEmpty()) << "at " << width << "x" << height;
    }
}

INSTANTIATE_TEST_SUITE_P(ScrollingGames, ScenerySeams,
                         testing::Values(LEVEL_TYPE::Game_Space, LEVEL_TYPE::Game_Unicorn,
                                         LEVEL_TYPE::Game_Runner),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace
}  // namespace kibu
