#include "sdk/ui/db_texture.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"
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

TexturePtr ReadStored(const std::string& path, const std::string& name) {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    TexturePtr texture = Texture::FromOutside(*bytes);
    if (!texture) {
        Log::Error("SSCC: dbTexture: LoadLocal: Error = " + name + " is not a picture");
    }
    return texture;
}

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
        Download(fileNameExist, finish);
    }
    return result;
}

Pending<TexturePtr> dbTexture::LoadWWW(const std::string& fileNameExist) {
    const Pending<TexturePtr> result;
    Download(fileNameExist, result.Answer());
    return result;
}

TexturePtr dbTexture::LoadLocal(const std::string& fileNameExist) {
    const std::string name = GetNameConvert(fileNameExist);
    return IsCacheName(name) ? ReadStored(GetTexurePath(name), name) : nullptr;
}

void dbTexture::Save(std::string_view picture, const std::string& fileNameExist,
                     const std::string& dataFolder) {
    const std::string name = GetNameConvert(fileNameExist);
    if (name.find('.') == std::string::npos) {
        LogSaveError(name + " has no ending");
    }
    const std::string path = GetTexurePath(name, dataFolder);
    if (!IsCacheName(name) || ReadStored(path, name)) {
        return;
    }
    if (picture.empty() || !Files::Write(path, picture)) {
        LogSaveError(name + " cannot be stored");
    }
}

}  // namespace kibu
