// The page that is open while only the offer bar shows, and the router between all the pages.
#pragma once

#include "sdk/offers/main_panel.h"
#include "sdk/offers/view_go.h"

namespace kibu {

class ViewGoMain final : public AViewGo, public IViewGoMain {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetLanguage() override { mc_mainPanel->SetLanguage(); }
    void SetPortrait() override { mc_mainPanel->SetPortrait(); }
    void SetLandscape() override { mc_mainPanel->SetLandscape(); }
    void CloseEarly() override;

    void Show() override;
    /// Slides the bar out first.
    void Hide(DL_OnDone onHide) override;
    void Hide() override;
    void HidePanel(DL_OnDone onDone) { mc_mainPanel->Hide(std::move(onDone)); }
    // These leave the full-screen blocker alone: the game goes on beside the bar.
    void SetActive_On() override;
    void SetActive_Off() override;
    bool IsFullScreen() const override { return false; }
    void OnClick(AButton& aButton) override;

    bool _isShowingPanel() const override { return mc_mainPanel->_isShowingPanel(); }
    void Set(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing) override;
    void SetPage(EButton eButton) override;

private:
    void OnUpdate() override;
    void OpenBar(DL_OnDone onDone);
    void OpenFullPage(Ref<IAViewGo> page);
    void OpenSpecialOffer();
    void OpenSettings();

    Ref<MainPanel> mc_mainPanel;

    DL_OnDone _onBeforeShowing;
    DL_OnDone _onAfterShowing;
    bool _isClosing = false;  // a press now would take the slide from the host, which waits for its end
};

}  // namespace kibu
