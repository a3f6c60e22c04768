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

    static Image Filled(int width, int height, Color color);
    /// None for bytes that are neither PNG nor JPG.
    static std::optional<Image> Decode(std::string_view bytes);

    std::string EncodePng() const;
    std::string EncodeJpg() const;
    /// `y` counts from the top.
    Color At(int x, int y) const;
};

}  // namespace kibu
