// The cache of downloaded pictures, and the packed pictures that are shown while one is missing.
#pragma once

#include <string>
#include <string_view>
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

    /// The stored picture, inside this call, or else the downloaded one. Calls back exactly once.
    virtual Pending<TexturePtr> LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) = 0;
    /// Downloads the picture and stores it.
    virtual Pending<TexturePtr> LoadWWW(const std::string& fileNameExist) = 0;
    virtual TexturePtr LoadLocal(const std::string& fileNameExist) = 0;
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
    /// Keeps the bytes of a PNG or JPG picture as they are, for good: only a file that cannot be decoded is
    /// replaced. It touches nothing of the engine, so it may run in the background.
    static void Save(std::string_view picture, const std::string& fileNameExist,
                     const std::string& dataFolder);

    Pending<TexturePtr> LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) override;
    Pending<TexturePtr> LoadWWW(const std::string& fileNameExist) override;
    TexturePtr LoadLocal(const std::string& fileNameExist) override;

private:
    static inline EngineStatic<std::vector<dbTextureResource>> mmr_dbTextureResource;
};

}  // namespace kibu
