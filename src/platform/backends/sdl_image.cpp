// The PNG and JPG halves of `Image`.
#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/backends/sdl_surface.h"
#include "platform/backends/sdl_threads.h"
#include "platform/render/image.h"

namespace kibu {
namespace {

constexpr int kJpgQuality = 90;

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// SDL_image starts its codecs on first use, which two decoding threads must not do at once.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

/// Pictures are decoded and encoded on the main thread and on the background worker. SDL shares state
/// between its surfaces across threads, so its picture work is done by one thread at a time.
std::mutex& PictureWork() {
    static std::mutex work;
    return work;
}

template <class Save>
std::string Encode(const Image& image, Save save) {
    StartCodecs();
    const std::scoped_lock lock(PictureWork());
    std::string bytes;
    SDL_RWops appender{};
    appender.hidden.unknown.data1 = &bytes;
    appender.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    appender.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The surface only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 0,
        image.width * static_cast<int>(Image::kChannels), SDL_PIXELFORMAT_RGBA32));
    if (image.pixels.empty() || !surface || save(surface.get(), &appender) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes, int largestSide) {
    // A small file can claim a picture of gigabytes: its size is looked at before anything is decoded.
    const std::optional<glm::ivec2> size = SizeOf(bytes);
    if (!size || size->x <= 0 || size->y <= 0 || std::max(size->x, size->y) > largestSide) {
        return std::nullopt;
    }
    StartCodecs();
    const std::scoped_lock lock(PictureWork());
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || (IMG_isPNG(stream.get()) == 0 && IMG_isJPG(stream.get()) == 0)) {
        return std::nullopt;
    }
    const Surface decoded(IMG_Load_RW(stream.get(), 0));
    if (!decoded || decoded->w != size->x || decoded->h != size->y) {
        return std::nullopt;
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::nullopt;
    }
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return Image{rgba->w, rgba->h, {pixels, pixels + kChannels * rgba->w * rgba->h}};
}

void ForgetThreadState() { SDL_TLSCleanup(); }

std::string Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string Image::EncodeJpg() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) {
        return IMG_SaveJPG_RW(surface, to, 0, kJpgQuality);
    });
}

}  // namespace kibu
