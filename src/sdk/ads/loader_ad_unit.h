// The ad unit of a house ad: it downloads the creative's pictures and hands itself to the view of its kind.
#pragma once

#include <memory>
#include <string>

#include "sdk/ads/domains.h"
#include "sdk/ads/rules.h"
#include "sdk/api/house_ads.h"
#include "sdk/core/plugin/client_ad_unit.h"

namespace kibu {

class LoaderAdUnit : public Tracked, public IOnLoaderAdUnit, public IClientAdUnit, public ContentDomains {
public:
    // The codes of a failed load.
    static constexpr int kNoPicturePath = 100;
    static constexpr int kNoContent = 103;  // a picture-only banner's picture, or a video
    static constexpr int kNoIcon = 111;
    static constexpr int kNoScreen = 112;

    /// The path with "_" and the size before its last dot; as it is when it has none.
    static std::string GetUrl(const std::string& urlImage, const std::string& size);

    std::string GetTitle() const override { return m_ruleCrossData.m_title; }
    std::string GetDescription() const override { return m_ruleCrossData.m_description; }
    std::shared_ptr<Texture> GetIcon() const override { return m_icon; }
    std::shared_ptr<Texture> GetScreen() const override { return m_screen; }
    std::shared_ptr<Texture> GetScreenOnly() const override { return nullptr; }
    std::string GetVideoClip() const override { return {}; }

    void SetGravity(EGravity /*gravity*/) override {}
    void Load(const std::string& /*adUnitId*/) override {}
    void Load(EAdNetworkType::E network, const RuleCrossData& data, int ruleId) override;
    void Hide() override {}
    void SetPause(bool /*isPause*/) override {}
    void Destroy() override { Forget(); }

protected:
    using Picture = std::shared_ptr<Texture>;

    /// The sizes are as the image server names them: "96x96". An empty one asks for the path as it is.
    LoaderAdUnit(IOnClientAdUnit& wrapper, std::string iconSize, std::string screenSize);

    /// Drops what was loaded, and the download that is under way.
    virtual void Forget();
    /// Loads a creative that has no icon.
    virtual void LoadWithoutIcon() { OnLoadedError(kNoPicturePath, "the ad has no icon"); }
    virtual void OnLoadedDone() { mi_onClientAdUnit->OnLoaded(); }
    void OnLoadedError(int code, const std::string& message) {
        mi_onClientAdUnit->OnFailedToLoad(code, message);
    }
    void Download(const std::string& path, const std::string& size, Callback<Picture> onPicture);
    void ShowIn(const Ref<IViewInterstitial>& view, int time);

    RuleCrossData m_ruleCrossData;
    Ref<IOnClientAdUnit> mi_onClientAdUnit;

private:
    void OnLoadIcon(Picture texture);
    void OnLoadScreen(Picture texture);

    std::string _iconSize;
    std::string _screenSize;
    Picture m_icon;
    Picture m_screen;
    /// Owns the callback of the download under way.
    std::unique_ptr<Tracked> _download;
};

}  // namespace kibu
