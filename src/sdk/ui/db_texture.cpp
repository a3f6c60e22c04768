#include "sdk/ui/db_texture.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"
#include "platform/scene/background.h"
#include "platform/scene/clock.h"
#include "platform/storage/files.h"
#include "sdk/ads/domains.h"

namespace kibu {
namespace {

constexpr int kFallbackAppIds[] = {0, 101, 102, 103, 104, 105, 106};
/// Within what file systems allow a name.
constexpr std::size_t kLongestName = 250;

TexturePtr Fallback(const std::string& size, int appId) {
    return Texture::Find("Kibu/Views/GamesOffer/defaultGame/" + size + "/" + std::to_string(appId));
}

/// What follows the first dot, up to the next, in lower case.
std::string KindOf(const std::string& name) {
    const std::size_t dot = name.find('.');
    std::string kind =
        dot == std::string::npos ? "" : name.substr(dot + 1, name.find('.', dot + 1) - dot - 1);
    std::ranges::transform(kind, kind.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return kind;
}

/// Names come from a server, and the cache shares its folder with the app's own files. None of those is of a
/// picture's kind.
bool IsCacheName(const std::string& name) {
    const std::string kind = KindOf(name);
    return (kind == "png" || kind == "jpg") && name.size() <= kLongestName &&
           name.find('\0') == std::string::npos;
}

/// What `LoadLocal` may read and decode in one frame, over all its calls. A tile's picture of the largest
/// kind the catalogue shows, 888 × 500 pixels, takes some 8 ms, and two fit; thirty stored pictures near the
/// largest that is taken would hold the frame for seconds.
constexpr std::uintmax_t kBytesAtOnce = 1 << 20;
constexpr std::int64_t kPixelsAtOnce = 1 << 20;

/// Also in the background. A stored file that is no picture is set aside, so that the next download takes its
/// place.
TexturePtr Decode(const std::string& bytes, const std::string& path, const std::string& name) {
    TexturePtr texture = Texture::FromOutside(bytes);
    if (!texture) {
        Log::Error("SSCC: dbTexture: LoadLocal: Error = " + name + " is not a picture");
        Files::SetAside(path, "the bytes of " + name);
    }
    return texture;
}

TexturePtr ReadStored(const std::string& path, const std::string& name) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes && !bytes->empty() ? Decode(*bytes, path, name) : nullptr;
}

bool IsFileStored(const std::string& path) { return Files::SizeOf(path).value_or(0) > 0; }

void LogSaveError(const std::string& message) { Log::Error("SSCC: dbTexture: Saved: Error = " + message); }

/// The download belongs to nobody, so that the picture is stored also when whoever asked for it is gone. It
/// is stored as it came (or encoded again, if what came is mostly padding), in the background before it is
/// handed on: the picture the game keeps of a large one is smaller, and writing a file would hold a frame up.
void Download(const std::string& path, const Dl_OnLoadTexture& onLoadTexture) {
    const std::string address = ContentDomains::_domenUrlImage() + path;
    INetRequest::_this->LoadTexture(
        address,
        [=](const TexturePtr& texture) {
            if (!texture) {
                Log::Error("SSCC: dbTexture: Error: = " + address);
            }
            onLoadTexture(texture);
        },
        [path, folder = Files::DataFolder()](std::string_view bytes) {
            dbTexture::Save(bytes, path, folder);
        });
}

}  // namespace

std::string dbFiles::GetTexurePath(const std::string& fileNameExist) {
    return Files::InDataFolder(fileNameExist);
}

std::string dbFiles::GetTexurePath(const std::string& fileNameExist, const std::string& dataFolder) {
    return dataFolder + "/" + fileNameExist;
}

std::string dbFiles::GetNameConvert(std::string fileNameExist) {
    std::ranges::replace(fileNameExist, '/', '$');
    return fileNameExist;
}

dbTexture::dbTextureResource& dbTexture::dbTextureResource::Set(int appId, TexturePtr square,
                                                                TexturePtr vertical, TexturePtr horizontal) {
    m_appId = appId;
    mr_240_256 = std::move(square);
    mr_288_512 = std::move(vertical);
    mr_888_500 = std::move(horizontal);
    return *this;
}

void dbTexture::Init() {
    if (_this) {
        return;
    }
    _this = &Service<dbTexture>();
    for (const int appId : kFallbackAppIds) {
        mmr_dbTextureResource->emplace_back().Set(appId, Fallback("240_256", appId),
                                                  Fallback("288_512", appId), Fallback("888_500", appId));
    }
}

Pending<TexturePtr> dbTexture::LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) {
    const Pending<TexturePtr> result;
    const auto finish = [answer = result.Answer(), onLoadTexture](const TexturePtr& texture) {
        answer(texture);
        onLoadTexture(texture);
    };
    if (const TexturePtr stored = LoadLocal(fileNameExist)) {
        finish(stored);
    } else {
        ReadOrDownload(fileNameExist, finish);
    }
    return result;
}

Pending<TexturePtr> dbTexture::LoadWWW(const std::string& fileNameExist) {
    const Pending<TexturePtr> result;
    ReadOrDownload(fileNameExist, result.Answer());
    return result;
}

TexturePtr dbTexture::LoadLocal(const std::string& fileNameExist) {
    const std::string name = GetNameConvert(fileNameExist);
    if (!IsCacheName(name)) {
        return nullptr;
    }
    if (const auto known = _inMemory.find(name); known != _inMemory.end()) {
        if (TexturePtr texture = known->second.lock()) {
            return texture;
        }
    }
    // Only what fits the frame's share is read here; the header tells what decoding the rest would cost.
    const std::string path = GetTexurePath(name);
    const std::uintmax_t size = Files::SizeOf(path).value_or(0);
    if (size == 0 || !TakeShare(size, 0)) {
        return nullptr;
    }
    const std::optional<std::string> bytes = Files::Read(path);
    const std::optional<glm::ivec2> pixels = bytes ? Image::SizeOf(*bytes) : std::nullopt;
    if (!pixels || !TakeShare(0, std::int64_t{pixels->x} * pixels->y)) {
        return nullptr;  // what is no picture by its header is left to the background, which sets it aside
    }
    TexturePtr texture = Decode(*bytes, path, name);
    Remember(name, texture);
    return texture;
}

bool dbTexture::IsStored(const std::string& fileNameExist) {
    const std::string name = GetNameConvert(fileNameExist);
    return IsCacheName(name) && IsFileStored(GetTexurePath(name));
}

void dbTexture::ReadOrDownload(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) {
    const std::string name = GetNameConvert(fileNameExist);
    const Dl_OnLoadTexture remembered(this, [this, name, onLoadTexture](const TexturePtr& texture) {
        Remember(name, texture);
        onLoadTexture(texture);
    });
    const std::string path = GetTexurePath(name);
    if (!IsCacheName(name) || !IsFileStored(path)) {
        Download(fileNameExist, remembered);
        return;
    }
    Background::Run<TexturePtr>([path, name] { return ReadStored(path, name); },
                                {this, [fileNameExist, remembered](const TexturePtr& texture) {
                                     if (texture) {
                                         remembered(texture);
                                     } else {
                                         Download(fileNameExist, remembered);
                                     }
                                 }});
}

bool dbTexture::TakeShare(std::uintmax_t bytes, std::int64_t pixels) {
    if (_shareFrame != Time::Frame()) {
        _shareFrame = Time::Frame();
        _bytesLeft = kBytesAtOnce;
        _pixelsLeft = kPixelsAtOnce;
    }
    if (bytes > _bytesLeft || pixels > _pixelsLeft) {
        return false;
    }
    _bytesLeft -= bytes;
    _pixelsLeft -= pixels;
    return true;
}

void dbTexture::Remember(const std::string& name, const TexturePtr& texture) {
    if (texture && IsCacheName(name)) {
        _inMemory[name] = texture;
    }
}

void dbTexture::Save(std::string_view picture, const std::string& fileNameExist,
                     const std::string& dataFolder) {
    const std::string name = GetNameConvert(fileNameExist);
    if (name.find('.') == std::string::npos) {
        LogSaveError(name + " has no ending");
    }
    const std::string path = GetTexurePath(name, dataFolder);
    if (!IsCacheName(name) || IsFileStored(path)) {
        return;
    }
    if (picture.empty() || !Files::Write(path, picture)) {
        LogSaveError(name + " cannot be stored");
    }
}

}  // namespace kibu
