/*
 * Runs the error dialog: Open fills the texts, lays them out and slides the panel up, Click slides
 * it down, and the end of that slide hides it and answers the caller. _rise drives both the
 * panel's height and the dimming behind it, through SetRise alone. A layout must have run before
 * the first Open, since Open places its texts with the _placeContent that LayOut leaves.
 */
#include "sdk/ui/view_went_wrong.h"

#include "sdk/ui/updater.h"

namespace kibu {

/// What differs between portrait and landscape.
struct ViewWentWrong::Look {
    int titleFont, subtitleFont, errorFont, buttonFont;
    float titleY, buttonY;
    Vec2 buttonSize;
    float rise;
};

namespace {

constexpr float kSlideSpeed = 3.4f;  // slides a second
constexpr float kDimming = 0.8f;
constexpr float kPixelsPerUnit = 580;
constexpr float kCornerRadius = 34;
constexpr float kOutline = 6;
constexpr float kSubtitleY = 0.1f;
constexpr float kWidestText = 0.9f;  // as a share of its panel or button

const ComponentType<ViewWentWrong> kViewWentWrong{"ViewWentWrong"};

}  // namespace

void ViewWentWrong::Describe(Fields& f) {
    f("mh_trans", mh_trans)("mh_spRenBg", mh_spRenBg)("mh_butTryNow", mh_butTryNow);
    f.Own("mh_spRenFon", mh_spRenFon).Own("mh_collider", mh_collider);
    f("mh_textTitle1", mh_textTitle1)("mh_textTitle2", mh_textTitle2)("mh_textError", mh_textError);
}

// The first instance to get here becomes _this, and a later call changes nothing. The object is
// hidden directly, not through SetActive_Off, as the updater holds no dialog yet.
void ViewWentWrong::Init() {
    if (!_this) {
        _this = this;
        Object().SetActive(false);
        SetRoundOutlineColor(*mh_spRenBg, kCornerRadius, kOutline, kWhite);
        SetRoundOutlineColor(*mh_butTryNow->_spRen(), kCornerRadius, kOutline, kWhite);
    }
}

void ViewWentWrong::Show(const std::string& textError, DL_OnButtonResponce onButtonResponce) {
    Show("wentWrong", textError, std::move(onButtonResponce));
}

void ViewWentWrong::Show(const std::string& subTitleKey, const std::string& textError,
                         DL_OnButtonResponce onButtonResponce) {
    Open({"error", subTitleKey, "tryItNow"}, textError, std::move(onButtonResponce));
}

void ViewWentWrong::Show_ForFirebaseLogOut(const std::string& textError,
                                           DL_OnButtonResponce onButtonResponce) {
    Open({"t1_FirebaseLogOut", "t2_FirebaseLogOut", "but_FirebaseLogOut"}, textError,
         std::move(onButtonResponce));
}

void ViewWentWrong::Open(TextNames names, const std::string& textError,
                         DL_OnButtonResponce onButtonResponce) {
    // One dialog at a time: a second request is answered with _ESC at once, inside this call, and
    // the open one keeps its texts and its caller.
    if (IsShown()) {
        onButtonResponce(EButtonResponse::_ESC);
        return;
    }
    mh_textTitle1->text = Localized(names.title);
    mh_textTitle2->text = Localized(names.subtitle);
    mh_butTryNow->SetLanguage(Localized(names.button));
    mh_textError->text = "Error Code : " + textError;
    // Runs after the texts are set, so that the fitting works on the new ones.
    _placeContent();
    OnButtonResponce = std::move(onButtonResponce);
    // Back to the bottom before the object shows, since CloseEarly may have left _rise above 0.
    SetRise(0);
    SetActive_On();
    m_taskCancel = StartTask(this, SlideIn());
}

void ViewWentWrong::OnClick(AButton& aButton) {
    if (aButton._eButton() == EButton::_WENT_WRONG_YES) {
        Click();
    }
}

void ViewWentWrong::Click() {
    // Presses during either slide are dropped, so one opening cannot start two slides out or
    // answer twice.
    if (IsShown() && !m_taskCancel.IsRunning()) {
        m_taskCancel = StartTask(this, SlideOut());
    }
}

Routine ViewWentWrong::SlideIn() {
    while (_rise < 1) {
        co_await NextFrame();
        // SetRise clamps, so the loop ends on exactly 1: at 60 frames a second a step is about
        // 0.057, and the 18th is cut from 1.02 to 1.
        SetRise(_rise + Time::Delta() * kSlideSpeed);
    }
}

Routine ViewWentWrong::SlideOut() {
    while (_rise > 0) {
        co_await NextFrame();
        SetRise(_rise - Time::Delta() * kSlideSpeed);
    }
    SetActive_Off();
    // Cleared first: a caller whose retry fails at once opens the dialog again from inside its answer.
    OnButtonResponce.CallOnce(EButtonResponse::_YES);
}

void ViewWentWrong::SetRise(float rise) {
    _rise = Clamp01(rise);
    mh_spRenFon->SetAlpha(kDimming * _rise);
    mh_trans->SetLocalY(m_posDownY + m_posHeightY * _rise);
}

void ViewWentWrong::CloseEarly() {
    if (IsShown()) {
        // A slide left running could go on moving the panel, and a slide out could hide the dialog
        // after it had been opened again.
        m_taskCancel.Stop();
        OnButtonResponce = nullptr;
        SetActive_Off();
    }
}

void ViewWentWrong::SetActive_On() {
    Object().SetActive(true);
    IUpdater::_this->SetViewWentWrong(&Object(), {this, &AView::OnViewUpdate});
}

void ViewWentWrong::SetActive_Off() {
    Object().SetActive(false);
    IUpdater::_this->DelViewWentWrong();
}

void ViewWentWrong::SetPortrait() {
    constexpr Look kLook{.titleFont = 66,
                         .subtitleFont = 40,
                         .errorFont = 34,
                         .buttonFont = 44,
                         .titleY = 0.2f,
                         .buttonY = -0.16f,
                         .buttonSize = {0.64f, 0.14f},
                         .rise = 0.75f};
    LayOut(kLook, {IKibuViews::_this->_screenFullSize().x * (IsLongScreen() ? 0.9f : 0.74f), 0.55f});
}

void ViewWentWrong::SetLandscape() {
    constexpr Look kLook{.titleFont = 100,
                         .subtitleFont = 60,
                         .errorFont = 48,
                         .buttonFont = 55,
                         .titleY = 0.25f,
                         .buttonY = -0.233f,
                         .buttonSize = {0.8f, 0.18f},
                         .rise = 1};
    LayOut(kLook, {IsLongScreen() ? 1.55f : 1.34f, 0.8f});
}

void ViewWentWrong::LayOut(const Look& look, Vec2 panelSize) {
    ViewResources::SetFullScreen(*mh_spRenFon);
    mh_collider->size = mh_spRenFon->Size();
    ViewResources::SetPanel(*mh_spRenBg, kPixelsPerUnit, panelSize);
    // Holds a copy of look, whose original is local to SetPortrait or SetLandscape, so that Open
    // can place new texts later.
    _placeContent = [this, look] { PlaceContent(look); };
    _placeContent();
    m_posHeightY = look.rise;
    // Half the panel is added to the drop, so a taller one starts lower: a height of 0.8 starts at
    // -1.4, and a rise of 1 brings it to -0.4.
    m_posDownY = -panelSize.y / 2 - 1;
    // Keeps the share risen, so a turn of the screen in mid-slide goes on from the same point.
    SetRise(_rise);
}

void ViewWentWrong::PlaceContent(const Look& look) {
    // The panel must have its size by now: a width of 1.34 leaves the texts 1.206.
    const auto place = [widest = kWidestText * mh_spRenBg->Size().x](TextMesh& text, int fontSize, float y) {
        SetTextMeshInfo(text, TextAnchor::MiddleCenter, fontSize, 0, y);
        FitText(text, widest);
    };
    place(*mh_textTitle1, look.titleFont, look.titleY);
    place(*mh_textTitle2, look.subtitleFont, kSubtitleY);
    place(*mh_textError, look.errorFont, 0);
    AButton::SetCornerRadiusWithText(*mh_butTryNow, 0, look.buttonY, look.buttonSize, look.buttonFont,
                                     kPixelsPerUnit);
    FitText(*mh_butTryNow->_text(), kWidestText * look.buttonSize.x);
}

}  // namespace kibu
