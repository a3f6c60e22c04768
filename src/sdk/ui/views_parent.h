// The host of the kit's screens. It calls them in fixed orders, owns the backgrounds that they share, and
// pauses the banner or the offer bar while one of them is open.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "sdk/api/views.h"
#include "sdk/ui/hosted_view.h"
#include "sdk/ui/updater.h"

namespace kibu {

class ViewsParent final : public Component, public IViewsParent {
public:
    void Describe(Fields& f) override;

    void Init();
    void SetLanguage();
    void SetPortrait() { LayOut(&IHostedView::SetPortrait); }
    void SetLandscape() { LayOut(&IHostedView::SetLandscape); }
    /// Leaves the banner, which the facade hides.
    void CloseEarly();

    void SetBackgroundShow(Color color) override { ShowBackground(color.WithAlpha(1)); }
    void SetBackgroundShowBlackAlpha(float alpha) override { ShowBackground(kBlack.WithAlpha(alpha)); }
    void SetBackgroundHide() override;

    bool IsPauseScenario(Ref<IPauseScenario> scenario) const override;
    void SetViewSmall(Ref<IPauseScenario> scenario) override { mi_pauseScenario = scenario; }
    void OnViewShowedExceptSmall() override { SetExceptSmall(true); }
    void OnViewHiddenExceptSmall() override { SetExceptSmall(false); }
    bool IsViewShowedExceptSmall() const override { return m_isExceptSmall; }

    void SetBgPatternShow(Ref<SceneObject> parent, Vec3 position, Vec2 size, Color color) override;
    void BgPatternMove() override;
    void SetBgPatternHide() override;

private:
    void LayOut(void (IHostedView::*layOut)());
    void ShowBackground(Color color);
    void SetExceptSmall(bool isOpen);

    Ref<SpriteRenderer> mh_spRenBackground;
    Ref<SpriteRenderer> mh_spRenBgPattern;
    Ref<Updater> mc_updater;
    Ref<IHostedView> mc_videoMotor;
    Ref<IHostedView> mc_viewParentControl;
    Ref<IHostedView> mc_viewWaiting;
    Ref<IHostedView> mc_ViewBanner;
    Ref<IHostedView> mc_viewInterLoadig;
    Ref<IHostedView> mc_viewInterstitial;
    Ref<IHostedView> mc_viewReward;
    Ref<IHostedView> mc_gameOffers;
    Ref<IHostedView> mc_viewRateApp;
    Ref<IHostedView> mc_viewAppQuitTry;
    Ref<IHostedView> mc_viewWentWrong;
    Ref<IHostedView> mc_viewLanguages;
    Ref<IHostedView> mc_viewLegal;
    Ref<IHostedView> mc_settings;

    bool m_isExceptSmall = false;  // a full-screen view is open; a flag, not a count
    Ref<IPauseScenario> mi_pauseScenario;
};

}  // namespace kibu
