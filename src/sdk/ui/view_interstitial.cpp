/*
 * Shows a full-screen ad built from a loader's icon, screenshot and texts, with a countdown before
 * it can be closed. `Show` only marks the view open and queues `Open`, which fills in the ad,
 * makes the view active, starts the countdown and tells the client. Layout and ad data meet in
 * shared state: `LayOutPictures` sets the two picture scales that `SetSprites` reads, and
 * `LayOutTexts` stores the two fitting steps that it runs after changing a text. A turn of the
 * screen can therefore lay out an open ad again. `ViewReward` tells its client that it is showing
 * and closes within the same call.
 */
#include "sdk/ui/view_interstitial.h"

#include "platform/scene/dispatcher.h"
#include "sdk/core/plugin/client_ad_unit.h"

namespace kibu {

/// What differs between portrait and landscape.
struct ViewInterstitial::Look {
    Vec2 closeAt;
    // A higher value draws smaller: 700 pixels come to 0.5 units at 1400, but to about 0.93 at
    // 750.
    float closePixelsPerUnit;
    int countdownFont;
    Vec2 badgeAt;
    float badgePixelsPerUnit;
    float screenPixelsPerUnit;
    Vec2 iconAt;
    float iconHeight;
    // The two widths are limits in units, handed to `FittingStep`.
    float textsY, widestTitle, widestDescription;
    float panelHeight;
};

namespace {

constexpr int kTitleFont = 100;
constexpr int kDescriptionFont = 55;
constexpr float kStarPixelsPerUnit = 1000;

const ComponentType<ViewInterstitial> kViewInterstitial{"ViewInterstitial"};
const ComponentType<ViewReward> kViewReward{"ViewReward"};

// Meant for pictures whose own object carries a `BoxCollider`, since the result is dereferenced.
BoxCollider& TapAreaOf(const SpriteRenderer& picture) { return *picture.Object().Get<BoxCollider>(); }

void ShowInstallButton(SpriteRenderer& button, TexturePtr texture, float pixelsPerUnit) {
    button.Object().SetActive(true);
    button.sprite = ViewResources::CreateSprite(std::move(texture), pixelsPerUnit);
    // Must follow the new sprite, because the tap area is measured from it.
    TapAreaOf(button).size = button.Size();
}

// Everything is captured by value, so the step can be stored and outlive the `Look` it was made
// from. The font size is put back before each fitting, so a new title starts from 100 again and
// not from whatever the last title was fitted to.
DL_OnDone FittingStep(Ref<TextMesh> text, int fontSize, float maxWidth) {
    return [=] {
        text->fontSize = fontSize;
        AView::FitText(*text, maxWidth);
    };
}

}  // namespace

void ViewInterstitial::Describe(Fields& f) {
    f("mh_objLeft", mh_objLeft)("mh_butQuit", mh_butQuit)("mh_butQuitIcon", mh_butQuitIcon);
    f("mh_closeGuard", mh_closeGuard);
    f("mh_spRenViduZev", mh_spRenViduZev)("mh_spRenScreen", mh_spRenScreen)("mh_spRenIcon", mh_spRenIcon);
    f("mh_objCenter", mh_objCenter)("mh_textTitle", mh_textTitle)("mmh_spRenStars", mmh_spRenStars);
    f("mh_textDesc", mh_textDesc)("mh_spRenFonBotton", mh_spRenFonBotton);
    f("mh_spRenButtonInstallPortrait", mh_spRenButtonInstallPortrait);
    f("mh_textButtonInstallPortrait", mh_textButtonInstallPortrait);
    f("mh_spRenButtonInstallLandscape", mh_spRenButtonInstallLandscape);
    f("mr_textureClosed_bg", mr_textureClosed_bg)("mr_textureClosed_icon", mr_textureClosed_icon);
}

void ViewInterstitial::Init() {
    // The first instance to get here becomes `_this` and is hidden until it is shown; a later one
    // changes nothing.
    if (!_this) {
        _this = this;
        Object().SetActive(false);
    }
}

void ViewInterstitial::Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                            const std::string& urlClick, int timeShow) {
    ViewAdUnits::Show(loader, clientAdUnit, urlClick);
    // Set before `Open` is queued, so a `CloseEarly` that comes in between still counts and leaves
    // `Open` with nothing to do. The report to the views' parent on the next line is paired with
    // the one in `OnClosing`, even if the ad is never drawn.
    _isOpen = true;
    IViewsParent::_this->OnViewShowedExceptSmall();
    Dispatcher::Main().Enqueue({this, [this, timeShow] { Open(timeShow); }});
}

void ViewInterstitial::Open(int timeShow) {
    if (!_isOpen) {
        return;
    }
    // Filled in before the view becomes active, so the last ad's pictures are not seen. If a
    // picture is lacking, `OnClosing` undoes what `Show` reported, and the client gets no
    // `OnShowing`.
    if (!SetSprites()) {
        OnClosing();
        return;
    }
    SetActive_On();
    IViewsParent::_this->SetBackgroundShowBlackAlpha(1);
    Restart(_countdown, CountDown(timeShow));
    if (mi_onClientAdUnit) {
        mi_onClientAdUnit->OnShowing();
    }
}

Routine ViewInterstitial::CountDown(int seconds) {
    TimerStatus(true);
    float t = 0;
    for (int left = seconds; left > 0; --left, t -= 1) {
        mh_butQuit->_text()->text = std::to_string(left);
        while (t < 1) {
            co_await NextFrame();
            t += Time::Delta();
        }
    }
    TimerStatus(false);
}

// The number and the icon take turns, and the button takes taps only while the icon is there.
void ViewInterstitial::TimerStatus(bool isActive) {
    mh_butQuit->_text()->Object().SetActive(isActive);
    mh_butQuitIcon->Object().SetActive(!isActive);
    mh_butQuit->_boxCollider()->SetEnabled(!isActive);
}

void ViewInterstitial::OnClosing() {
    // Cleared first, so that a `CloseEarly` or `StepBack` reached from the steps below does
    // nothing.
    _isOpen = false;
    _countdown.Stop();
    ViewAdUnits::OnClosing();
    IViewsParent::_this->OnViewHiddenExceptSmall();
}

void ViewInterstitial::StepBack() {
    if (_isOpen) {
        ComeBack();
    }
}

void ViewInterstitial::CloseEarly() {
    // Tests the flag and not whether the view is drawn, so an ad still waiting for `Open` is
    // closed too, and a hiding is not reported without a showing before it.
    if (_isOpen) {
        OnClosing();
    }
}

// False leaves the sprites and texts as they were. `Open` closes the ad on it; a layout ignores
// it, since it may run before there is an ad.
bool ViewInterstitial::SetSprites() {
    if (!mi_onLoaderAdUnit || !mi_onLoaderAdUnit->GetIcon() || !mi_onLoaderAdUnit->GetScreen()) {
        return false;
    }
    // Hung by its upper edge, which is why `LayOutPictures` moves the tap area down by half its
    // height.
    constexpr Vec2 kUpperMiddle{0.5f, 1};
    // Drawn no larger than their tap areas, whatever the server's pictures measure.
    mh_spRenIcon->sprite = ViewResources::CreateSpriteWithin(
        mi_onLoaderAdUnit->GetIcon(), m_iconHeightUnit, Vec2(m_interSize._iconHeight) / m_iconHeightUnit);
    mh_spRenScreen->sprite =
        ViewResources::CreateSpriteWithin(mi_onLoaderAdUnit->GetScreen(), kUpperMiddle, m_screenHeightUnit,
                                          m_interSize.Screen() / m_screenHeightUnit);
    mh_textTitle->text = mi_onLoaderAdUnit->GetTitle();
    // Fits the new text to the width stored by the latest layout.
    _textReSizeTitle();
    mh_textDesc->text = mi_onLoaderAdUnit->GetDescription();
    _textReSizeDesc();
    return true;
}

void ViewInterstitial::SetPortrait() {
    constexpr float kInstallPixelsPerUnit = 442;
    constexpr int kInstallFont = 110;
    // Dividing the nominal screenshot width by this makes the screenshot as wide as the screen.
    // The title's limit follows it too: for a width of 1.2 it is 0.96, or 0.792 where `_isSquare`
    // holds.
    const float width = IKibuViews::_this->_screenFullSize().x;
    LayOut({.closeAt = {0.08f, -0.1f},
            .closePixelsPerUnit = 1400,
            .countdownFont = 90,
            .badgeAt = {0.044f, -1.613f},
            .badgePixelsPerUnit = 1500,
            .screenPixelsPerUnit = m_interSize._screenWidth / width,
            .iconAt = {0, 0.19f},
            .iconHeight = 0.233f,
            .textsY = -0.27f,
            .widestTitle = width * (IKibuViews::_this->_isSquare() ? 0.66f : 0.8f),
            .widestDescription = width * 0.9f,
            .panelHeight = 0.38f});
    // Each orientation has its own install button and must hide the other's, as
    // `ShowInstallButton` only ever turns one on.
    mh_spRenButtonInstallLandscape->Object().SetActive(false);
    ShowInstallButton(*mh_spRenButtonInstallPortrait,
                      IViewResources::_this->_iViduZev()->_interInstallPortrait(), kInstallPixelsPerUnit);
    mh_textButtonInstallPortrait->fontSize = kInstallFont;
}

void ViewInterstitial::SetLandscape() {
    // In units: a screenshot of the nominal height is drawn this high, whatever the screen's
    // width.
    constexpr float kScreenshotHeight = 1.48f;
    constexpr float kInstallPixelsPerUnit = 690;
    constexpr Vec2 kInstallAt{0.8f, 0.3f};
    LayOut({.closeAt = {0.13f, -0.1f},
            .closePixelsPerUnit = 750,
            .countdownFont = 130,
            .badgeAt = {0.089f, -1.98f},
            .badgePixelsPerUnit = 1300,
            .screenPixelsPerUnit = m_interSize._screenHeight / kScreenshotHeight,
            .iconAt = {-0.8f, -0.7f},
            .iconHeight = 0.38f,
            .textsY = -0.75f,
            .widestTitle = 1.2f,
            .widestDescription = 1.2f,
            .panelHeight = 0.52f});
    mh_spRenButtonInstallPortrait->Object().SetActive(false);
    ShowInstallButton(*mh_spRenButtonInstallLandscape, IViewResources::_this->_iViduZev()->_bannerInstall(),
                      kInstallPixelsPerUnit);
    mh_spRenButtonInstallLandscape->Object().SetLocalXY(kInstallAt);
}

void ViewInterstitial::LayOut(const Look& look) {
    const Ref<IViewResources> resources = IViewResources::_this;
    mh_objLeft->SetLocalX(IKibuViews::_this->_xLeft());
    LayOutCloseButton(look);
    mh_spRenViduZev->Object().SetLocalXY(look.badgeAt);
    mh_spRenViduZev->sprite =
        ViewResources::CreateSprite(resources->_iViduZev()->_viduZev(), Vec2(0), look.badgePixelsPerUnit);
    LayOutPictures(look);
    LayOutTexts(look);
    ViewResources::SetSliced(*mh_spRenFonBotton, resources->_rect_180_angle_0_pivol_bottonCenter(),
                             {IKibuViews::_this->_screenFullSize().x, look.panelHeight});
}

void ViewInterstitial::LayOutCloseButton(const Look& look) {
    mh_butQuit->Set(look.closeAt.x, look.closeAt.y, mr_textureClosed_bg, look.closePixelsPerUnit);
    // Covers the same area as the button's own collider, which `TimerStatus` turns off during the
    // countdown, so it has to be copied again at each layout.
    mh_closeGuard->size = mh_butQuit->_boxCollider()->size;
    mh_butQuit->_text()->fontSize = look.countdownFont;
    mh_butQuitIcon->sprite = ViewResources::CreateSprite(mr_textureClosed_icon, look.closePixelsPerUnit);
}

void ViewInterstitial::LayOutPictures(const Look& look) {
    m_screenHeightUnit = look.screenPixelsPerUnit;
    // Chosen so that the nominal icon height divided by it gives back `look.iconHeight`. The limit
    // in `SetSprites` is then 0.38 in landscape, the same as the tap area below.
    m_iconHeightUnit = m_interSize._iconHeight / look.iconHeight;
    // Has to come after both scales are set, to make the sprites of an ad on show again at the new
    // size.
    SetSprites();
    BoxCollider& screenshot = TapAreaOf(*mh_spRenScreen);
    screenshot.size = m_interSize.Screen() / m_screenHeightUnit;
    screenshot.offset = {0, -screenshot.size.y / 2};
    mh_spRenIcon->Object().SetLocalXY(look.iconAt);
    TapAreaOf(*mh_spRenIcon).size = Vec2(look.iconHeight);
}

void ViewInterstitial::LayOutTexts(const Look& look) {
    mh_objCenter->SetLocalY(look.textsY);
    // Stored for the texts of later ads, and run at once for the text that is there now.
    _textReSizeTitle = FittingStep(mh_textTitle, kTitleFont, look.widestTitle);
    _textReSizeTitle();
    _textReSizeDesc = FittingStep(mh_textDesc, kDescriptionFont, look.widestDescription);
    _textReSizeDesc();
    for (const Ref<SpriteRenderer>& star : mmh_spRenStars) {
        star->sprite =
            ViewResources::CreateSprite(IViewResources::_this->_iViduZev()->_interStar(), kStarPixelsPerUnit);
    }
}

void ViewReward::Init() {
    if (!_this) {
        _this = this;
        Object().SetActive(false);
    }
}

void ViewReward::Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                      const std::string& urlClick, int) {
    ViewAdUnits::Show(loader, clientAdUnit, urlClick);
    if (mi_onClientAdUnit) {
        mi_onClientAdUnit->OnShowing();
    }
    // The object hidden in `Init` is not made active here, and the time passed in goes unused.
    OnClosing();
}

}  // namespace kibu
