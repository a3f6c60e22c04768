// The cache of downloaded pictures, and the packed pictures that are shown while one is missing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/texture.h"
#include "sdk/core/net_request.h"

namespace kibu {

/// `fileNameExist` is a server path as the configuration gives it. A missing picture is null. Downloads start
/// with the call; a routine may await the result's `Arrival`.
class IdbTexture {
public:
    static inline Ref<IdbTexture> _this;
    virtual ~IdbTexture() = default;

    /// The stored picture, inside this call when `LoadLocal` gives it, else read in the background; or else
    /// the downloaded one. Calls back exactly once.
    virtual Pending<TexturePtr> LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) = 0;
    /// The stored picture, read in the background, or else the downloaded one, which it stores. Never
    /// answers inside the call.
    virtual Pending<TexturePtr> LoadWWW(const std::string& fileNameExist) = 0;
    /// The stored picture, inside this call, when that costs the frame little: one this run has in memory
    /// already, or a small file while the frame's share of reading lasts. Otherwise null, though it may be
    /// stored: `LoadWWW` then reads it without holding a frame up.
    virtual TexturePtr LoadLocal(const std::string& fileNameExist) = 0;
    /// Whether a file is stored for it, by the file alone, which costs little: `LoadWWW` then reads it rather
    /// than download it, unless it does not decode.
    virtual bool IsStored(const std::string& fileNameExist) = 0;
};

class dbFiles {
public:
    static std::string GetTexurePath(const std::string& fileNameExist);
    /// For the background, where the engine's options are not to be read.
    static std::string GetTexurePath(const std::string& fileNameExist, const std::string& dataFolder);
    /// A server path as a file name: "games/12/screen.png" gives "games$12$screen.png".
    static std::string GetNameConvert(std::string fileNameExist);
};

class dbTexture final : public Tracked, public dbFiles, public IdbTexture {
public:
    /// One game's packed pictures, named by their size in pixels.
    class dbTextureResource {
    public:
        dbTextureResource& Set(int appId, TexturePtr square, TexturePtr vertical, TexturePtr horizontal);

        int _appId() const { return m_appId; }
        const TexturePtr& _240_256() const { return mr_240_256; }
        const TexturePtr& _288_512() const { return mr_288_512; }
        const TexturePtr& _888_500() const { return mr_888_500; }

    private:
        int m_appId = 0;
        TexturePtr mr_240_256;
        TexturePtr mr_288_512;
        TexturePtr mr_888_500;
    };

    /// Makes the run's one cache; later calls do nothing.
    static void Init();
    /// Row 0 stands in for any game; rows 1 to 6 are games of the catalogue.
    static const std::vector<dbTextureResource>& _dbTextureResource() { return *mmr_dbTextureResource; }
    /// Keeps the bytes of a PNG or JPG picture as they are, for good: only a missing or empty file is
    /// written, since one that cannot be decoded is set aside when it is read. It touches nothing of the
    /// engine, so it may run in the background.
    static void Save(std::string_view picture, const std::string& fileNameExist,
                     const std::string& dataFolder);

    Pending<TexturePtr> LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) override;
    Pending<TexturePtr> LoadWWW(const std::string& fileNameExist) override;
    TexturePtr LoadLocal(const std::string& fileNameExist) override;
    bool IsStored(const std::string& fileNameExist) override;

private:
    /// Reads the stored picture in the background, or else downloads it; answers on the main thread.
    void ReadOrDownload(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture);
    /// Whether a file of `bytes` whose picture has `pixels` still fits this frame's share; takes it if so.
    bool TakeShare(std::uintmax_t bytes, std::int64_t pixels);
    void Remember(const std::string& name, const TexturePtr& texture);

    static inline EngineStatic<std::vector<dbTextureResource>> mmr_dbTextureResource;
    /// By file name: what is still shown needs no second decoding.
    std::unordered_map<std::string, std::weak_ptr<Texture>> _inMemory;
    std::int64_t _shareFrame = -1;
    std::uintmax_t _bytesLeft = 0;
    std::int64_t _pixelsLeft = 0;
};

}  // namespace kibu
