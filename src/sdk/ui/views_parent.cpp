/*
 * Drives the screens as a group: InOrder calls one IHostedView method on a list of them, and the
 * lists differ from step to step in order and in members. The backdrop and the pattern are single
 * sprites that the screens share, so whoever shows one last decides its look. The scenario set by
 * SetViewSmall is paused when a larger view opens and resumed when it closes.
 */
#include "sdk/ui/views_parent.h"

#include "sdk/ui/colliders.h"
#include "sdk/ui/view_resources.h"

namespace kibu {
namespace {

constexpr float kPatternPixelsPerUnit = 212;
constexpr double kPatternDrift = 0.05;  // tiles a second

const ComponentType<ViewsParent> kViewsParent{"ViewsParent"};

}  // namespace

void ViewsParent::Describe(Fields& f) {
    f("mh_spRenBackground", mh_spRenBackground)("mh_spRenBgPattern", mh_spRenBgPattern);
    f("mc_updater", mc_updater)("mc_videoMotor", mc_videoMotor)("mc_viewWaiting", mc_viewWaiting);
    f("mc_ViewBanner", mc_ViewBanner)("mc_viewInterLoadig", mc_viewInterLoadig);
    f("mc_viewInterstitial", mc_viewInterstitial)("mc_viewReward", mc_viewReward);
    f("mc_viewParentControl", mc_viewParentControl)("mc_viewRateApp", mc_viewRateApp);
    f("mc_viewAppQuitTry", mc_viewAppQuitTry)("mc_viewWentWrong", mc_viewWentWrong);
    f("mc_viewLanguages", mc_viewLanguages)("mc_viewLegal", mc_viewLegal);
    f("mc_gameOffers", mc_gameOffers)("mc_settings", mc_settings);
}

// The video motor and the updater come before the screens. A second call returns at the start, so
// the screens are set up once.
void ViewsParent::Init() {
    if (_this) {
        return;
    }
    _this = this;
    SetBackgroundHide();
    InOrder(&IHostedView::Init, {mc_videoMotor});
    mc_updater->Init();
    InOrder(&IHostedView::Init,
            {mc_viewParentControl, mc_viewWaiting, mc_ViewBanner, mc_gameOffers, mc_viewInterLoadig,
             mc_viewInterstitial, mc_viewReward, mc_viewRateApp, mc_viewAppQuitTry, mc_viewWentWrong,
             mc_viewLanguages, mc_viewLegal, mc_settings});
    mh_spRenBgPattern->sprite =
        ViewResources::CreateSprite(IViewResources::_this->_bgPattern(), kPatternPixelsPerUnit);
    SetBgPatternHide();
}

void ViewsParent::SetLanguage() {
    InOrder(&IHostedView::SetLanguage, {mc_gameOffers, mc_viewInterstitial, mc_viewReward, mc_viewRateApp,
                                        mc_viewAppQuitTry, mc_viewWentWrong, mc_viewLanguages, mc_viewLegal,
                                        mc_viewParentControl, mc_settings, mc_viewWaiting, mc_videoMotor});
}

// layOut is SetPortrait or SetLandscape. The backdrop and the colliders take the new screen size
// before the screens lay themselves out.
void ViewsParent::LayOut(void (IHostedView::*layOut)()) {
    ViewResources::SetFullScreen(*mh_spRenBackground);
    IColliders::_this->SetFullScreenSize();
    InOrder(layOut, {mc_ViewBanner, mc_gameOffers, mc_viewInterLoadig, mc_viewInterstitial, mc_viewReward,
                     mc_viewRateApp, mc_viewAppQuitTry, mc_viewWentWrong, mc_viewLanguages, mc_viewLegal,
                     mc_viewParentControl, mc_settings, mc_viewWaiting, mc_videoMotor});
}

void ViewsParent::CloseEarly() {
    SetBackgroundHide();
    InOrder(&IHostedView::CloseEarly, {mc_videoMotor});
    mc_updater->CloseEarly();
    InOrder(&IHostedView::CloseEarly,
            {mc_gameOffers, mc_viewParentControl, mc_viewAppQuitTry, mc_viewInterLoadig, mc_viewInterstitial,
             mc_viewReward, mc_viewLanguages, mc_viewLegal, mc_viewRateApp, mc_settings, mc_viewWaiting,
             mc_viewWentWrong});
}

void ViewsParent::ShowBackground(Color color) {
    mh_spRenBackground->color = color;
    mh_spRenBackground->Object().SetActive(true);
}

void ViewsParent::SetBackgroundHide() { mh_spRenBackground->Object().SetActive(false); }

// True also when no scenario is set or a larger view is open. With scenario 1 set and no such view
// open, asking for 1 gives false and asking for 2 gives true.
bool ViewsParent::IsPauseScenario(Ref<IPauseScenario> scenario) const {
    return !mi_pauseScenario || mi_pauseScenario->GetId() != scenario->GetId() || m_isExceptSmall;
}

// A scenario set while a view is open gets no call from here until the next change, but
// IsPauseScenario already answers true for it.
void ViewsParent::SetExceptSmall(bool isOpen) {
    m_isExceptSmall = isOpen;
    if (mi_pauseScenario) {
        mi_pauseScenario->SetPause(isOpen);
    }
}

void ViewsParent::SetBgPatternShow(Ref<SceneObject> parent, Vec3 position, Vec2 size, Color color) {
    SceneObject& pattern = mh_spRenBgPattern->Object();
    pattern.SetParentKeepingLocal(parent);
    // The one pattern moves from parent to parent, so scale, place, colour and size are set anew
    // whenever it is shown.
    pattern.SetLocalScale(Vec3(1));
    pattern.SetLocalPosition(position);
    mh_spRenBgPattern->color = color;
    mh_spRenBgPattern->SetSize(size);
    pattern.SetActive(true);
}

void ViewsParent::BgPatternMove() {
    // Derived from the running time, not added up, so the drift does not depend on the frame rate:
    // 0.05 tiles a second is a whole tile in 20 seconds.
    mh_spRenBgPattern->material._OffSet = {0, static_cast<float>(Time::SinceStart() * kPatternDrift)};
}

void ViewsParent::SetBgPatternHide() { mh_spRenBgPattern->Object().SetActive(false); }

}  // namespace kibu
