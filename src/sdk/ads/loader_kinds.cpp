/*
 * Adds to the common loader what differs by kind: a banner's single wide picture, a reward's video
 * and the view that shows the ad. Destroy first drops the loaded content and then clears the view.
 */
#include "sdk/ads/loader_kinds.h"

namespace kibu {
namespace {

constexpr const char* kScreenOnlySize = "640x100";

}  // namespace

void LoaderBanner::LoadWithoutIcon() {
    if (m_ruleCrossData.m_urlScreen.empty()) {
        OnLoadedError(kNoPicturePath, "the banner has no pictures");
    } else {
        Download(m_ruleCrossData.m_urlScreen, kScreenOnlySize, {this, &LoaderBanner::OnLoadScreenOnly});
    }
}

void LoaderBanner::OnLoadScreenOnly(Picture texture) {
    m_screenOnly = std::move(texture);
    if (m_screenOnly) {
        OnLoadedDone();
    } else {
        OnLoadedError(kNoContent, "the banner's picture did not arrive");
    }
}

void LoaderBanner::OnLoadedDone() {
    // Set before the report, because the wrapper's callback may lead straight to Show.
    m_isFirstShowAfterLoading = true;
    LoaderAdUnit::OnLoadedDone();
}

void LoaderBanner::Show(int /*time*/) {
    IViewBanner::_this->Show(this, mi_onClientAdUnit, m_ruleCrossData.m_urlClick);
    // The flag is cleared before OnShowing runs, so a Show from inside that callback is not
    // reported twice.
    if (std::exchange(m_isFirstShowAfterLoading, false)) {
        mi_onClientAdUnit->OnShowing();
    }
}

void LoaderBanner::Hide() { IViewBanner::_this->Hide(); }

void LoaderBanner::SetPause(bool isPause) { IViewBanner::_this->SetPause(isPause); }

void LoaderBanner::Forget() {
    LoaderAdUnit::Forget();
    m_screenOnly.reset();
}

void LoaderBanner::Destroy() {
    // Calls the virtual Forget, so the wide picture goes as well.
    LoaderAdUnit::Destroy();
    IViewBanner::_this->Destroy();
}

void LoaderInterstitial::Destroy() {
    LoaderAdUnit::Destroy();
    IViewInterstitial::_this->Destroy();
}

void LoaderReward::OnLoadVideoClip(const std::string& clip) {
    m_videoClip = clip;
    if (clip.empty()) {
        OnLoadedError(kNoContent, "the video did not arrive");
    } else {
        // Calls the base version by name, since the override here does nothing: the pictures alone
        // must not report the ad as loaded.
        LoaderAdUnit::OnLoadedDone();
    }
}

void LoaderReward::Forget() {
    LoaderAdUnit::Forget();
    m_videoClip.clear();
}

void LoaderReward::Destroy() {
    LoaderAdUnit::Destroy();
    IViewReward::_this->Destroy();
}

}  // namespace kibu
