/*
 * Opens and closes a page while the fader hides the change. Open and Close fade to black, swap the
 * page and its background there, and then fade back; the finish callback given to Open is kept
 * until Close runs it.
 */
#include "sdk/ui/full_page.h"

#include "sdk/api/fader.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/settings_resources.h"

namespace kibu {
namespace {

constexpr Color kNavy{0, 0.0509f, 0.2156f, 1};

struct CloseButtonLook {
    float fromRight, y, pixelsPerUnit;
};
constexpr CloseButtonLook kPortraitClose{0.08f, 0.88f, 1400};
constexpr CloseButtonLook kLandscapeClose{0.21f, 0.8f, 750};

}  // namespace

void AFullPage::Describe(Fields& f) { f("mc_butQuit", mc_butQuit); }

void AFullPage::Open(DL_OnDone onBlack, DL_OnDone onFinish) {
    OnFinish = std::move(onFinish);
    const auto show = [this, onBlack] {
        onBlack();
        IViewsParent::_this->SetBackgroundShow(kNavy);
        SetActive_On();
        IFader::_this->StartingFrom50(nullptr);
    };
    IFader::_this->StartingTo50({this, show});
}

void AFullPage::Close(DL_OnDone onBlack) {
    const auto hide = [this, onBlack] {
        onBlack();
        IViewsParent::_this->SetBackgroundHide();
        SetActive_Off();
        // Runs with the page already hidden but before the last fade starts, so a fade begun in
        // here is replaced by that one.
        OnFinish();
        IFader::_this->StartingFrom50(nullptr);
    };
    IFader::_this->StartingTo50({this, hide});
}

void AFullPage::CloseEarly() {
    if (IsShown()) {
        SetActive_Off();
    }
}

void AFullPage::PlaceCloseButton() {
    const CloseButtonLook look = ByOrientation(kPortraitClose, kLandscapeClose);
    const TexturePtr cross = ISettingsResources::_thisResources->_textureClosed_full();
    // _xLeft is negative, so its negation is the right edge: with -0.5 in portrait, x is 0.5 -
    // 0.08 = 0.42.
    mc_butQuit->Set(-look.fromRight - IKibuViews::_this->_xLeft(), look.y, cross, look.pixelsPerUnit);
}

}  // namespace kibu
