/*
 * Lays out a settings page as a column of equal buttons, and switches the page on and off together
 * with its tab. Layout and translation both end in FitCaptions, because a new button size and a
 * new text each change which font size fits. A click that a page does not handle itself goes on to
 * the host through ISettings. For a screen that opens over the settings, StepAside and Return are
 * handed over as a pair of callbacks: the first pauses the host and hides the page, the second
 * undoes both.
 */
#include "sdk/ui/settings/page.h"

#include "sdk/api/settings.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/view_legal.h"

namespace kibu {
namespace {

// The step runs from one button's origin to the next, so it has to exceed the button's height: in
// portrait 0.15 against 0.12 leaves a gap of 0.03.
struct Column {
    float top, step;
    Vec2 buttonSize;
    int font;
};

constexpr Column kPortrait{.top = -0.886f, .step = 0.15f, .buttonSize = {0.8f, 0.12f}, .font = 48};
constexpr Column kLandscape{.top = -0.92f, .step = 0.25f, .buttonSize = {1.3f, 0.21f}, .font = 60};
constexpr float kPortraitPixelsPerUnit = 1200;
constexpr float kCornerRadius = 60;
constexpr float kWidestCaption = 0.88f;  // as a share of its button

constexpr Color kBackground{0.949f, 0.9843f, 0.996f, 1};
constexpr Color kLinkActive{0.1451f, 0.4902f, 0.9059f, 1};
constexpr Color kLinkInactive{0.6353f, 0.6784f, 0.8627f, 1};

}  // namespace

void AViewSetting::Describe(Fields& f) {
    f("mmh_buttons", mmh_buttons)("mh_butLink", mh_butLink)("mh_butLinkLine", mh_butLinkLine);
}

Ref<IAViewSetting> AViewSetting::Show() {
    IViewsParent::_this->SetBackgroundShow(kBackground);
    SetButLinkStatus(true);
    SetActive_On();
    return this;
}

void AViewSetting::Hide() {
    SetButLinkStatus(false);
    SetActive_Off();
}

void AViewSetting::SetButLinkStatus(bool isActive) {
    mh_butLinkLine->color = mh_butLink->_text()->color = isActive ? kLinkActive : kLinkInactive;
}

void AViewSetting::OnViewUpdate() {
    AView::OnViewUpdate();
    IViewsParent::_this->BgPatternMove();
}

void AViewSetting::OnClick(AButton& aButton) { ISettings::_this.As<IOnClick>()->OnClick(aButton); }

void AViewSetting::StepAside() {
    ISettings::_this->SetPause(true);
    Hide();
}

void AViewSetting::Return() {
    ISettings::_this->SetPause(false);
    // Names the base version, so an override such as the main page's, which reads the switches'
    // values afresh, is not run here.
    AViewSetting::Show();
}

void AViewSetting::OpenLegal(EButton role) {
    IViewLegal::_this->Show(role, {this, &AViewSetting::StepAside}, {this, &AViewSetting::Return});
}

void AViewSetting::LayOut() {
    const Column column = ByOrientation(kPortrait, kLandscape);
    const SpritePtr sprite =
        ByOrientation(ViewResources::CreateSprite(IViewResources::_this->_rect_180_angle_34_texture(),
                                                  ViewResources::kRectBorder, kPortraitPixelsPerUnit),
                      IViewResources::_this->_rect_180_angle_34_pivol_center());
    // Rows go downwards: in portrait the first three stand at -0.886, -1.036 and -1.186.
    float y = column.top;
    for (const Ref<AButton>& button : mmh_buttons) {
        button->_trans()->SetLocalY(y);
        ViewResources::SetSliced(*button->_spRen(), sprite, column.buttonSize);
        button->_spRen()->material._CornerRadius = kCornerRadius;
        // The tap area has to follow the drawn size, which differs between the orientations.
        button->_boxCollider()->size = column.buttonSize;
        y -= column.step;
    }
    FitCaptions();
}

void AViewSetting::SetCaptions(std::initializer_list<std::string_view> names) {
    // Names pair with buttons by position. More names than buttons makes at() throw; fewer leave
    // the lower captions as they were.
    std::size_t row = 0;
    for (const std::string_view name : names) {
        mmh_buttons.at(row++)->SetLanguage(Localized(name));
    }
    FitCaptions();
}

void AViewSetting::FitCaptions() {
    const Column column = ByOrientation(kPortrait, kLandscape);
    for (const Ref<AButton>& button : mmh_buttons) {
        FitCaption(*button, column.font, column.buttonSize.x);
    }
}

void AViewSetting::FitCaption(AButton& button, int fontSize, float buttonWidth) {
    SetTextMeshInfo(*button._text(), TextAnchor::MiddleCenter, fontSize, 0, 0);
    // A portrait button is 0.8 wide, so its text may take 0.88 * 0.8 = 0.704.
    FitText(*button._text(), kWidestCaption * buttonWidth);
}

}  // namespace kibu
