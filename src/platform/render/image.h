// A picture in main memory, and the PNG and JPG formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace kibu {

struct Image {
    static constexpr std::size_t kChannels = 4;

    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha, not premultiplied; the top row first.
    std::vector<std::uint8_t> pixels;

    /// Larger pictures are never decoded: more than a phone's graphics card takes.
    static constexpr int kLargestSide = 8192;

    static Image Filled(int width, int height, Color color);
    /// The width and height that a PNG or JPG says it has, read from its header alone; none for other bytes.
    static std::optional<glm::ivec2> SizeOf(std::string_view bytes);
    /// None for bytes that are neither PNG nor JPG, and for pictures whose header gives a side longer than
    /// `largestSide`: those are refused before any pixel is decoded.
    static std::optional<Image> Decode(std::string_view bytes, int largestSide = kLargestSide);

    std::string EncodePng() const;
    std::string EncodeJpg() const;
    /// `y` counts from the top.
    Color At(int x, int y) const;
};

}  // namespace kibu
