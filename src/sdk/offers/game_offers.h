// The host of the cross-promotion pages: it knows which of them is showing, and lends them their pictures.
#pragma once

#include "sdk/offers/view_go.h"

namespace kibu {

/// All but the tags' backdrop are white, to be tinted. Sizes are in pixels.
class IGameOffers_Resources {
public:
    virtual ~IGameOffers_Resources() = default;

    virtual TexturePtr _iconSetting() const = 0;
    virtual TexturePtr _iconCategory() const = 0;
    virtual TexturePtr _iconMyGames() const = 0;
    virtual TexturePtr _categoryFon() const = 0;
    virtual TexturePtr _closedIcon() const = 0;         // 36 by 36, to lie on `_circle_68`
    virtual TexturePtr _butInstallMyGames() const = 0;  // 40 by 40, likewise
};

class GameOffers final : public Component,
                         public IHostedView,
                         public IGameOffers,
                         public IGameOffers_Resources {
public:
    static inline Ref<IGameOffers_Resources> _thisResources;

    void Describe(Fields& f) override;

    void Init() override;
    void CloseEarly() override;
    void SetLanguage() override;
    void SetPortrait() override { LayOut(&IHostedView::SetPortrait); }
    void SetLandscape() override { LayOut(&IHostedView::SetLandscape); }

    void OnSetViewActive(Ref<IAViewGo> page, bool isBgFull, Color color, DL_OnDone onDone) override;
    void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) override;
    void Hide(DL_OnDone onClosed) override;
    void SetPause(bool isPause) override;
    std::string _category() const override { return "viewGameAll"; }

    TexturePtr _iconSetting() const override { return mr_setting; }
    TexturePtr _iconCategory() const override { return mr_category; }
    TexturePtr _iconMyGames() const override { return mr_myGames; }
    TexturePtr _categoryFon() const override { return mr_categoryFon; }
    TexturePtr _closedIcon() const override { return mr_closedIcon; }
    TexturePtr _butInstallMyGames() const override { return mr_butInstallMyGames; }

    /// The scene is one of the kit's own demonstrations.
    static bool IsDemoScene();

private:
    void LayOut(void (IHostedView::*layOut)());
    void OnHidden(const DL_OnDone& onClosed);
    /// Switches the camera through which a demonstration draws its buttons.
    static void SetStatusCameraViduZev(bool isActive);

    Ref<AButton> mh_butBgFull;
    Ref<AViewGo> mc_pageMain;
    Ref<AViewGo> mc_viewGoCategory;
    Ref<AViewGo> mc_viewGoMyGames;
    Ref<AViewGo> mc_viewGoSpecialOffer;
    TexturePtr mr_setting;
    TexturePtr mr_category;
    TexturePtr mr_myGames;
    TexturePtr mr_categoryFon;
    TexturePtr mr_closedIcon;
    TexturePtr mr_butInstallMyGames;

    Ref<IAViewGo> mi_viewActive;  // the last one shown, also once it is hidden
    bool _isPageHidden = false;
};

}  // namespace kibu
