/*
 * Makes textures from images, colours and encoded bytes, and reads their pixels back. Most of the
 * makers go through SourceOf, which wraps the pixels in a page and describes where they lie on it.
 * The size a texture claims can differ from that of its page: Plain and the large pictures of
 * FromOutside overwrite size and drawn afterwards, and users reach the page through UvAt.
 */
#include "platform/render/texture.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/render/gpu.h"
#include "platform/render/page.h"
#include "platform/render/sprite.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

/// The top row of a page comes first, so v runs downwards.
constexpr Rect kWholePage{0, 1, 1, -1};

Texture::Source SourceOf(Image image, int levels, std::string_view encoded = {},
                         Page::Origin origin = Page::Origin::app) {
    if (image.pixels.empty()) {
        // A page needs at least one pixel, so an empty image becomes a single clear one.
        image = Image::Filled(1, 1, kWhite.WithAlpha(0));
    }
    bool isOpaque = true;
    // Looks at the alpha bytes alone and stops at the first that is not 255.
    for (std::size_t alpha = 3; isOpaque && alpha < image.pixels.size(); alpha += Image::kChannels) {
        isOpaque = image.pixels[alpha] == 255;
    }
    // Taken before the image may be moved into the page.
    const Vec2 size(image.width, image.height);
    auto page = encoded.empty() ? std::make_shared<Page>(std::move(image), levels, origin)
                                : std::make_shared<Page>(image, levels, std::string(encoded), origin);
    return {std::move(page), size, Rect::Between({}, size), kWholePage, isOpaque};
}

/// Half as wide and high, each pixel the mean of four weighted by their alpha, so that clear pixels lend no
/// colour to the edges.
Image Halved(const Image& image) {
    Image half{image.width / 2, image.height / 2};
    half.pixels.resize(Image::kChannels * half.width * half.height);
    const std::size_t pitch = Image::kChannels * image.width;
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, to += Image::kChannels) {
            const std::uint8_t* from = &image.pixels[2 * y * pitch + 2 * x * Image::kChannels];
            const std::uint8_t* four[] = {from, from + Image::kChannels, from + pitch,
                                          from + pitch + Image::kChannels};
            int alpha = 0;
            int colour[3] = {};
            for (const std::uint8_t* pixel : four) {
                alpha += pixel[3];
                for (int channel = 0; channel < 3; ++channel) {
                    // Two red pixels of 255 and two clear ones add up to an alpha of 510 and a red
                    // of 130050, which gives red 255 and alpha 128; a plain mean would darken the
                    // red to 128.
                    colour[channel] += pixel[channel] * pixel[3];
                }
            }
            for (int channel = 0; channel < 3; ++channel) {
                to[channel] =
                    static_cast<std::uint8_t>(alpha == 0 ? 0 : (colour[channel] + alpha / 2) / alpha);
            }
            to[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

}  // namespace

TexturePtr Texture::FromImage(Image image) {
    return std::make_shared<Texture>(SourceOf(std::move(image), Page::kMipmapLevels));
}

TexturePtr Texture::Plain(glm::ivec2 size, Color color) {
    Source source = SourceOf(Image::Filled(1, 1, color), 1);
    // SourceOf has set a size of one pixel; the wanted one replaces it, while the page stays as
    // small as it is.
    source.size = Vec2(std::max(size.x, 1), std::max(size.y, 1));
    source.drawn = Rect::Between({}, source.size);
    // Every corner reads the middle of the one pixel, which no filtering mixes with anything.
    source.uv = Rect::Between(Vec2(0.5f), Vec2(0.5f));
    return std::make_shared<Texture>(std::move(source));
}

TexturePtr Texture::FromBytes(std::string_view bytes) { return FromBytes(bytes, Image::kLargestSide); }

TexturePtr Texture::FromOutside(std::string_view bytes) {
    const int largest = std::min(kLargestOutsideSide, Gpu::LargestSide());
    // The size is checked before Decode, so an oversized picture is turned down without being
    // unpacked.
    if (const std::optional<glm::ivec2> size = Image::SizeOf(bytes);
        size && std::max(size->x, size->y) > largest) {
        Log::Error(fmt::format("a picture of {}x{} pixels is refused: more than {} a side", size->x, size->y,
                               largest));
        return nullptr;
    }
    std::optional<Image> image = Image::Decode(bytes, largest);
    if (!image) {
        return nullptr;
    }
    if (std::max(image->width, image->height) <= kLargestOutsidePage) {
        // The bytes take less memory than the pixels, unless they are padded.
        const bool isPadded = IsPadded(bytes.size(), {image->width, image->height});
        return std::make_shared<Texture>(SourceOf(std::move(*image), Page::kMipmapLevels,
                                                  isPadded ? std::string_view() : bytes,
                                                  Page::Origin::outside));
    }
    // No screen shows it larger, and the page is ready to be drawn: a large one would hold up the frame that
    // first draws it, and take much memory while it is kept.
    const Vec2 size(image->width, image->height);
    // A picture of 3000x2000 becomes 1500x1000 and then 750x500.
    while (std::max(image->width, image->height) > kLargestOutsidePage) {
        image = Halved(*image);
    }
    // The encoded bytes are left out here because they no longer match the halved pixels.
    Source source = SourceOf(std::move(*image), Page::kMipmapLevels, {}, Page::Origin::outside);
    // Layout goes by the original size; uv still spans the whole page, so the smaller pixels are
    // stretched over it.
    source.size = size;
    source.drawn = Rect::Between({}, size);
    return std::make_shared<Texture>(std::move(source));
}

std::string Texture::ToKeep(std::string_view bytes) const {
    // Must be given the bytes the texture was made from, as their length is measured against its
    // width and height.
    if (!IsPadded(bytes.size(), {Width(), Height()})) {
        return std::string(bytes);
    }
    return _source.page->ToImage().EncodePng();
}

bool Texture::IsPadded(std::size_t bytes, glm::ivec2 size) {
    constexpr std::size_t kRoom = 64 << 10;
    // PNG puts one filter byte before each row, hence the 1. The cast makes the whole product a
    // size_t, so that it does not overflow an int. With four channels, 100x100 pixels give 40100,
    // and bytes count as padded above 105636.
    const std::size_t rows = (Image::kChannels * static_cast<std::size_t>(size.x) + 1) * size.y;
    return bytes > rows + kRoom;
}

TexturePtr Texture::FromBytes(std::string_view bytes, int largestSide) {
    std::optional<Image> image = Image::Decode(bytes, largestSide);
    return image ? std::make_shared<Texture>(SourceOf(std::move(*image), Page::kMipmapLevels, bytes))
                 : nullptr;
}

TexturePtr Texture::Find(std::string_view name) {
    // Baked pictures come first and share the sprite's texture; a loose file is decoded anew on
    // each call.
    if (const SpritePtr sprite = Sprite::Find(name)) {
        return sprite->GetTexture();
    }
    for (const char* ending : {".png", ".jpg"}) {
        if (const std::optional<std::string> bytes = Assets::Read(std::string(name) + ending)) {
            // The first file that exists decides: a PNG that cannot be decoded gives null, and the
            // JPG is not tried.
            return FromBytes(*bytes);
        }
    }
    return nullptr;
}

Image Texture::ToImage() const {
    Image page = _source.page->ToImage();
    // The size is compared as well, because a halved picture fills its page with fewer pixels than
    // it claims.
    if (FillsPage() && page.width == Width() && page.height == Height()) {
        return page;
    }
    Image image = Image::Filled(Width(), Height(), kWhite.WithAlpha(0));
    auto to = image.pixels.begin();
    // Image rows start at the top while points count from the lower left, so y runs down as the
    // output advances.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x, to += Image::kChannels) {
            // Half a pixel is added to sample at pixel centres. What lies outside the drawn part
            // keeps the clear fill.
            if (const Vec2 point = Vec2(x, y) + 0.5f; _source.drawn.Contains(point)) {
                const Vec2 texel = UvAt(point) * Vec2(page.width, page.height);
                // A coordinate at the very end of the page would fall one past the last row or
                // column. For a width of 3000 on a page of 750, x = 10 reads 10.5 / 3000 * 750 =
                // 2.625, so column 2.
                const std::size_t row = std::min(static_cast<int>(texel.y), page.height - 1);
                const std::size_t column = std::min(static_cast<int>(texel.x), page.width - 1);
                std::copy_n(&page.pixels[(row * page.width + column) * Image::kChannels], Image::kChannels,
                            to);
            }
        }
    }
    return image;
}

// Pixels that are replaced once tend to be replaced every frame: mipmaps would cost more than they give.
void Texture::Replace(Image image) { _source = SourceOf(std::move(image), 1); }

bool Texture::FillsPage() const { return _source.uv == kWholePage && IsUntrimmed(); }

bool Texture::IsUntrimmed() const {
    constexpr float kRounding = 0.01f;
    // Compares sizes with a tolerance of a hundredth of a pixel, so 63.995 of 64 still counts as
    // untrimmed.
    return Distance(_source.drawn.Size(), _source.size) < kRounding;
}

void FieldTraits<TexturePtr>::Load(TexturePtr& texture, const Json& json, SceneObject&) {
    texture = json.HasValue() ? Texture::Find(json.AsString()) : nullptr;
    // A template without a value means no texture, while a name that leads to none is an error.
    if (json.HasValue() && !texture) {
        throw ContentError("there is no picture " + json.AsString());
    }
}

}  // namespace kibu
