/*
 * Hosts the offer pages: it initialises them, passes language and layout on to them and remembers
 * which one is active. Show installs the caller's callbacks and asks for a page. OnSetViewActive
 * records the page it is given and shows it, and Hide, SetPause and CloseEarly then act on that
 * page. Hiding ends in OnHidden, which takes the callbacks out again and answers the caller.
 */
#include "sdk/offers/game_offers.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "sdk/api/settings.h"
#include "sdk/core/net_request.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

const ComponentType<GameOffers> kGameOffers{"GameOffers"};

}  // namespace

void GameOffers::Describe(Fields& f) {
    f("mh_butBgFull", mh_butBgFull)("mc_pageMain", mc_pageMain);
    f("mc_viewGoCategory", mc_viewGoCategory)("mc_viewGoMyGames", mc_viewGoMyGames);
    f("mc_viewGoSpecialOffer", mc_viewGoSpecialOffer);
    f("mr_setting", mr_setting)("mr_category", mr_category)("mr_myGames", mr_myGames);
    f("mr_categoryFon", mr_categoryFon)("mr_closedIcon", mr_closedIcon);
    f("mr_butInstallMyGames", mr_butInstallMyGames);
}

void GameOffers::Init() {
    // The first instance to get here stays registered; a repeated call changes nothing.
    if (_this) {
        return;
    }
    _this = this;
    _thisResources = this;
    // Both pointers are set by now, so a page can reach the host and its pictures from its own
    // Init.
    InOrder(&IHostedView::Init, {mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer, mc_pageMain});
    Object().SetActive(false);
}

void GameOffers::SetLanguage() {
    InOrder(&IHostedView::SetLanguage,
            {mc_pageMain, mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer});
}

// The argument is a pointer to SetPortrait or SetLandscape, so one pass serves both orientations.
// The backdrop and its tap area are resized before the pages are laid out.
void GameOffers::LayOut(void (IHostedView::*layOut)()) {
    ViewResources::SetFullScreen(*mh_butBgFull->_spRen());
    mh_butBgFull->_boxCollider()->size = IKibuViews::_this->_screenFullSize();
    InOrder(layOut, {mc_pageMain, mc_viewGoCategory, mc_viewGoMyGames, mc_viewGoSpecialOffer});
}

void GameOffers::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) {
    INetRequest::_this->SendEventShowing(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, 0, 0, "");
    Object().SetActive(true);
    KibuViews::CameraViduZev(EButtonResponse::_NO);
    SetStatusCameraViduZev(false);
    // The callbacks go in before SetPage, so that they are in place for the page change it asks
    // for.
    IViewGoMain::_this->Set(std::move(onBeforeShowing), std::move(onAfterShowing));
    ISettings::_this->Set(std::move(onSettingUpdate));
    IViewGoMain::_this->SetPage(EButton::_NONE);
}

void GameOffers::OnSetViewActive(Ref<IAViewGo> page, bool isBgFull, Color color, DL_OnDone onDone) {
    mi_viewActive = page;
    // Clears what OnHidden set, so that the next Hide goes through the page again.
    _isPageHidden = false;
    mh_butBgFull->Object().SetActive(isBgFull);
    mh_butBgFull->_spRen()->color = color;
    page->Show();
    onDone();
}

void GameOffers::Hide(DL_OnDone onClosed) {
    // With nothing to hide the caller is answered at once, so a Hide without a Show still
    // completes.
    if (!Object().IsActiveSelf() || !mi_viewActive) {
        onClosed();
    } else if (_isPageHidden) {
        // Hiding it again would take the updater's slot and the blocker from whichever screen has them now.
        OnHidden(onClosed);
    } else {
        mi_viewActive->Hide({this, [this, onClosed] { OnHidden(onClosed); }});
    }
}

// Everything is put back before onClosed runs, so a Show made from inside that callback is not
// undone afterwards. The object stays active and mi_viewActive is kept, which is how a second Hide
// reaches the middle branch above.
void GameOffers::OnHidden(const DL_OnDone& onClosed) {
    _isPageHidden = true;
    KibuViews::CameraViduZev(EButtonResponse::_YES);
    SetStatusCameraViduZev(true);
    ISettings::_this->Set(nullptr);
    IViewGoMain::_this->Set(nullptr, nullptr);
    mh_butBgFull->Object().SetActive(false);
    onClosed();
}

void GameOffers::SetPause(bool isPause) {
    Log::Error(std::string("ViewGameOffer: SetPause: _isPause = ") + (isPause ? "True" : "False"));
    if (mi_viewActive) {
        mi_viewActive->SetPause(isPause);
    }
}

void GameOffers::CloseEarly() {
    if (Object().IsActiveSelf() && mi_viewActive) {
        mi_viewActive->CloseEarly();
    }
    // Switched off whether or not there was a page to close.
    Object().SetActive(false);
}

bool GameOffers::IsDemoScene() { return Engine::Current().SceneName().find("_viduZev") != std::string::npos; }

void GameOffers::SetStatusCameraViduZev(bool isActive) {
    // In other scenes the cameras are left as they are, even one that has the name below.
    if (!IsDemoScene()) {
        return;
    }
    for (const Ref<Camera>& camera : Scene::Current().FindAll<Camera>()) {
        if (camera->Name() == "CameraForUIButtons") {
            camera->SetEnabled(isActive);
        }
    }
}

}  // namespace kibu
