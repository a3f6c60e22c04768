/*
 * Routes between the offer bar and the pages that open from it. A press, or a page that closes,
 * arrives in SetPage(), which either brings the bar back or slides it out first and opens the page
 * when the slide ends. The two callbacks stored by Set() are handed on as pages open and close, so
 * Set() has to run before a page opens, and Hide() drops them. SetActive_On() and SetActive_Off()
 * keep the object's activity in step with the updater's view slot.
 */
#include "sdk/offers/view_go_main.h"

#include "sdk/api/settings.h"
#include "sdk/offers/game_offers.h"
#include "sdk/ui/updater.h"

namespace kibu {
namespace {

constexpr Color kFullPageColor{1, 0.9725f, 0.9372f, 1};

const ComponentType<ViewGoMain> kViewGoMain{"ViewGoMain"};

}  // namespace

void ViewGoMain::Describe(Fields& f) {
    AViewGo::Describe(f);
    f("mc_mainPanel", mc_mainPanel);
}

void ViewGoMain::Init() {
    if (!_this) {
        _this = this;
    }
    mc_mainPanel->Init();
    Object().SetActive(false);
}

void ViewGoMain::Show() {
    // Undoes what an earlier closing or OpenSpecialOffer() left behind: the closing flag, gray
    // type 0 and the disabled state.
    _isClosing = false;
    SetActive_On();
    mc_mainPanel->SetGrayType(1);
    SetEnabled(true);
}

void ViewGoMain::Hide(DL_OnDone onHide) {
    // Set before the slide starts, so that OnClick() drops presses from now until the next Show().
    _isClosing = true;
    HidePanel({this, [this, onHide] { AViewGo::Hide(onHide); }});
}

void ViewGoMain::Hide() {
    SetActive_Off();
    _onBeforeShowing = nullptr;
    _onAfterShowing = nullptr;
}

void ViewGoMain::CloseEarly() {
    mc_mainPanel->SetHide();
    Hide();
}

void ViewGoMain::SetActive_On() {
    Object().SetActive(true);
    IUpdater::_this->SetView(&Object(), {this, &AView::OnViewUpdate});
}

void ViewGoMain::SetActive_Off() {
    IUpdater::_this->SetView(&Object(), nullptr);
    Object().SetActive(false);
}

// A dialog that opened over the bar leaves the updater's slot empty when it closes.
void ViewGoMain::OnUpdate() {
    if (_isShowingPanel() && !IUpdater::_this->HasView()) {
        SetActive_On();
    }
}

void ViewGoMain::OnClick(AButton& aButton) {
    if (!_isClosing) {
        SetPage(aButton._eButton());
    }
}

void ViewGoMain::Set(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing) {
    _onBeforeShowing = std::move(onBeforeShowing);
    // With no new callback to take over, the old one is called before it is replaced; otherwise
    // the old one is replaced without a call.
    if (!onAfterShowing) {
        _onAfterShowing.CallOnce();
    }
    _onAfterShowing = std::move(onAfterShowing);
}

void ViewGoMain::SetPage(EButton eButton) {
    switch (eButton) {
        case EButton::_NONE: OpenBar(nullptr); break;
        case EButton::_BACK: OpenBar(_onAfterShowing); break;
        case EButton::_ESC:
            if (GameOffers::IsDemoScene()) {
                IGameOffers::_this->Hide(nullptr);
            }
            break;
        case EButton::_GAME_OFFER_SETTING: HidePanel({this, &ViewGoMain::OpenSettings}); break;
        case EButton::_GAME_OFFER_CATEGORY: OpenFullPage(IViewGoCategory::_this.As<IAViewGo>()); break;
        case EButton::_GAME_OFFER_MYGAMES: OpenFullPage(IViewGoMyGames::_this.As<IAViewGo>()); break;
        case EButton::_GAME_OFFER_SPECIAL_OFFER:
            // Without an offer the press changes nothing and the bar stays where it is.
            if (IViewGoSpecialOffer::_this->HasOffer()) {
                HidePanel({this, &ViewGoMain::OpenSpecialOffer});
            }
            break;
        default: break;
    }
}

void ViewGoMain::OpenBar(DL_OnDone onDone) {
    IGameOffers::_this->OnSetViewActive(this, false, kBlack, std::move(onDone));
    mc_mainPanel->Show();
}

void ViewGoMain::OpenFullPage(Ref<IAViewGo> page) {
    // `_onBeforeShowing` is read when the slide has ended, not at the press, so a Hide() in
    // between leaves an empty callback to pass on.
    HidePanel({this, [this, page] {
                   IGameOffers::_this->OnSetViewActive(page, true, kFullPageColor, _onBeforeShowing);
               }});
}

void ViewGoMain::OpenSpecialOffer() {
    IGameOffers::_this->OnSetViewActive(IViewGoSpecialOffer::_this.As<IAViewGo>(), false, kBlack,
                                        _onBeforeShowing);
    mc_mainPanel->SetGrayType(0);
    SetEnabled(false);
}

void ViewGoMain::OpenSettings() {
    const auto before = [this] { _onBeforeShowing(); };
    const auto after = [this] {
        _onAfterShowing();
        SetActive_On();
    };
    const auto cancel = [this] {
        // A cancelled dialog brings the bar back without calling `_onAfterShowing`, unlike
        // `after`.
        SetActive_On();
        mc_mainPanel->Show();
    };
    // The game takes touches during the last fade, and may have had the bar hidden by its end.
    const auto finish = [this] {
        if (!_isClosing) {
            mc_mainPanel->Show();
        }
    };
    SetActive_Off();
    ISettings::_this->Show(true, {this, before}, {this, after}, {this, cancel}, {this, finish});
}

}  // namespace kibu
