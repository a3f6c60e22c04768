// The parental gate: a small sum that stands between a child and what is meant for adults.
#pragma once

#include <vector>

#include "platform/tween/curve.h"
#include "sdk/api/dialogs.h"
#include "sdk/ui/sliding_dialog.h"

namespace kibu {

class ViewParentControl final : public ASlidingDialog, public IViewParentControl, public ICategory {
public:
    /// The check that every link out of the app passes: the sum is asked, and only a right answer goes on to
    /// `onReDirect`; closing the gate gives `onCancel`. The caller's screen stands aside from
    /// `onParentPauseOn`, before the gate shows, until `onParentPauseOff`, after it has closed. While the
    /// settings are open, a parent has answered already, and the link opens at once.
    static void IsShow(const DL_OnDone& onParentPauseOn, const DL_OnDone& onParentPauseOff,
                       const DL_OnDone& onCancel, const DL_OnDone& onReDirect);
    static void IsShow(const DL_OnDone& onCancel, const DL_OnDone& onReDirect);

    void Describe(Fields& f) override;
    void CheckFields() const override;
    std::string _category() const override { return "parentControl"; }

    DL_OnDone _OnUpdate() override { return {this, &ViewParentControl::OnViewUpdate}; }
    void Show(DL_OnButtonResponce onFinish) override;
    const Curve& _macHideng() const override { return mac_hideng; }
    TexturePtr _textureButRedClosed() const { return mr_textureButRedClosed; }

    void Init() override;
    void SetLanguage() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;
    void OnClick(AButton& aButton) override;
    /// It stays over any screen that opens while it asks, which then waits beneath it.
    void SetActive_On() override;
    void SetActive_Off() override;

private:
    void SetOrientation(float scale);
    /// Draws a new sum.
    void InitLocal();
    void OfferAnswers();
    void OnAnswer(int number);
    Routine IEShow();
    Routine IEHit();
    Routine IEMiss();
    Routine IEHide();
    void OnHide();
    void Close(bool isViewBeneathNew);
    void Finish(EButtonResponse response);

    Ref<BoxCollider> mh_collider;
    Ref<SpriteRenderer> mc_spRenFrameBg;
    Ref<AButton> mc_butClosed;
    Ref<SceneObject> mh_transScale;
    Curve mac_scaleHit;
    Curve mac_hideng;
    Ref<SceneObject> mh_transNumbers;  // rests at x 0
    Ref<TextMesh> mh_textNumber_1;
    Ref<TextMesh> mh_textNumber_2;
    Ref<TextMesh> mh_textNumber_answer;
    std::vector<Ref<AButton>> ml_buts;
    Ref<TextMesh> mh_textTitle1;
    Ref<TextMesh> mh_textTitle2;
    TexturePtr mr_textureButYellow;
    TexturePtr mr_textureButPink;
    TexturePtr mr_textureButGreen;
    TexturePtr mr_textureButRedClosed;

    int m_rndAnswer = 0;
    float m_angle = 0;  // the phase of the shake, in degrees
    bool m_isOverFullScreenView = false;
    Ref<SceneObject> m_viewBeneath;  // that had the updater's slot when it showed
    DL_OnButtonResponce OnFinish;
};

}  // namespace kibu
