// The house-ad loaders of the three kinds of ad.
#pragma once

#include <memory>
#include <string>

#include "sdk/ads/loader_ad_unit.h"

namespace kibu {

/// A creative without an icon becomes a banner of one wide picture.
class LoaderBanner final : public LoaderAdUnit {
public:
    explicit LoaderBanner(IOnClientAdUnit& wrapper) : LoaderAdUnit(wrapper, "96x96", "246x120") {}

    std::shared_ptr<Texture> GetScreenOnly() const override { return m_screenOnly; }
    /// Reports one show per load, however often the banner is shown.
    void Show(int time) override;
    void Hide() override;
    void SetPause(bool isPause) override;
    void Destroy() override;

private:
    void Forget() override;
    void LoadWithoutIcon() override;
    void OnLoadScreenOnly(Picture texture);
    void OnLoadedDone() override;

    bool m_isFirstShowAfterLoading = false;
    Picture m_screenOnly;
};

class LoaderInterstitial final : public LoaderAdUnit {
public:
    explicit LoaderInterstitial(IOnClientAdUnit& wrapper) : LoaderAdUnit(wrapper, "192x192", "804x452") {}

    void Show(int time) override { ShowIn(IViewInterstitial::_this, time); }
    void Destroy() override;
};

/// Its load is finished by a video, which house ads do not get yet: so it stays `_LOADING`.
class LoaderReward final : public LoaderAdUnit {
public:
    explicit LoaderReward(IOnClientAdUnit& wrapper) : LoaderAdUnit(wrapper, "", "804x452") {}

    std::string GetVideoClip() const override { return m_videoClip; }
    /// An empty address is a video that did not arrive.
    void OnLoadVideoClip(const std::string& clip);
    void Show(int time) override { ShowIn(IViewReward::_this, time); }
    void Destroy() override;

private:
    void Forget() override;
    void OnLoadedDone() override {}

    std::string m_videoClip;
};

}  // namespace kibu
