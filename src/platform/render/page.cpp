/*
 * Supplies a texture's pixels from a picture in memory, from an encoded PNG or JPG, or from a zstd
 * file that holds the levels one after another, already premultiplied. `Read` streams the file if
 * there is a path; otherwise it takes `ToImage`, premultiplies it and halves it level by level.
 * `ToImage` returns alpha that is not premultiplied, so for a file it has to undo the
 * multiplication. A strip's pixels last only for the call that receives them, since the buffer
 * behind them is used again.
 */
#include "platform/render/page.h"

#include <zstd.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace kibu {
namespace {

constexpr std::size_t kChannels = Image::kChannels;
constexpr int kStripRows = 64;

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += kChannels) {
        const int alpha = pixels[at + 3];
        for (std::size_t channel = 0; alpha != 255 && channel < 3; ++channel) {
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
            pixels[at + channel] = static_cast<std::uint8_t>((pixels[at + channel] * alpha + 127) / 255);
        }
    }
    return pixels;
}

std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
    const std::size_t pitch = size.x * kChannels;
    // An odd last row or column is dropped, so 5x3 becomes 2x1, the same size that `LevelSize`
    // gives.
    std::vector<std::uint8_t> half(kChannels * (size.x / 2) * (size.y / 2));
    std::uint8_t* to = half.data();
    for (int y = 0; y + 1 < size.y; y += 2) {
        for (int x = 0; x + 1 < size.x; x += 2) {
            const std::uint8_t* from = &pixels[y * pitch + x * kChannels];
            // Averages a 2x2 block, rounded. The pixels must be premultiplied by now, or the
            // colour of clear ones would bleed into the edges.
            for (std::size_t channel = 0; channel < kChannels; ++channel, ++from) {
                *to++ = (from[0] + from[kChannels] + from[pitch] + from[pitch + kChannels] + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace

Page::Page(std::string path, glm::ivec2 size, int levels)
    : _size(size), _levels(levels), _path(std::move(path)) {}

Page::Page(Image image, int mostLevels, Origin origin)
    : _size(image.width, image.height), _origin(origin), _image(std::move(image)) {
    // Stops before the shorter side would reach 0: 20x6 gets at most three levels, the last 5x1.
    while (_levels < mostLevels && std::min(_size.x, _size.y) >> _levels > 0) {
        ++_levels;
    }
}

// Passes on the size without the pixels; `ToImage` decodes `encoded` anew each time it is called.
Page::Page(const Image& image, int mostLevels, std::string encoded, Origin origin)
    : Page(Image{image.width, image.height}, mostLevels, origin) {
    _encoded = std::move(encoded);
}

std::size_t Page::Bytes() const {
    std::size_t bytes = 0;
    for (int level = 0; level < _levels; ++level) {
        bytes += kChannels * LevelSize(level).x * LevelSize(level).y;
    }
    return bytes;
}

void Page::Read(const std::function<void(const Strip&)>& take) const {
    if (_path.empty()) {
        ReadImage(take);
    } else {
        ReadFile(take);
    }
}

void Page::ReadImage(const std::function<void(const Strip&)>& take) const {
    std::vector<std::uint8_t> pixels = Premultiplied(ToImage().pixels);
    for (int level = 0; level < _levels; ++level) {
        if (level > 0) {
            // Made from the level before, so the levels have to be built in order.
            pixels = Halved(pixels, LevelSize(level - 1));
        }
        take({level, LevelSize(level).x, 0, pixels});
    }
}

void Page::ReadFile(const std::function<void(const Strip&)>& take) const {
    // A file that cannot be read counts as empty, and so fails at the first strip below.
    const std::string file = Files::Read(_path).value_or("");
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    ZSTD_inBuffer input{file.data(), file.size(), 0};
    std::vector<std::uint8_t> strip;
    for (int level = 0; level < _levels; ++level) {
        const glm::ivec2 size = LevelSize(level);
        for (int row = 0; row < size.y; row += kStripRows) {
            // The last strip of a level may be shorter: 150 rows come as 64, 64 and 22.
            strip.resize(kChannels * size.x * std::min(kStripRows, size.y - row));
            ZSTD_outBuffer output{strip.data(), strip.size(), 0};
            // Checks the amount as well, since data that is cut short can end without an error and
            // leave the strip partly filled.
            if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input)) != 0 ||
                output.pos < output.size) {
                throw ContentError(_path + ": the picture page is missing or damaged");
            }
            take({level, size.x, row, strip});
        }
    }
}

Image Page::ToImage() const {
    if (!_encoded.empty()) {
        std::optional<Image> decoded = Image::Decode(_encoded);
        if (!decoded) {
            throw ContentError("a picture cannot be decoded again");
        }
        return std::move(*decoded);
    }
    if (_path.empty()) {
        return _image;
    }
    Image image{_size.x, _size.y};
    // All levels are unpacked though only the first is kept, so damage in a smaller one throws
    // here too.
    ReadFile([&](const Strip& strip) {
        if (strip.level == 0) {
            image.pixels.insert(image.pixels.end(), strip.pixels.begin(), strip.pixels.end());
        }
    });
    for (std::size_t at = 0; at < image.pixels.size(); at += kChannels) {
        const int alpha = image.pixels[at + 3];
        for (std::size_t channel = 0; alpha != 0 && channel < 3; ++channel) {
            // Precision is lost on the way: 100 at alpha 128 gives 199, where 200 may have gone
            // in. The cap holds colours greater than their alpha within a byte, and clear pixels
            // are skipped to avoid dividing by zero.
            image.pixels[at + channel] = std::min(255, image.pixels[at + channel] * 255 / alpha);
        }
    }
    return image;
}

}  // namespace kibu
