/*
 * Builds each report as one JSON object without a line end, which the script adds when it prints.
 * The state report reads the driver and then clears its records, while the others play first and
 * tell what that took. The bench and the tour hang a callback on the driver for the length of
 * their play and take it off before they format their figures.
 */
#include "playtest/reports.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/render/display.h"
#include "platform/storage/json.h"
#include "playtest/soak.h"

namespace kibu {
namespace {

constexpr float kTourStay = 5;      // seconds of play in each level
constexpr int kTourDrawEvery = 30;  // frames

std::string ListOf(std::vector<std::string> texts) {
    std::ranges::transform(texts, texts.begin(), Json::Quote);
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

std::string ListOf(const std::vector<Touchable>& touchables) {
    std::vector<std::string> items;
    for (const Touchable& touchable : touchables) {
        items.push_back(fmt::format(R"({{"name": {}, "x": {:.0f}, "y": {:.0f}}})",
                                    Json::Quote(touchable.Name()), touchable.point.x, touchable.point.y));
    }
    return fmt::format("[{}]", fmt::join(items, ", "));
}

/// The value that 99 in 100 frames stay within.
template <class T>
T Percentile99(std::vector<FrameCost> frames, T FrameCost::*value) {
    // The rank is rounded up: of 100 frames it takes index 98, and of 10 frames index 9, the
    // costliest. `frames` must not be empty, or the index would wrap below zero.
    std::ranges::sort(frames, {}, value);
    return frames[(frames.size() * 99 + 99) / 100 - 1].*value;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // it counts kilobytes
}

double ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // The first two fields count pages: 25600 resident pages of 4096 bytes make 100 MB. If the
    // file cannot be read, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / (1024 * 1024);
}

}  // namespace

std::string ReportState(Driver& driver) {
    // Once the app has quit, the level is told as `EXIT` and the screen is not asked for touchable
    // things or texts. Sounds and requests are still listed, as the driver holds them.
    const bool isOver = driver.HasQuit();
    const std::string line =
        fmt::format(R"({{"level": {}, "touchable": {}, "texts": {}, "sounds": {}, "requests": {}}})",
                    Json::Quote(EnumName(isOver ? LEVEL_TYPE::EXIT : Driver::Level())),
                    isOver ? "[]" : ListOf(Driver::Touchables()), isOver ? "[]" : ListOf(Driver::Texts()),
                    ListOf(driver.Sounds()), ListOf(driver.Requests()));
    driver.Forget();
    return line;
}

std::string ReportBench(Driver& driver, Monkey& monkey, float seconds) {
    const LEVEL_TYPE level = Driver::Level();
    const double loadMilliseconds = driver.LoadMilliseconds();
    // The callback shares ownership of the list, so the list lives as long as the callback does,
    // even if the play throws and this function is left early.
    const auto frames = std::make_shared<std::vector<FrameCost>>();
    driver.onFrameMeasured = [frames](const FrameCost& cost) { frames->push_back(cost); };
    // With `seconds` at 0 the monkey makes no gesture, so this step provides a frame. The
    // percentiles and the maximum below need at least one.
    driver.Step();
    monkey.Play(seconds, Monkey::Range::inLevel);
    driver.onFrameMeasured = nullptr;
    // The figures are meant for a single level, so a play that ends in another one throws instead
    // of reporting a mixture.
    if (Driver::Level() != level) {
        throw PlayError(
            fmt::format("the play has left {} for {}", EnumName(level), EnumName(Driver::Level())));
    }
    return fmt::format(R"({{"load_ms": {:.1f}, "update_p99_ms": {:.2f}, "frame_p99_ms": {:.2f}, )"
                       R"("draw_calls_max": {}, "peak_rss_mb": {:.0f}}})",
                       loadMilliseconds, Percentile99(*frames, &FrameCost::update),
                       Percentile99(*frames, &FrameCost::whole),
                       std::ranges::max(*frames, {}, &FrameCost::drawCalls).drawCalls, PeakMegabytes());
}

std::string ReportTour(Driver& driver, Monkey& monkey) {
    // The counter lives inside the callback and runs on across levels, so frames 30, 60, 90 and so
    // on of the whole tour are drawn.
    driver.afterFrame = [frame = 0]() mutable {
        if (++frame % kTourDrawEvery == 0) {
            Display::Draw();
            Display::Finish();
        }
    };
    Guide guide(driver);
    for (const LEVEL_TYPE level : Guide::Levels()) {
        guide.GoTo(level);
        monkey.Play(kTourStay, Monkey::Range::inLevel);
        // Dropping the records after each level keeps them from piling up and counting in the
        // memory told at the end.
        driver.Forget();
    }
    guide.GoTo(LEVEL_TYPE::Start);
    driver.afterFrame = nullptr;
    return fmt::format(R"({{"rss_mb": {:.1f}, "peak_rss_mb": {:.0f}}})", ResidentMegabytes(),
                       PeakMegabytes());
}

std::string ReportSoak(Driver& driver, float seconds) {
    Soak soak(driver);
    soak.Play(seconds);
    const Soak::Tally& tally = soak.GetTally();
    std::vector<std::string> mishaps;
    for (const auto& [what, count] : tally.mishaps) {
        mishaps.push_back(
            fmt::format(R"("{} in {}": {})", EnumName(what.second), EnumName(what.first), count));
    }
    return fmt::format(R"({{"seconds": {}, "levels": {}, "screens": {}, "mishaps": {{{}}}}})",
                       tally.frames / Driver::kFramesPerSecond, tally.levels.size(),
                       ListOf(std::vector(tally.screens.begin(), tally.screens.end())),
                       fmt::join(mishaps, ", "));
}

}  // namespace kibu
