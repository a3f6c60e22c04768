/*
 * Joins the frame, the carousel and the suggestions into one page and routes its taps. The
 * carousel reports tapped buttons to OnClick, while ClickItem and ClickLikeItem pass through the
 * parental gate before a game or store address is opened.
 */
#include "sdk/offers/my_games/page.h"

namespace kibu {

static const ComponentType<ViewGoMyGames> kViewGoMyGames{"ViewGoMyGames"};

void ViewGoMyGames::Describe(Fields& f) {
    AViewGoFull::Describe(f);
    f("mc_likeGames", mc_likeGames)("mc_items", mc_items);
}

void ViewGoMyGames::Init() {
    _this = this;
    Object().SetActive(false);
    mc_likeGames->Init();
    mc_items->Init({this, &ViewGoMyGames::OnClick});
}

void ViewGoMyGames::SetPortrait() {
    LayOutFrame();
    mc_likeGames->SetPortrait();
    mc_items->SetPortrait();
}

void ViewGoMyGames::SetLandscape() {
    LayOutFrame();
    mc_likeGames->SetLandscape();
    mc_items->SetLandscape();  // it takes the room that the suggestions leave
}

void ViewGoMyGames::OnViewUpdate() {
    IViewsParent::_this->BgPatternMove();
    mc_items->UpdateLocal();  // it finds the page's buttons too
}

void ViewGoMyGames::OnClick(AButton& aButton) {
    switch (aButton._eButton()) {
        // Here _ITEM means a suggestion, so the button's object must carry a LikeGameItem.
        case EButton::_ITEM: aButton.Object().Get<LikeGameItem>()->Click(); break;
        case EButton::_QUIT: Close(); break;
        default: break;
    }
}

void ViewGoMyGames::SetPause(bool isPause) {
    LogPause("PageMyGames", isPause);
    AViewGoFull::SetPause(isPause);
}

void ViewGoMyGames::SetMyGames(const std::vector<std::shared_ptr<RuleGameAll>>& games) {
    mc_items->SetMyGames(games);
    // Gets the same list as the carousel, so that a game shown there is not suggested as well.
    mc_likeGames->FindOtherGames(games);
}

void ViewGoMyGames::ClickItem(const std::string& package) {
    // The package is captured by value because the gate may call back after the caller's string is
    // gone.
    IsParentControl(nullptr, {this, [this, package] { OpenGame(package, EAdUnitType::_BANNER); }});
}

void ViewGoMyGames::ClickLikeItem(const std::string& urlClick) {
    IsParentControl(nullptr, [urlClick] { OpenURLMarket(urlClick); });
}

}  // namespace kibu
