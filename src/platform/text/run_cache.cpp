/*
 * Keeps a picture for each combination of face, shaping, rounded size and stroke width, and
 * rasterises only when that combination is new. Colour is no part of the key, as the pictures are
 * white. A returned reference stays valid until a later frame's call drops the entry for lack of
 * use.
 */
#include "platform/text/run_cache.h"

#include <algorithm>
#include <utility>

namespace kibu {
namespace {

constexpr std::uint64_t kKeptFrames = 30;
constexpr float kLargestSize = 512;
constexpr float kWidestPicture = 3500;
/// Small text is made at its exact size, since any scaling blurs it.
constexpr float kLargestExactSize = 64;
constexpr float kExactStepsPerPixel = 18;
/// Large text is made in steps, so that one that swells or bounces is not made anew in every frame.
constexpr float kStepsPerDoubling = 6;

float SizeToMake(const TextRun& run, float pixelSize) {
    // The last limit is the size at which the run would be `kWidestPicture` pixels wide, since
    // `run.width` was measured at `run.style.size`.
    const float size = std::min({pixelSize, kLargestSize, kWidestPicture * run.style.size / run.width});
    if (size <= kLargestExactSize) {
        return std::max(1.0f, std::round(size * kExactStepsPerPixel) / kExactStepsPerPixel);
    }
    // Rounds up to the next step, so the picture is no smaller than `size`: 100 becomes about
    // 101.6.
    return std::exp2(std::ceil(std::log2(size) * kStepsPerDoubling) / kStepsPerDoubling);
}

std::shared_ptr<const Page> PageOf(const Ink& ink) {
    if (std::ranges::all_of(ink.coverage, [](std::uint8_t amount) { return amount == 0; })) {
        return nullptr;
    }
    Image image = Image::Filled(ink.size.x, ink.size.y, kWhite);
    // The ink goes into the alpha channel alone.
    for (std::size_t i = 0; i < ink.coverage.size(); ++i) {
        image.pixels[i * Image::kChannels + 3] = ink.coverage[i];
    }
    return std::make_shared<Page>(std::move(image), 1);
}

}  // namespace

const RunCache::Picture& RunCache::Get(const TextRun& run, float pixelSize, float outline,
                                       std::uint64_t frame) {
    // Old pictures are looked for once per frame, at its first call.
    if (std::exchange(_frame, frame) != frame) {
        std::erase_if(_pictures,
                      [&](const auto& entry) { return frame - entry.second.lastFrame > kKeptFrames; });
    }
    const float size = SizeToMake(run, pixelSize);
    // Scales the outline with the text, but keeps it at least one pixel: 2 at a font size of 20
    // becomes 4 when made at 40.
    const int stroke =
        outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * size / run.style.size))) : 0;
    const auto [entry, isNew] = _pictures.try_emplace({run.face, run.shaping, size, stroke});
    if (isNew) {
        const Ink ink = run.face->Rasterise(run.shaping, size, stroke);
        entry->second = {PageOf(ink), ink.pen, size};
    }
    // Has to follow the assignment above, which resets `lastFrame` to 0.
    entry->second.lastFrame = frame;
    return entry->second;
}

}  // namespace kibu
