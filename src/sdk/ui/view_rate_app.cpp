/*
 * Runs the rating dialog from opening to reported result. `Show` stores the callbacks, lays the
 * panel out for the current orientation and language, and starts the slide-in; a tap on one of the
 * two buttons starts the slide-out, which ends in `Hide`. From there the quit path goes straight
 * to `Finish`, while the rate path passes through the parental gate first. The outcome travels in
 * `me_rateAppResult`, and `Finish` sends it, opens the store if it is a redirect, and calls back.
 */
#include "sdk/ui/view_rate_app.h"

#include "platform/base/log.h"
#include "platform/scene/templates.h"
#include "sdk/api/kibu_main.h"
#include "sdk/core/net_request.h"
#include "sdk/core/replies.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/rate_texts.h"
#include "sdk/ui/view_parent_control.h"
#include "sdk/ui/view_waiting.h"

namespace kibu {

/// What differs between portrait and landscape.
struct ViewRateApp::Look {
    /// A picture's place and pixels per unit.
    struct Picture {
        Vec2 at;
        // Texture pixels to one unit, so a larger number draws a smaller picture: 120 pixels at
        // 1200 are 0.1 units wide.
        float pixelsPerUnit;
    };

    Vec2 panel;
    float innerHeight, innerY;
    Picture close;
    // The side of the square tap area, set apart from the size of the drawn cross.
    float closeTapSize;
    Picture rate;
    float likePixelsPerUnit;
    float questionY, buttonTextY;
    Picture firstStar;
    // The distance from one star to the next, going right from `firstStar`. In portrait the third
    // star lies at -0.24 + 2 * 0.12 = 0.
    float starStep;
    Vec2 animalAt;
    float animalScale;
};

namespace {

// At this rate one slide takes about 0.75 seconds.
constexpr float kSlideSpeed = 1.33f;   // slides a second
constexpr float kGlowSpeed = -13;      // degrees a second
constexpr float kInnerShare = 0.95f;   // of the panel's width
constexpr float kTextMargin = 0.025f;  // the same
constexpr float kAnimalZ = -1;

const ComponentType<ViewRateApp> kViewRateApp{"ViewRateApp"};

}  // namespace

void ViewRateApp::Describe(Fields& f) {
    ASlidingDialog::Describe(f);
    f("mh_spRenBg", mh_spRenBg)("mh_spRenBg2", mh_spRenBg2)("mc_spRenLike", mc_spRenLike);
    f("mc_butClosed", mc_butClosed)("mh_butRate", mh_butRate);
    f("mh_textTitle1", mh_textTitle1)("mh_textTitle2", mh_textTitle2);
    f("mhl_spRenStar", mhl_spRenStar)("mhl_transSun", mhl_transSun);
    f("mr_textureLike", mr_textureLike)("mr_textureButRate", mr_textureButRate);
    f("mr_textureStar", mr_textureStar)("mr_textureStarSun", mr_textureStarSun);
}

void ViewRateApp::CheckFields() const {
    // `PlaceStars` indexes the glows by the star's number, so a shorter glow list would be read
    // past its end. Extra glows pass the check.
    if (mhl_transSun.size() < mhl_spRenStar.size()) {
        throw ContentError("every star needs a glow");
    }
}

void ViewRateApp::Init() {
    // The first instance takes the slot; a later one skips the whole block. The animal is made
    // here, and `LayOut` dereferences it, so this must run before any layout.
    if (!_this) {
        _this = this;
        Object().SetActive(false);
        mh_transAnimal = Instantiate(Templates::Load("Kibu/Views/Rate/Anime/anime"), mh_trans);
    }
}

void ViewRateApp::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                       DL_OnRateAppResult onRateAppResult) {
    OnBeforeShowing = std::move(onBeforeShowing);
    OnBeforeShowing();
    OnAfterShowing = std::move(onAfterShowing);
    // Quitting is the default outcome, so the quit button has nothing to record; only `Rate`
    // changes this.
    me_rateAppResult = ERateAppResult::_CANCEL;
    OnRateAppResult = std::move(onRateAppResult);
    // `CloseEarly` can stop a slide-out that still has a redirect pending. Without this reset,
    // quitting the next showing would lead to the gate.
    Redirect = nullptr;

    // Read at each showing and before the layout, because `PlaceTexts` picks its texts and font
    // sizes by it.
    m_systemLanguage = static_cast<SystemLanguage>(IKibuMain::_this->GetLanguage());
    if (KibuViews::_isScreenPortrait()) {
        SetPortrait();
    } else {
        SetLandscape();
    }
    IViewsParent::_this->OnViewShowedExceptSmall();
    SetActive_On();
    Restart(_animation, IEShow());
}

// The slide distance is the panel's height, so the layout must have sized `mh_spRenBg` before this
// starts.
Routine ViewRateApp::IEShow() {
    IViewsParent::_this->SetBackgroundShowBlackAlpha(0);
    co_await SlideIn(mh_spRenBg->Size().y, kSlideSpeed);
}

void ViewRateApp::OnViewUpdate() {
    AView::OnViewUpdate();
    for (const Ref<SceneObject>& glow : mhl_transSun) {
        // Scaling by the frame time keeps the turning speed the same at any frame rate.
        glow->SetLocalAngle(glow->LocalAngle() + kGlowSpeed * Time::Delta());
    }
}

void ViewRateApp::OnClick(AButton& aButton) {
    const EButton role = aButton._eButton();
    // Taps during a slide are dropped, so a second tap can't restart the slide-out or change the
    // choice already made.
    if (_animation.IsRunning() || (role != EButton::_RATE && role != EButton::_QUIT)) {
        return;
    }
    if (role == EButton::_RATE) {
        // Only noted here; `Hide` acts on it once the panel has slid out, so the gate does not
        // open over the dialog.
        Redirect = {this, &ViewRateApp::Rate};
    }
    Restart(_animation, IEHide());
}

Routine ViewRateApp::IEHide() {
    co_await SlideOut(mh_spRenBg->Size().y, kSlideSpeed);
    Hide();
}

// With a redirect pending, `Finish` is left to the gate's callbacks, and the result stays open
// until the gate is answered or closed.
void ViewRateApp::Hide() {
    SetActive_Off();
    IViewWaiting::_this->Hide();
    if (Redirect) {
        Redirect.CallOnce();
    } else {
        Finish();
    }
}

void ViewRateApp::Rate() {
    // Set before the gate asks, since a right answer goes directly to `Finish`. Closing the gate
    // replaces it with `_PARENT_FAILED`.
    me_rateAppResult = ERateAppResult::_REDIRECT;
    const auto pause = [this] {
        SetEnabled(false);
        SetEnabled(true);
    };
    const auto cancel = [this] {
        me_rateAppResult = ERateAppResult::_PARENT_FAILED;
        Finish();
    };
    ViewParentControl::IsShow({this, pause}, nullptr, {this, cancel}, {this, &ViewRateApp::Finish});
}

void ViewRateApp::Finish() {
    // Taken first, since either callback may show the dialog again.
    const ERateAppResult result = me_rateAppResult;
    const DL_OnRateAppResult onResult = std::exchange(OnRateAppResult, nullptr);

    // Every outcome that gets here is sent, cancelled ones included; only a redirect goes on to
    // open the store.
    INetRequest::_this->SendRateAppResult(&TRate::Parse, result, 0);
    if (result == ERateAppResult::_REDIRECT) {
        IKibuMain::_this->OpenRateAppInMarket();
    }
    IViewsParent::_this->SetBackgroundHide();
    // Answers the call made in `Show`. On the rate path it comes after the gate, not when the
    // panel slides out.
    IViewsParent::_this->OnViewHiddenExceptSmall();
    OnAfterShowing();
    onResult(result);
}

void ViewRateApp::CloseEarly() {
    // Stopped first, so that a slide-out under way can't go on to `Hide` and from there to the
    // gate or `Finish`.
    _animation.Stop();
    if (IsShown()) {
        SetActive_Off();
        // The result is dropped: nothing is sent and neither closing callback runs. If the dialog
        // is no longer shown, as while the gate asks, the callback is kept for `Finish`.
        OnRateAppResult = nullptr;
        IViewsParent::_this->OnViewHiddenExceptSmall();
    }
}

void ViewRateApp::SetPortrait() {
    constexpr Look kLook{.panel = {0.831996f, 0.726f},
                         .innerHeight = 0.52f,
                         .innerY = -0.078f,
                         .close = {{-0.382f, 0.3273f}, 1200},
                         .closeTapSize = 0.1f,
                         .rate = {{0.2117f, -0.2024f}, 820},
                         .likePixelsPerUnit = 830,
                         .questionY = 0.1253f,
                         .buttonTextY = -0.051f,
                         .firstStar = {{-0.24f, 0.2702f}, 830},
                         .starStep = 0.12f,
                         .animalAt = {-0.179f, -0.244f},
                         .animalScale = 0.66f};
    LayOut(kLook);
}

void ViewRateApp::SetLandscape() {
    constexpr Look kLook{.panel = {1.32858f, 1.089f},
                         .innerHeight = 0.82f,
                         .innerY = -0.1f,
                         .close = {{-0.615f, 0.491f}, 840},
                         .closeTapSize = 0.15f,
                         .rate = {{0.328f, -0.305f}, 540},
                         .likePixelsPerUnit = 600,
                         .questionY = 0.21f,
                         .buttonTextY = -0.069f,
                         .firstStar = {{-0.4f, 0.44f}, 500},
                         .starStep = 0.2f,
                         .animalAt = {-0.299f, -0.358f},
                         .animalScale = 1};
    LayOut(kLook);
}

void ViewRateApp::LayOut(const Look& look) {
    const SpritePtr rounded = IViewResources::_this->_rect_180_angle_34_pivol_center();
    ViewResources::SetSliced(*mh_spRenBg, rounded, look.panel);
    // Both rectangles share one nine-sliced sprite, so their corners match though their sizes
    // differ. In portrait the inner one is 0.831996 * 0.95, about 0.79 units wide.
    ViewResources::SetSliced(*mh_spRenBg2, rounded, {look.panel.x * kInnerShare, look.innerHeight});
    mh_spRenBg2->Object().SetLocalXY({0, look.innerY});

    // The cross is borrowed from the parental gate, whose instance must therefore exist before
    // this dialog is laid out.
    const TexturePtr cross = IViewParentControl::_this.As<ViewParentControl>()->_textureButRedClosed();
    mc_butClosed->Set(look.close.at.x, look.close.at.y, cross, look.close.pixelsPerUnit);
    mc_butClosed->_boxCollider()->size = Vec2(look.closeTapSize);
    mh_butRate->Set(look.rate.at.x, look.rate.at.y, mr_textureButRate, look.rate.pixelsPerUnit);
    mc_spRenLike->sprite = ViewResources::CreateSprite(mr_textureLike, look.likePixelsPerUnit);

    PlaceTexts(look);
    PlaceStars(look);
    mh_transAnimal->SetLocalPosition({look.animalAt, kAnimalZ});
    mh_transAnimal->SetLocalScaleXY(look.animalScale);
}

void ViewRateApp::PlaceTexts(const Look& look) {
    const RateTexts texts = GetTitleSize(m_systemLanguage, KibuViews::_isScreenPortrait());
    // Half the inner panel less the margin, or 0.45 of the panel's width: about 0.374 in portrait
    // and 0.598 in landscape.
    const float rightEdge = look.panel.x * (kInnerShare / 2 - kTextMargin);
    const auto place = [rightEdge](TextMesh& mesh, std::string_view text, int fontSize, Vec2 at) {
        mesh.text = text;
        SetTextMeshInfo(mesh, TextAnchor::MiddleCenter, fontSize, at.x, at.y);
        // The text is anchored at its middle and grows equally to both sides, so its room is twice
        // the distance to the right edge. In portrait the question at x 0 gets about 0.749 units,
        // and the button text at 0.2117 about 0.325.
        FitText(mesh, 2 * (rightEdge - at.x));
    };
    place(*mh_textTitle1, texts.question, texts.questionSize, {0, look.questionY});
    place(*mh_textTitle2, texts.button, texts.buttonSize, {look.rate.at.x, look.buttonTextY});
}

void ViewRateApp::PlaceStars(const Look& look) {
    const SpritePtr star = ViewResources::CreateSprite(mr_textureStar, look.firstStar.pixelsPerUnit);
    const SpritePtr glow = ViewResources::CreateSprite(mr_textureStarSun, look.firstStar.pixelsPerUnit);
    for (std::size_t i = 0; i < mhl_spRenStar.size(); ++i) {
        mhl_spRenStar[i]->sprite = star;
        mhl_spRenStar[i]->Object().SetLocalXY(look.firstStar.at +
                                              Vec2{look.starStep * static_cast<float>(i), 0});
        // A glow needs no place of its own: it is a child of its star and moves with it.
        mhl_transSun[i]->Get<SpriteRenderer>()->sprite = glow;
    }
}

}  // namespace kibu
