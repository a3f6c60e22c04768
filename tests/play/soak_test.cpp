// A short fixed set of soaks. For a long one: playtest --level Kitchen --seed 7 -e 'soak 3600'.
#include "playtest/soak.h"

#include <tuple>

#include "play/play_test.h"

namespace kibu {
namespace {

using LevelAndIsOffline = std::tuple<LEVEL_TYPE, bool>;

class SoakFrom : public PlayTest, public testing::WithParamInterface<LevelAndIsOffline> {};

// A fault or a dead end throws.
TEST_P(SoakFrom, TheWayToTheHubStaysOpen) {
    constexpr float kSeconds = 40;
    const auto [level, offline] = GetParam();
    isOffline = offline;
    options.seed = static_cast<std::uint32_t>(level) * 2 + offline;
    Start(level);
    Soak(*this).Play(kSeconds);
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakFrom,
                         testing::Combine(testing::ValuesIn(Guide::Levels()), testing::Bool()),
                         [](const testing::TestParamInfo<LevelAndIsOffline>& run) {
                             return std::string(EnumName(std::get<0>(run.param))) +
                                    (std::get<1>(run.param) ? "_Offline" : "_Online");
                         });

}  // namespace
}  // namespace kibu
