/*
 * Opens the settings once `IViewParentControl` has answered yes, switches between four pages and
 * closes again behind a fade. `Show` stores two of its callbacks for `Hide`, which calls them
 * around the fade back. `mi_viewSettingActive` holds the page on display, and
 * `SetViewSettingActive` replaces it. Changes of language and orientation go to all four pages
 * first and then to the frame around them, whose tabs are placed by measured width.
 */
#include "sdk/ui/settings/host.h"

#include <array>

#include "sdk/api/dialogs.h"
#include "sdk/api/fader.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

/// What differs between portrait and landscape.
struct Look {
    float bandHeight;
    Vec2 playAt, playSize;
    float playPixelsPerUnit;
    int playFont;
    // `tabMargin` is where the first tab starts, and `tabGap` is the space between the end of one
    // tab and the start of the next.
    float tabY, tabHeight, tabMargin, tabGap;
    int tabFont;
};

constexpr Look kPortrait{.bandHeight = 0.191f,
                         .playAt = {0, -1.81f},
                         .playSize = {0.53f, 0.15f},
                         .playPixelsPerUnit = 840,
                         .playFont = 40,
                         .tabY = -0.1515f,
                         .tabHeight = 0.034f,
                         .tabMargin = 0.034f,
                         .tabGap = 0.034f,
                         .tabFont = 30};
constexpr Look kLandscape{.bandHeight = 0.278f,
                          .playAt = {-0.44f, -0.144f},
                          .playSize = {0.692f, 0.244f},
                          .playPixelsPerUnit = 420,
                          .playFont = 80,
                          .tabY = -0.2f,
                          .tabHeight = 0.064f,
                          .tabMargin = 0.08f,
                          .tabGap = 0.055f,
                          .tabFont = 60};

// In the order of `ml_buttonSubViewType`, which must hold at least as many buttons, or `at` throws
// in `SetLanguage`.
constexpr std::array kTabTexts{"HSettings", "HLegal", "HSupport", "HAccount"};
constexpr Vec3 kPatternAt{0, 0, -0.01f};
constexpr Color kPatternColor{0, 0.7216f, 1, 0.0862f};
constexpr float kPlayCornerRadius = 37;
constexpr float kPlayOutline = 13;

const ComponentType<Settings> kSettings{"Settings"};

}  // namespace

void Settings::Describe(Fields& f) {
    f("mh_transLeft", mh_transLeft)("mh_transRight", mh_transRight);
    f("mc_spRenTopFon", mc_spRenTopFon)("mh_butPlay", mh_butPlay);
    f("mc_viewSettingMain", mc_viewSettingMain)("mc_viewSettingLegal", mc_viewSettingLegal);
    f("mc_viewSettingSupport", mc_viewSettingSupport)("mc_viewSettingAccount", mc_viewSettingAccount);
    f("ml_buttonSubViewType", ml_buttonSubViewType);
    f("mr_textureSwitchBg", mr_textureSwitchBg)("mr_textureSwitchPoint", mr_textureSwitchPoint);
    f("mr_textureIconMusic", mr_textureIconMusic)("mr_textureIconSound", mr_textureIconSound);
    f("mr_textureClosed_full", mr_textureClosed_full);
}

// Only the first instance takes effect, and it registers itself under both interfaces. The object
// is switched off last, after the pages and the button are set up, and stays off until `Show` gets
// a yes.
void Settings::Init() {
    if (_this) {
        return;
    }
    _this = this;
    _thisResources = this;
    ForEachPage(&IHostedView::Init);
    AView::SetRoundOutlineColor(*mh_butPlay->_spRen(), kPlayCornerRadius, kPlayOutline, kWhite);
    Object().SetActive(false);
}

void Settings::ForEachPage(void (IHostedView::*step)()) {
    InOrder(step, {mc_viewSettingMain, mc_viewSettingLegal, mc_viewSettingSupport, mc_viewSettingAccount});
}

// The pattern is already up while the question is being asked. Without a yes, the backgrounds go
// away and `onAfterShowing` and `onCancel` run at once, but `onFinish` does not. With a yes,
// `onAfterShowing` and `onFinish` are kept until `Hide`.
void Settings::Show(bool isLoginView, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onCancel,
                    DL_OnDone onFinish) {
    ShowPattern();
    onBeforeShowing();
    // The callbacks are captured by value, because the answer may come after `Show` has returned.
    const auto onAnswer = [this, isLoginView, onAfterShowing, onCancel, onFinish](EButtonResponse answer) {
        if (answer != EButtonResponse::_YES) {
            HideWithBackgrounds();
            onAfterShowing();
            onCancel();
            return;
        }
        _onAfterShowing = onAfterShowing;
        _onFinish = onFinish;
        _isOpen = true;
        Object().SetActive(true);
        SetViewSettingActive(isLoginView ? *mc_viewSettingAccount : *mc_viewSettingMain);
        IFader::_this->StartingFrom50(nullptr);
    };
    IViewParentControl::_this->Show({this, onAnswer});
}

// Also called from `LayOut` to fit the pattern to a turned screen. `_hasPattern` tells `LayOut`
// whether there is one to fit.
void Settings::ShowPattern() {
    _hasPattern = true;
    IViewsParent::_this->SetBgPatternShow(&Object(), kPatternAt, IKibuViews::_this->_screenFullSize(),
                                          kPatternColor);
}

// The old page is hidden before the new one is shown. A tap on the current page's own tab
// therefore hides that page and shows it again.
void Settings::SetViewSettingActive(IAViewSetting& page) {
    if (mi_viewSettingActive) {
        mi_viewSettingActive->Hide();
    }
    mi_viewSettingActive = page.Show();
}

void Settings::OnClick(AButton& aButton) {
    switch (aButton._eButton()) {
        case EButton::_QUIT: Hide(); break;
        case EButton::_VIEW_SETTING_MAIN: SetViewSettingActive(*mc_viewSettingMain); break;
        case EButton::_VIEW_SETTING_LEGAL: SetViewSettingActive(*mc_viewSettingLegal); break;
        case EButton::_VIEW_SETTING_ACCOUT: SetViewSettingActive(*mc_viewSettingAccount); break;
        case EButton::_VIEW_SETTING_SUPORT: SetViewSettingActive(*mc_viewSettingSupport); break;
        default: break;
    }
}

// The closing work waits until the screen is dark, so the page is not seen to vanish.
// `_onAfterShowing` runs while it is still dark, and `_onFinish` after the fade back.
void Settings::Hide() {
    const auto onBlack = [this] {
        // The pointer is emptied first, so `CloseEarly`, reached through `HideWithBackgrounds`,
        // finds no active page and does not close this one a second time.
        if (const Ref<IAViewSetting> page = std::exchange(mi_viewSettingActive, nullptr)) {
            page->Hide();
        }
        HideWithBackgrounds();
        _onSettingUpdate();
        _onAfterShowing.CallOnce();
        IFader::_this->StartingFrom50({this, [this] { _onFinish.CallOnce(); }});
    };
    IFader::_this->StartingTo50({this, onBlack});
}

void Settings::HideWithBackgrounds() {
    CloseEarly();
    IViewsParent::_this->SetBgPatternHide();
    IViewsParent::_this->SetBackgroundHide();
}

// Closes at once, without a fade and without calling the stored callbacks. The pattern and
// background are not touched here; `HideWithBackgrounds` takes care of them. The active page stays
// in `mi_viewSettingActive`, so the next `SetViewSettingActive` hides it before showing another.
void Settings::CloseEarly() {
    _hasPattern = false;
    _isOpen = false;
    if (mi_viewSettingActive) {
        mi_viewSettingActive.As<IViewCloseEarly>()->CloseEarly();
    }
    Object().SetActive(false);
}

void Settings::SetLanguage() {
    ForEachPage(&IHostedView::SetLanguage);
    for (std::size_t i = 0; i < kTabTexts.size(); ++i) {
        ml_buttonSubViewType.at(i)->SetLanguage(Localized(kTabTexts[i]));
    }
    mh_butPlay->SetLanguage(Localized("HPlay"));
    // New captions have new widths, so the tabs must be lined up again.
    PlaceTexts();
}

void Settings::SetPortrait() {
    ForEachPage(&IHostedView::SetPortrait);
    LayOut();
}

void Settings::SetLandscape() {
    ForEachPage(&IHostedView::SetLandscape);
    LayOut();
}

void Settings::LayOut() {
    const Look look = ByOrientation(kPortrait, kLandscape);
    const float left = IKibuViews::_this->_xLeft();
    const Vec2 screen = IKibuViews::_this->_screenFullSize();
    mh_transLeft->SetLocalX(left);
    // The right-hand group sits at the middle in portrait and mirrors the left edge in landscape:
    // with the left edge at -0.9, it goes to 0.9.
    mh_transRight->SetLocalX(ByOrientation(0.0f, -left));

    mc_spRenTopFon->Object().SetLocalXY({0, 1});
    ViewResources::SetSliced(*mc_spRenTopFon, IViewResources::_this->_rect_180_angle_0_pivol_topCenter(),
                             {screen.x, look.bandHeight});
    mh_butPlay->Set(look.playAt.x, look.playAt.y, IViewResources::_this->_rect_180_angle_0_texture(),
                    ViewResources::kRectBorder, look.playPixelsPerUnit, look.playSize);
    PlaceTexts();

    if (_hasPattern) {  // turned while the settings or their gate are open
        ShowPattern();
    }
}

// Lines the tabs up from left to right, each starting where the previous one ended plus the gap.
// In portrait, a first tab 0.2 wide puts the second at 0.034 + 0.2 + 0.034 = 0.268.
void Settings::PlaceTexts() {
    const Look look = ByOrientation(kPortrait, kLandscape);
    float x = look.tabMargin;
    for (const Ref<ButtonTextLine>& tab : ml_buttonSubViewType) {
        // The font is set before the width is measured below, because the width depends on it.
        tab->SetPortrait(TextAnchor::MiddleLeft, look.tabFont, look.tabHeight);
        tab->_trans()->SetLocalXY({x, look.tabY});
        x += IKibuViews::_this->GetWidthTextMesh(*tab->_text()) + look.tabGap;
    }
    AViewSetting::FitCaption(*mh_butPlay, look.playFont, look.playSize.x);
}

}  // namespace kibu
