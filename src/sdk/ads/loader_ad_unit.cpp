/*
 * Fetches a creative's icon and then its screenshot, and reports to the wrapper when both are
 * there or as soon as one is missing. One download runs at a time, and Forget cuts it off along
 * with the pictures. The kinds built on this class change the steps by overriding its virtual
 * methods.
 */
#include "sdk/ads/loader_ad_unit.h"

#include "sdk/core/net_request.h"

namespace kibu {

LoaderAdUnit::LoaderAdUnit(IOnClientAdUnit& wrapper, std::string iconSize, std::string screenSize)
    : mi_onClientAdUnit(&wrapper), _iconSize(std::move(iconSize)), _screenSize(std::move(screenSize)) {}

std::string LoaderAdUnit::GetUrl(const std::string& urlImage, const std::string& size) {
    const std::size_t dot = urlImage.rfind('.');
    // With the size "96x96", "a/icon.png" becomes "a/icon_96x96.png".
    return dot == std::string::npos ? urlImage : urlImage.substr(0, dot) + "_" + size + urlImage.substr(dot);
}

void LoaderAdUnit::Load(EAdNetworkType::E /*network*/, const RuleCrossData& data, int /*ruleId*/) {
    // Without this, a late picture of the previous creative could land in the new one.
    Forget();
    m_ruleCrossData = data;
    if (data.m_urlIcon.empty()) {
        LoadWithoutIcon();
    } else {
        Download(data.m_urlIcon, _iconSize, {this, &LoaderAdUnit::OnLoadIcon});
    }
}

void LoaderAdUnit::Forget() {
    _download.reset();
    m_icon.reset();
    m_screen.reset();
}

void LoaderAdUnit::Download(const std::string& path, const std::string& size, Callback<Picture> onPicture) {
    _download = std::make_unique<Tracked>();
    INetRequest::_this->LoadTexture(_domenUrlImage() + (size.empty() ? path : GetUrl(path, size)),
                                    {_download.get(), std::move(onPicture)});
}

void LoaderAdUnit::OnLoadIcon(Picture texture) {
    m_icon = std::move(texture);
    if (!m_icon) {
        OnLoadedError(kNoIcon, "the icon did not arrive");
    } else if (m_ruleCrossData.m_urlScreen.empty()) {
        OnLoadedError(kNoScreen, "the ad has no screenshot");
    } else {
        Download(m_ruleCrossData.m_urlScreen, _screenSize, {this, &LoaderAdUnit::OnLoadScreen});
    }
}

void LoaderAdUnit::OnLoadScreen(Picture texture) {
    m_screen = std::move(texture);
    if (m_screen) {
        OnLoadedDone();
    } else {
        OnLoadedError(kNoScreen, "the screenshot did not arrive");
    }
}

void LoaderAdUnit::ShowIn(const Ref<IViewInterstitial>& view, int time) {
    // The view gets this loader as the source of its texts and pictures, so they have to stay
    // loaded during the show.
    view->Show(this, mi_onClientAdUnit, m_ruleCrossData.m_urlClick, time);
}

}  // namespace kibu
