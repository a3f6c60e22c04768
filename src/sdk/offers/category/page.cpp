/*
 * Switches the catalogue's page between the rows of games and the detail of one game, and passes
 * layout, updates and clicks on to them. A tile's click comes in through `ShowDetail`, while
 * button clicks come back from the rows' scroll to `OnClick`. `ShowDetail` and `CloseDetail`
 * switch both halves together.
 */
#include "sdk/offers/category/page.h"

#include "sdk/ads/rules.h"

namespace kibu {

static const ComponentType<ViewGoCategory> kViewGoCategory{"ViewGoCategory"};

void ViewGoCategory::Describe(Fields& f) {
    AViewGoFull::Describe(f);
    f("mc_scrollCategories", mc_scrollCategories)("mc_detail", mc_detail);
}

void ViewGoCategory::Init() {
    _this = this;
    mc_scrollCategories->Init({this, &ViewGoCategory::OnClick});
    mc_detail->Init();
    Object().SetActive(false);
}

void ViewGoCategory::SetPortrait() {
    LayOutFrame();
    // Both halves are laid out although one is hidden, so switching between them later needs no
    // new layout.
    mc_scrollCategories->SetPortrait();
    mc_detail->SetPortrait();
}

void ViewGoCategory::SetLandscape() {
    LayOutFrame();
    mc_scrollCategories->SetLandscape();
    mc_detail->SetLandscape();
}

void ViewGoCategory::OnViewUpdate() {
    IViewsParent::_this->BgPatternMove();
    mc_scrollCategories->UpdateLocal();  // it finds the detail's buttons too
}

void ViewGoCategory::OnClick(AButton& aButton) {
    switch (aButton._eButton()) {
        case EButton::_MUSIC: mc_detail->SetAudioMute(); break;
        // The game opens only through the callback given to the parental check.
        case EButton::_REDIRECT: IsParentControl(nullptr, {this, &ViewGoCategory::Install}); break;
        case EButton::_QUIT:
            // Quit goes back one step: from the detail to the rows, and from the rows out of the
            // page.
            if (IsDetailOpen()) {
                CloseDetail();
            } else {
                Close();
            }
            break;
        default: break;
    }
}

void ViewGoCategory::Install() {
    OpenGame(mc_detail->_ruleGameAll()->_package(), EAdUnitType::_INTERSTITIAL);
}

void ViewGoCategory::SetPause(bool isPause) {
    LogPause("PageCategory", isPause);
    AViewGoFull::SetPause(isPause);
}

void ViewGoCategory::Hide() {
    // The video player is no part of the page, and would play on without it.
    if (IsDetailOpen()) {
        // This also switches the rows back on, so the page does not reopen on an old detail.
        CloseDetail();
    }
    AViewGoFull::Hide();
}

void ViewGoCategory::ShowDetail(std::shared_ptr<RuleGameAll> rule, TexturePtr texture2D) {
    mc_scrollCategories->Object().SetActive(false);
    mc_detail->Show(std::move(rule), std::move(texture2D));
    SetPosButQuit();
}

void ViewGoCategory::CloseDetail() {
    mc_scrollCategories->Object().SetActive(true);
    mc_detail->Hide();
    SetPosButQuit();
}

}  // namespace kibu
