/*
 * Runs the frame of a full-screen page: its background pattern, its quit button and the ways to
 * leave it. Show puts up the pattern itself, because LayOutFrame skips it while the page is
 * hidden. Close also asks the main view to go back, whereas CloseEarly only hides.
 */
#include "sdk/offers/view_go_full.h"

#include "sdk/core/dev_info.h"
#include "sdk/core/net_request.h"
#include "sdk/offers/game_offers.h"
#include "sdk/ui/app_opener.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

struct QuitLook {
    float edgeShare;  // of the way from the middle to the left edge
    float y;
    float discDensity, crossDensity;
};
constexpr QuitLook kPortraitQuit{0.88f, 0.88f, 800, 960};
constexpr QuitLook kLandscapeQuit{0.92f, 0.86f, 400, 400};
constexpr float kQuitOutline = 8;
constexpr Color kQuitOutlineColor{0.1373f, 0.7961f, 1, 1};

constexpr Vec3 kPatternPosition{0, 0, -0.01f};
constexpr Color kPatternColor{1, 0.5765f, 0, 0.0784f};

}  // namespace

void AViewGoFull::Describe(Fields& f) {
    AViewGo::Describe(f);
    f("mh_butQuit", mh_butQuit)("mh_spRenButQuitIcon", mh_spRenButQuitIcon);
}

void AViewGoFull::Show() {
    ShowPattern();
    SetActive_On();
}

void AViewGoFull::ShowPattern() {
    IViewsParent::_this->SetBgPatternShow(mh_trans, kPatternPosition, IKibuViews::_this->_screenFullSize(),
                                          kPatternColor);
}

void AViewGoFull::CloseEarly() {
    // Hide takes the shared pattern down too, so a page that is already hidden must not run it.
    if (IsShown()) {
        Hide();
    }
}

void AViewGoFull::Close() {
    Hide();
    IViewGoMain::_this->SetPage(EButton::_BACK);
}

void AViewGoFull::SetPosButQuit() {
    const QuitLook look = ByOrientation(kPortraitQuit, kLandscapeQuit);
    // With the left edge at -2, portrait puts the button at -1.76 and landscape at -1.84.
    mh_butQuit->Set(IKibuViews::_this->_xLeft() * look.edgeShare, look.y, IViewResources::_this->_circle_68(),
                    look.discDensity);
    // Taken by reference, so that the outline is set on the button's own material and not on a
    // copy.
    Material& material = mh_butQuit->_spRen()->material;
    material._OutlineThickness = kQuitOutline;
    material._OutlineColor = kQuitOutlineColor;
    mh_spRenButQuitIcon->sprite =
        ViewResources::CreateSprite(GameOffers::_thisResources->_closedIcon(), look.crossDensity);
}

void AViewGoFull::LayOutFrame() {
    SetPosButQuit();
    // The pattern is shared: while this page is hidden, another may be using it.
    if (IsShown()) {
        ShowPattern();
    }
}

void AViewGoFull::OpenGame(const std::string& package, EAdUnitType::E kind) {
    // Sent before the branch, so a tap on this app's own tile is counted as well.
    INetRequest::_this->SendEventClick(EAdNetworkType::_GAME_OFFERS, kind, 0, 0, package);
    if (package == IDevInfo::_this->_PACKAGE_NAME()) {
        Close();
    } else {
        AppOpener::AppOpen(package);
    }
}

}  // namespace kibu
