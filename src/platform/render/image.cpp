#include "platform/render/image.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kibu {

Image Image::Filled(int width, int height, Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
    };
    const std::array pixel{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    Image image{std::max(0, width), std::max(0, height)};
    image.pixels.resize(kChannels * image.width * image.height);
    for (std::size_t at = 0; at < image.pixels.size(); at += kChannels) {
        std::ranges::copy(pixel, &image.pixels[at]);
    }
    return image;
}

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("the point lies outside the image");
    }
    const std::uint8_t* pixel = &pixels[kChannels * y * width + kChannels * x];
    const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace kibu
