// The dialog that asks before the app quits.
#pragma once

#include "sdk/api/dialogs.h"
#include "sdk/ui/view.h"

namespace kibu {

class ViewAppQuitTry final : public AView, public IViewAppQuitTry, public ICategory {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "viewAppQuitTry"; }

    void Show(DL_OnButtonResponce onButtonResponce) override;

    void Init() override;
    void SetLanguage() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;
    void OnClick(AButton& aButton) override;

private:
    struct Look;

    void LayOut(const Look& look, Vec2 panelSize);
    void PlaceTexts(const Look& look);
    void Hide();

    Ref<SpriteRenderer> mh_spRenBg;
    Ref<SceneObject> _picture;
    Ref<TextMesh> mh_textTitle1;
    Ref<TextMesh> mh_textTitle2;
    // Each has its caption and its collider on one object.
    Ref<AButton> mh_butQuit;
    Ref<AButton> mh_butLaiter;

    DL_OnButtonResponce OnButtonResponce;
    DL_OnDone TextChangeOrientation;  // places the texts for the last layout
};

}  // namespace kibu
