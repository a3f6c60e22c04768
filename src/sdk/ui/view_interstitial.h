// The full-screen views of the maker's own ads: the interstitial, and the reward view, which draws nothing.
#pragma once

#include <vector>

#include "sdk/ui/view_ad_units.h"

namespace kibu {

class ViewInterstitial final : public ViewAdUnits, public IViewInterstitial {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;

    /// An ad that lacks a picture closes at once.
    void Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit, const std::string& urlClick,
              int timeShow) override;

private:
    struct Look;
    using ViewAdUnits::Show;

    static constexpr AdUnitSize m_interSize{192, 804, 452};

    bool SetSprites() override;
    void OnClosing() override;
    void StepBack() override;

    void Open(int timeShow);
    Routine CountDown(int seconds);
    void TimerStatus(bool isActive);

    void LayOut(const Look& look);
    void LayOutCloseButton(const Look& look);
    void LayOutPictures(const Look& look);
    void LayOutTexts(const Look& look);

    Ref<SceneObject> mh_objLeft;
    Ref<AButton> mh_butQuit;
    Ref<SpriteRenderer> mh_butQuitIcon;
    Ref<BoxCollider> mh_closeGuard;  // keeps a tap on the countdown from the screenshot beneath
    Ref<SpriteRenderer> mh_spRenViduZev;
    Ref<SpriteRenderer> mh_spRenScreen;
    Ref<SpriteRenderer> mh_spRenIcon;
    Ref<SceneObject> mh_objCenter;
    Ref<TextMesh> mh_textTitle;
    std::vector<Ref<SpriteRenderer>> mmh_spRenStars;
    Ref<TextMesh> mh_textDesc;
    Ref<SpriteRenderer> mh_spRenFonBotton;
    Ref<SpriteRenderer> mh_spRenButtonInstallPortrait;
    Ref<TextMesh> mh_textButtonInstallPortrait;
    Ref<SpriteRenderer> mh_spRenButtonInstallLandscape;
    TexturePtr mr_textureClosed_bg;
    TexturePtr mr_textureClosed_icon;

    // Pixels per unit.
    float m_iconHeightUnit = 1;
    float m_screenHeightUnit = 1;

    bool _isOpen = false;  // from `Show` on, which is before it is drawn
    RoutineHandle _countdown;
    DL_OnDone _textReSizeTitle;
    DL_OnDone _textReSizeDesc;
};

/// It has nothing to show, so its ad ends at once, unrewarded.
class ViewReward final : public ViewAdUnits, public IViewReward {
public:
    void Init() override;
    void SetPortrait() override {}
    void SetLandscape() override {}
    void CloseEarly() override {}

    void Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit, const std::string& urlClick,
              int timeShow) override;

private:
    using ViewAdUnits::Show;
    bool SetSprites() override { return false; }
};

}  // namespace kibu
