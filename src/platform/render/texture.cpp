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

Texture::Source SourceOf(Image image, int levels, std::string_view encoded = {}) {
    if (image.pixels.empty()) {
        image = Image::Filled(1, 1, kWhite.WithAlpha(0));
    }
    bool isOpaque = true;
    for (std::size_t alpha = 3; isOpaque && alpha < image.pixels.size(); alpha += Image::kChannels) {
        isOpaque = image.pixels[alpha] == 255;
    }
    const Vec2 size(image.width, image.height);
    auto page = encoded.empty() ? std::make_shared<Page>(std::move(image), levels)
                                : std::make_shared<Page>(image, levels, std::string(encoded));
    return {std::move(page), size, Rect::Between({}, size), kWholePage, isOpaque};
}

}  // namespace

TexturePtr Texture::FromImage(Image image) {
    return std::make_shared<Texture>(SourceOf(std::move(image), Page::kMipmapLevels));
}

TexturePtr Texture::FromBytes(std::string_view bytes) { return FromBytes(bytes, Image::kLargestSide); }

TexturePtr Texture::FromOutside(std::string_view bytes) {
    const int largest = std::min(kLargestOutsideSide, Gpu::LargestSide());
    if (const std::optional<glm::ivec2> size = Image::SizeOf(bytes);
        size && std::max(size->x, size->y) > largest) {
        Log::Error(fmt::format("a picture of {}x{} pixels is refused: more than {} a side", size->x, size->y,
                              largest));
        return nullptr;
    }
    return FromBytes(bytes, largest);
}

TexturePtr Texture::FromBytes(std::string_view bytes, int largestSide) {
    std::optional<Image> image = Image::Decode(bytes, largestSide);
    return image ? std::make_shared<Texture>(SourceOf(std::move(*image), Page::kMipmapLevels, bytes))
                 : nullptr;
}

TexturePtr Texture::Find(std::string_view name) {
    if (const SpritePtr sprite = Sprite::Find(name)) {
        return sprite->GetTexture();
    }
    for (const char* ending : {".png", ".jpg"}) {
        if (const std::optional<std::string> bytes = Assets::Read(std::string(name) + ending)) {
            return FromBytes(*bytes);
        }
    }
    return nullptr;
}

Image Texture::ToImage() const {
    Image page = _source.page->ToImage();
    if (FillsPage() && page.width == Width() && page.height == Height()) {
        return page;
    }
    Image image = Image::Filled(Width(), Height(), kWhite.WithAlpha(0));
    auto to = image.pixels.begin();
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x, to += Image::kChannels) {
            if (const Vec2 point = Vec2(x, y) + 0.5f; _source.drawn.Contains(point)) {
                const Vec2 texel = UvAt(point) * Vec2(page.width, page.height);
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
    return Distance(_source.drawn.Size(), _source.size) < kRounding;
}

void FieldTraits<TexturePtr>::Load(TexturePtr& texture, const Json& json, SceneObject&) {
    texture = json.HasValue() ? Texture::Find(json.AsString()) : nullptr;
    if (json.HasValue() && !texture) {
        throw ContentError("there is no picture " + json.AsString());
    }
}

}  // namespace kibu
