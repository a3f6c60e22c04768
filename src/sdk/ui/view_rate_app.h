// The dialog that asks whether the game is liked, and leads to its page in the store.
#pragma once

#include <vector>

#include "platform/device/device.h"
#include "sdk/api/dialogs.h"
#include "sdk/ui/sliding_dialog.h"

namespace kibu {

class ViewRateApp final : public ASlidingDialog, public IViewRateApp {
public:
    void Describe(Fields& f) override;
    void CheckFields() const override;

    void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
              DL_OnRateAppResult onRateAppResult) override;

    void Init() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;
    void OnViewUpdate() override;
    void OnClick(AButton& aButton) override;

private:
    struct Look;

    void LayOut(const Look& look);
    void PlaceTexts(const Look& look);
    void PlaceStars(const Look& look);
    Routine IEShow();
    Routine IEHide();
    void Hide();
    void Rate();
    void Finish();

    Ref<SpriteRenderer> mh_spRenBg;
    Ref<SpriteRenderer> mh_spRenBg2;
    Ref<AButton> mc_butClosed;
    Ref<AButton> mh_butRate;
    Ref<SpriteRenderer> mc_spRenLike;
    Ref<TextMesh> mh_textTitle1;
    Ref<TextMesh> mh_textTitle2;
    std::vector<Ref<SpriteRenderer>> mhl_spRenStar;
    std::vector<Ref<SceneObject>> mhl_transSun;  // each a child of its star
    TexturePtr mr_textureLike;
    TexturePtr mr_textureStar;
    TexturePtr mr_textureStarSun;
    TexturePtr mr_textureButRate;

    Ref<SceneObject> mh_transAnimal;
    ERateAppResult me_rateAppResult = ERateAppResult::_CANCEL;
    SystemLanguage m_systemLanguage = SystemLanguage::English;
    DL_OnDone OnBeforeShowing;
    DL_OnDone OnAfterShowing;
    DL_OnRateAppResult OnRateAppResult;
    DL_OnDone Redirect;  // what follows the slide-out when the rate button was pressed
};

}  // namespace kibu
