/*
 * Makes single-colour RGBA pictures, reads single pixels back, and finds the size of a PNG or JPG
 * by walking its bytes without decoding. The pixels lie four bytes each with no gap between rows,
 * so `Filled` can write them in one run and `At` can compute where one starts.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace kibu {

Image Image::Filled(int width, int height, Color color) {
    // Rounds to the nearest step: 0.5 gives 127.5 and becomes 128.
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
    };
    const std::array pixel{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    // A negative side becomes 0, which gives an empty picture instead of a huge unsigned size
    // below.
    Image image{std::max(0, width), std::max(0, height)};
    image.pixels.resize(kChannels * image.width * image.height);
    for (std::size_t at = 0; at < image.pixels.size(); at += kChannels) {
        std::ranges::copy(pixel, &image.pixels[at]);
    }
    return image;
}

std::optional<glm::ivec2> Image::SizeOf(std::string_view bytes) {
    const auto byte = [&](std::size_t at) {
        // By way of unsigned char, since a signed char of 0xff would widen to 0xffffffff and match
        // no marker.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    const auto twoBytes = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    const auto fourBytes = [&](std::size_t at) { return twoBytes(at) << 16 | twoBytes(at + 2); };
    const auto side = [](std::uint32_t value) {
        // A PNG side has 32 bits; without the cap a large one would turn into a negative int.
        return static_cast<int>(std::min<std::uint32_t>(value, INT32_MAX));
    };

    // The length is given because the literal holds zero bytes, where a plain string would end.
    constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.starts_with(kPngStart)) {
        return bytes.size() < 24 ? std::nullopt
                                 : std::optional(glm::ivec2(side(fourBytes(16)), side(fourBytes(20))));
    }
    if (!bytes.starts_with("\xff\xd8")) {
        return std::nullopt;
    }
    // The segments of a JPG up to the first frame header, which holds the size.
    constexpr std::uint32_t kStartOfScan = 0xda;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byte(at) != 0xff) {
            return std::nullopt;
        }
        const std::uint32_t marker = byte(at + 1);
        if (marker == 0xff) {  // padding
            ++at;
            continue;
        }
        // These markers have no length after them, so only their own two bytes are skipped.
        const bool standsAlone = marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
        if (standsAlone) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan) {
            return std::nullopt;
        }
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            // Length and sample depth come first, then the height at 5 and the width at 7, hence
            // the swapped order.
            return at + 9 <= bytes.size()
                       ? std::optional(glm::ivec2(side(twoBytes(at + 7)), side(twoBytes(at + 5))))
                       : std::nullopt;
        }
        // The length counts its own two bytes but not the marker: a length of 16 at 2 leads to 20.
        at += 2 + twoBytes(at + 2);
    }
    return std::nullopt;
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
