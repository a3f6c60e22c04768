// The error dialog, which slides up over whatever is shown and has one button.
#pragma once

#include "sdk/api/dialogs.h"
#include "sdk/ui/view.h"

namespace kibu {

class ViewWentWrong final : public AView, public IViewWentWrong, public ICategory {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "viewWentWrong"; }

    void Click() override;
    void Show(const std::string& textError, DL_OnButtonResponce onButtonResponce) override;
    void Show(const std::string& subTitleKey, const std::string& textError,
              DL_OnButtonResponce onButtonResponce) override;
    void Show_ForFirebaseLogOut(const std::string& textError, DL_OnButtonResponce onButtonResponce) override;

    void Init() override;
    void SetPortrait() override;
    void SetLandscape() override;
    /// The caller gets no answer.
    void CloseEarly() override;
    // These leave the shared blocker to the screen beneath; the dialog's own collider is a blocker.
    void SetActive_On() override;
    void SetActive_Off() override;
    void OnClick(AButton& aButton) override;

private:
    /// Names in this dialog's section of the language table.
    struct TextNames {
        std::string_view title, subtitle, button;
    };
    struct Look;

    void Open(TextNames names, const std::string& textError, DL_OnButtonResponce onButtonResponce);
    void LayOut(const Look& look, Vec2 panelSize);
    void PlaceContent(const Look& look);
    Routine SlideIn();
    Routine SlideOut();
    void SetRise(float rise);

    Ref<SceneObject> mh_trans;  // the sliding group
    Ref<SpriteRenderer> mh_spRenBg;
    Ref<SpriteRenderer> mh_spRenFon;
    Ref<BoxCollider> mh_collider;
    Ref<TextMesh> mh_textTitle1;
    Ref<TextMesh> mh_textTitle2;
    Ref<TextMesh> mh_textError;
    Ref<AButton> mh_butTryNow;

    float m_posHeightY = 0;   // how far the group rises
    float m_posDownY = 0;     // its place below the screen
    float _rise = 0;          // from 0, hidden, to 1
    DL_OnDone _placeContent;  // for the last layout
    DL_OnButtonResponce OnButtonResponce;
    RoutineHandle m_taskCancel;  // the slide
};

}  // namespace kibu
