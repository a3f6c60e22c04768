// The host of the settings: behind the parental gate it shows one page at a time, under a row of tabs and the
// button that leads back to the game.
#pragma once

#include <vector>

#include "sdk/api/settings.h"
#include "sdk/ui/settings/page.h"
#include "sdk/ui/settings_resources.h"

namespace kibu {

class Settings final : public Component,
                       public IHostedView,
                       public ISettings,
                       public IOnClick,
                       public ISettingsResources,
                       public ICategory {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "viewSettings"; }

    void Set(DL_OnDone onSettingUpdate) override { _onSettingUpdate = std::move(onSettingUpdate); }
    void SetPause(bool isPause) override { Object().SetActive(!isPause); }
    bool IsOpen() const override { return _isOpen; }
    void Show(bool isLoginView, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onCancel,
              DL_OnDone onFinish) override;

    void Init() override;
    void SetLanguage() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;
    void OnClick(AButton& aButton) override;

    TexturePtr _textureSwitchBg() const override { return mr_textureSwitchBg; }
    TexturePtr _textureSwitchPoint() const override { return mr_textureSwitchPoint; }
    TexturePtr _textureIconMusic() const override { return mr_textureIconMusic; }
    TexturePtr _textureIconSound() const override { return mr_textureIconSound; }
    TexturePtr _textureClosed_full() const override { return mr_textureClosed_full; }

private:
    void ForEachPage(void (IHostedView::*step)());
    void SetViewSettingActive(IAViewSetting& page);
    void ShowPattern();
    void Hide();
    void HideWithBackgrounds();
    void LayOut();
    void PlaceTexts();

    Ref<SceneObject> mh_transLeft;   // carries the tabs
    Ref<SceneObject> mh_transRight;  // carries the play button
    Ref<SpriteRenderer> mc_spRenTopFon;
    Ref<AButton> mh_butPlay;
    Ref<AViewSetting> mc_viewSettingMain;
    Ref<AViewSetting> mc_viewSettingLegal;
    Ref<AViewSetting> mc_viewSettingSupport;
    Ref<AViewSetting> mc_viewSettingAccount;
    std::vector<Ref<ButtonTextLine>> ml_buttonSubViewType;  // the tabs, in the order of the pages above
    TexturePtr mr_textureSwitchBg;
    TexturePtr mr_textureSwitchPoint;
    TexturePtr mr_textureIconMusic;
    TexturePtr mr_textureIconSound;
    TexturePtr mr_textureClosed_full;

    Ref<IAViewSetting> mi_viewSettingActive;
    bool _hasPattern = false;  // it is shared with other screens
    bool _isOpen = false;
    DL_OnDone _onSettingUpdate;
    DL_OnDone _onAfterShowing;
    DL_OnDone _onFinish;
};

}  // namespace kibu
