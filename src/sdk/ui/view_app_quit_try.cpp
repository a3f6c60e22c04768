/*
 * Shows a dimmed dialog with two buttons and passes the answer to the callback that Show was
 * given. A layout for either orientation sizes the panel first and then places the texts by shares
 * of its size. The placing is kept as a closure, so that a change of language can repeat it for
 * captions of other widths without knowing the orientation.
 */
#include "sdk/ui/view_app_quit_try.h"

namespace kibu {

/// What differs between portrait and landscape.
struct ViewAppQuitTry::Look {
    float cornerRadius, outline;
    int titleFont, subtitleFont, buttonFont;
    float buttonHeight;
};

namespace {

constexpr float kDimming = 0.55f;
constexpr float kPanelPixelsPerUnit = 580;

// As shares of the panel's size.
constexpr Vec2 kTitleAt{-0.45f, 0.37f};
constexpr Vec2 kSubtitleAt{-0.45f, 0.2f};
constexpr Vec2 kQuitAt{-0.44f, -0.3f};
constexpr Vec2 kLaterAt{0.44f, -0.3f};
constexpr float kPictureY = -0.17f;
// The title starts at -0.45 and is anchored on its left, so at 0.9 it ends at 0.45, the mirror of
// its start.
constexpr float kWidestTitle = 0.9f;
constexpr float kWidestSubtitle = 0.8f;
// A subtitle above 0.8 of the panel shrinks to 0.66, not to 0.8; one of 0.7 keeps its full size.
constexpr float kFittedSubtitle = 0.66f;

const ComponentType<ViewAppQuitTry> kViewAppQuitTry{"ViewAppQuitTry"};

}  // namespace

void ViewAppQuitTry::Describe(Fields& f) {
    f("mh_spRenBg", mh_spRenBg)("mh_textTitle1", mh_textTitle1)("mh_textTitle2", mh_textTitle2);
    f("mh_butQuit", mh_butQuit)("mh_butLaiter", mh_butLaiter)("_picture", _picture);
}

void ViewAppQuitTry::Init() {
    // The first instance becomes the shared one. A later one changes nothing, not even its own
    // visibility.
    if (!_this) {
        _this = this;
        Object().SetActive(false);
        mh_spRenBg->material._OutlineColor = kWhite;
    }
}

void ViewAppQuitTry::Show(DL_OnButtonResponce onButtonResponce) {
    IViewsParent::_this->SetBackgroundShowBlackAlpha(kDimming);
    OnButtonResponce = std::move(onButtonResponce);
    IViewsParent::_this->OnViewShowedExceptSmall();
    SetActive_On();
}

void ViewAppQuitTry::OnClick(AButton& aButton) {
    const EButton role = aButton._eButton();
    if (role == EButton::_QUIT || role == EButton::_LAITER) {
        // Hiding comes before the answer, so a callback that opens another view finds the slot and
        // the blocker free. In the other order Hide would take them from that view.
        Hide();
        OnButtonResponce(role == EButton::_QUIT ? EButtonResponse::_YES : EButtonResponse::_LAITER);
    }
}

void ViewAppQuitTry::CloseEarly() {
    // The background, the slot and the blocker are shared, so hiding a dialog that isn't shown
    // would take them from another view. The callback gets no answer here.
    if (IsShown()) {
        Hide();
    }
}

void ViewAppQuitTry::Hide() {
    IViewsParent::_this->SetBackgroundHide();
    IViewsParent::_this->OnViewHiddenExceptSmall();
    SetActive_Off();
}

void ViewAppQuitTry::SetLanguage() {
    mh_textTitle1->text = Localized("title1");
    mh_textTitle2->text = Localized("title2");
    mh_butQuit->SetLanguage(Localized("butQuit"));
    mh_butLaiter->SetLanguage(Localized("butLaiter"));
    TextChangeOrientation();
}

void ViewAppQuitTry::SetPortrait() {
    constexpr Look kLook{.cornerRadius = 34,
                         .outline = 6,
                         .titleFont = 55,
                         .subtitleFont = 40,
                         .buttonFont = 37,
                         .buttonHeight = 0.1f};
    constexpr float kPanelAspect = 1.7778f;
    // A 9:16 screen is 1.125 wide and counts as long, which makes the panel about 1.01 by 0.57.
    const float width = IKibuViews::_this->_screenFullSize().x * (IsLongScreen() ? 0.9f : 0.7f);
    LayOut(kLook, {width, width / kPanelAspect});
}

void ViewAppQuitTry::SetLandscape() {
    constexpr Look kLook{.cornerRadius = 48,
                         .outline = 10,
                         .titleFont = 110,
                         .subtitleFont = 80,
                         .buttonFont = 74,
                         .buttonHeight = 0.15f};
    constexpr float kLongWidth = 1.778f;
    // The panel is half as high as the screen. At 4:3 it is 1.333 by 1, half the screen's width
    // too; on long screens the width stays at 1.778.
    LayOut(kLook, {IsLongScreen() ? kLongWidth : IKibuViews::_this->_aspectRatios(), 1});
}

void ViewAppQuitTry::LayOut(const Look& look, Vec2 panelSize) {
    ViewResources::SetPanel(*mh_spRenBg, kPanelPixelsPerUnit, panelSize);
    mh_spRenBg->material._CornerRadius = look.cornerRadius;
    mh_spRenBg->material._OutlineThickness = look.outline;
    _picture->SetLocalY(kPictureY * panelSize.y);
    _picture->SetLocalScaleXY(panelSize.y);  // it is drawn for a panel one unit high
    // The look is captured by copy, because the caller's kLook is a local that is gone when
    // SetLanguage runs the closure.
    TextChangeOrientation = [this, look] { PlaceTexts(look); };
    TextChangeOrientation();
}

void ViewAppQuitTry::PlaceTexts(const Look& look) {
    // Read back from the sprite, so the panel must have its size before the texts are placed.
    const Vec2 panel = mh_spRenBg->Size();
    const auto place = [panel](TextMesh& text, TextAnchor anchor, int fontSize, Vec2 share) {
        SetTextMeshInfo(text, anchor, fontSize, share.x * panel.x, share.y * panel.y);
    };
    // Each text gets its full font size again before it is fitted, since FitText only shrinks;
    // otherwise one long translation would leave the next one small.
    place(*mh_textTitle1, TextAnchor::MiddleLeft, look.titleFont, kTitleAt);
    FitText(*mh_textTitle1, kWidestTitle * panel.x);
    place(*mh_textTitle2, TextAnchor::MiddleLeft, look.subtitleFont, kSubtitleAt);
    FitText(*mh_textTitle2, kWidestSubtitle * panel.x, kFittedSubtitle * panel.x);
    place(*mh_butLaiter->_text(), TextAnchor::MiddleRight, look.buttonFont, kLaterAt);
    // Fitted only after the caption has its font size, which decides how wide it is.
    mh_butLaiter->FitColliderToText(look.buttonHeight);
    place(*mh_butQuit->_text(), TextAnchor::MiddleLeft, look.buttonFont, kQuitAt);
    mh_butQuit->FitColliderToText(look.buttonHeight);
}

}  // namespace kibu
