/*
 * Lets an action go ahead only after a small sum has been completed. The static `IsShow` decides
 * whether to ask at all, and turns the answer into the caller's callbacks. One routine handle runs
 * the slide, the pop, the shake and the pauses, and answers are ignored while it is running. A
 * right answer and the close button both end in `IEHide`, `OnHide` and `Finish`; a wrong one
 * brings a new sum. `CloseEarly` skips that path and reports no answer.
 */
#include "sdk/ui/view_parent_control.h"

#include <numeric>

#include "platform/base/log.h"
#include "platform/scene/random.h"
#include "sdk/api/settings.h"
#include "sdk/ui/colliders.h"
#include "sdk/ui/updater.h"
#include "sdk/ui/view_waiting.h"

namespace kibu {
namespace {

constexpr int kSmallestSum = 5;
constexpr int kDigits = 10;
// Cannot be mistaken for an offered answer, as none of those is negative.
constexpr int kCloseAnswer = -99;
// Never equal to a number's text, which is how `OnHide` tells an unsolved sum.
constexpr char kUnanswered = '?';
constexpr std::size_t kAnswerButtons = 3;

// A pop takes 1 / 1.44, or about 0.69 seconds.
constexpr float kSpeed = 1.44f;  // slides, or pops, a second
constexpr float kPopScale = 1.3f;
constexpr float kPauseAfterPop = 0.61f;
constexpr float kShakeSeconds = 0.5f;
// Half a second of this makes 1080 degrees, which is three full swings.
constexpr float kShakeSpeed = 2160;  // degrees a second
constexpr float kShakeWidth = 0.05f;
constexpr float kPauseAfterShake = 0.377f;

constexpr float kPortraitScale = 0.48f;
constexpr float kClosePixelsPerUnit = 600;
constexpr float kAnswerPixelsPerUnit = 420;

const ComponentType<ViewParentControl> kViewParentControl{"ViewParentControl"};

void SetFace(AButton& button, const TexturePtr& texture, float pixelPerUnit) {
    // `Set` wants a position as well, so the present one is passed back and only the look changes.
    const Vec3 place = button._trans()->LocalPosition();
    button.Set(place.x, place.y, texture, pixelPerUnit);
}

}  // namespace

void ViewParentControl::IsShow(const DL_OnDone& onParentPauseOn, const DL_OnDone& onParentPauseOff,
                               const DL_OnDone& onCancel, const DL_OnDone& onReDirect) {
    if (ISettings::_this && ISettings::_this->IsOpen()) {
        onReDirect();
        return;
    }
    const Ref<ViewParentControl> gate = _this.As<ViewParentControl>();
    if (!gate || gate->IsShown()) {
        // Without a gate to ask, or with its question taken by somebody else, nothing leaves the app.
        onCancel();
        return;
    }
    onParentPauseOn();
    // The callbacks are captured by value, because the answer comes long after this call has
    // returned. The pause ends before either outcome runs, and anything but `_YES` counts as a
    // cancel.
    gate->Show([onParentPauseOff, onCancel, onReDirect](EButtonResponse answer) {
        onParentPauseOff();
        if (answer == EButtonResponse::_YES) {
            onReDirect();
        } else {
            onCancel();
        }
    });
}

void ViewParentControl::IsShow(const DL_OnDone& onCancel, const DL_OnDone& onReDirect) {
    IsShow(nullptr, nullptr, onCancel, onReDirect);
}

void ViewParentControl::Describe(Fields& f) {
    ASlidingDialog::Describe(f);
    f.Own("mh_collider", mh_collider)("mc_spRenFrameBg", mc_spRenFrameBg)("mh_transScale", mh_transScale);
    f("mc_butClosed", mc_butClosed)("ml_buts", ml_buts);
    f("mac_scaleHit", mac_scaleHit)("mac_hideng", mac_hideng);
    f("mh_transNumbers", mh_transNumbers)("mh_textNumber_answer", mh_textNumber_answer);
    f("mh_textNumber_1", mh_textNumber_1)("mh_textNumber_2", mh_textNumber_2);
    f("mh_textTitle1", mh_textTitle1)("mh_textTitle2", mh_textTitle2);
    f("mr_textureButYellow", mr_textureButYellow)("mr_textureButPink", mr_textureButPink);
    f("mr_textureButGreen", mr_textureButGreen)("mr_textureButRedClosed", mr_textureButRedClosed);
}

void ViewParentControl::CheckFields() const {
    // `SetOrientation` indexes the buttons 0 to 2 directly, so the count is checked here.
    if (ml_buts.size() != kAnswerButtons) {
        throw ContentError("the gate needs three answer buttons");
    }
}

void ViewParentControl::Init() {
    if (!_this) {
        _this = this;
        Object().SetActive(false);
    }
}

void ViewParentControl::SetLanguage() {
    mh_textTitle1->text = Localized("title1");
    mh_textTitle2->text = Localized("title2");
}

void ViewParentControl::SetPortrait() { SetOrientation(kPortraitScale * NarrowScreenScale()); }

void ViewParentControl::SetLandscape() { SetOrientation(1); }

void ViewParentControl::SetOrientation(float scale) {
    mh_collider->size = IKibuViews::_this->_screenFullSize();
    SetFace(*mc_butClosed, mr_textureButRedClosed, kClosePixelsPerUnit);
    SetFace(*ml_buts[0], mr_textureButYellow, kAnswerPixelsPerUnit);
    SetFace(*ml_buts[1], mr_textureButPink, kAnswerPixelsPerUnit);
    SetFace(*ml_buts[2], mr_textureButGreen, kAnswerPixelsPerUnit);
    mh_transScale->SetLocalScaleXY(scale);
}

void ViewParentControl::Show(DL_OnButtonResponce onFinish) {
    OnFinish = std::move(onFinish);
    // The pop scales this slot and does not put it back.
    mh_textNumber_answer->Object().SetLocalScale(Vec3(1));
    mh_transNumbers->SetLocalX(0);  // a shake may have been cut short
    if (!IsShown()) {
        // Over another full-screen view, such as an ad, the small view stays aside until that one closes.
        m_isOverFullScreenView = IViewsParent::_this->IsViewShowedExceptSmall();
        // Remembered so that `Finish` can tell whether another view has opened beneath in the
        // meantime.
        m_viewBeneath = IUpdater::_this->_view();
    }
    SetActive_On();
    if (!m_isOverFullScreenView) {
        IViewsParent::_this->OnViewShowedExceptSmall();
    }
    Restart(_animation, IEShow());
}

void ViewParentControl::InitLocal() {
    m_rndAnswer = Random::Int(kSmallestSum, kDigits);
    int first = Random::Int(0, m_rndAnswer);
    // Equal halves are drawn again, so a sum of 8 is never asked as 4 + 4. An odd sum passes the
    // first time.
    while (first == m_rndAnswer - first) {
        first = Random::Int(0, m_rndAnswer);
    }
    mh_textNumber_1->text = std::to_string(first);
    mh_textNumber_2->text = std::to_string(m_rndAnswer - first);
    mh_textNumber_answer->text = kUnanswered;
    OfferAnswers();
}

// The right button is picked first; the others draw from 0 to 9 without the answer. Each number is
// struck out once used, so for a sum of 7 the buttons may read 3, 7 and 0, but never show a number
// twice.
void ViewParentControl::OfferAnswers() {
    const Ref<AButton> right = Random::Pick(ml_buts);
    std::vector<int> wrong(kDigits);
    std::iota(wrong.begin(), wrong.end(), 0);
    std::erase(wrong, m_rndAnswer);
    for (const Ref<AButton>& button : ml_buts) {
        const int number = button == right ? m_rndAnswer : Random::Pick(wrong);
        std::erase(wrong, number);
        button->_text()->text = std::to_string(number);
    }
}

void ViewParentControl::OnClick(AButton& aButton) {
    if (aButton._eButton() == EButton::_QUIT) {
        OnAnswer(kCloseAnswer);
    } else if (aButton._eButton() == EButton::_YES) {
        // Reads the number back from the label, where `OfferAnswers` has written it.
        OnAnswer(std::stoi(aButton._text()->text));
    }
}

void ViewParentControl::OnAnswer(int number) {
    // Drops any tap during a slide, pop, shake or pause, the close button's included. A second tap
    // cannot start another ending.
    if (_animation.IsRunning()) {
        return;
    }
    if (number == kCloseAnswer) {
        Restart(_animation, IEHide());
    } else if (number == m_rndAnswer) {
        // Fills the gap on screen, and is also what `OnHide` later compares to decide the result.
        mh_textNumber_answer->text = std::to_string(number);
        Restart(_animation, IEHit());
    } else {
        Restart(_animation, IEMiss());
    }
}

Routine ViewParentControl::IEShow() {
    InitLocal();
    co_await SlideIn(mc_spRenFrameBg->Size().y, kSpeed);
}

Routine ViewParentControl::IEHit() {
    SceneObject& slot = mh_textNumber_answer->Object();
    slot.SetLocalScaleXY(0.0f);
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t += Time::Delta() * kSpeed;
        slot.SetLocalScaleXY(mac_scaleHit.Evaluate(t) * kPopScale);
    }
    co_await Seconds(kPauseAfterPop);
    // Awaited inside this routine, so `_animation` keeps running and taps stay ignored until the
    // gate has gone.
    co_await IEHide();
}

Routine ViewParentControl::IEMiss() {
    for (float t = 0; t < kShakeSeconds;) {
        co_await NextFrame();
        t += Time::Delta();
        // Not reset between shakes, so each one carries on from the angle where the last stopped.
        m_angle += Time::Delta() * kShakeSpeed;
        mh_transNumbers->SetLocalX(std::sin(m_angle * kDegToRad) * kShakeWidth);
    }
    // Frames seldom end exactly on a full swing, so the row is put back by hand.
    mh_transNumbers->SetLocalX(0);
    co_await Seconds(kPauseAfterShake);
    // A new sum with new answers, so the remaining buttons cannot simply be tried in turn.
    InitLocal();
}

Routine ViewParentControl::IEHide() {
    co_await SlideOut(mc_spRenFrameBg->Size().y, kSpeed);
    OnHide();
}

void ViewParentControl::OnHide() {
    const bool isSolved = mh_textNumber_answer->text == std::to_string(m_rndAnswer);
    Finish(isSolved ? EButtonResponse::_YES : EButtonResponse::_ESC);
}

void ViewParentControl::Finish(EButtonResponse response) {
    _animation.Stop();
    // A full-screen view that opened beneath it meanwhile, such as an ad, keeps its blocker and the small
    // view aside. The menu page, which leaves the game in sight, does not count.
    Close(IUpdater::_this->_view() != m_viewBeneath && AView::IsFullScreenViewActive());
    IViewWaiting::_this->Hide();
    // Comes last, when the gate is already closed, so the callback is free to open another view or
    // ask again.
    OnFinish(response);
}

void ViewParentControl::CloseEarly() {
    // `OnFinish` is not called on this path, so the caller gets neither a yes nor a cancel.
    _animation.Stop();
    Close(false);
}

void ViewParentControl::Close(bool isViewBeneathNew) {
    // Keeps a second close from reporting another hiding to the views' parent.
    if (!IsShown()) {
        return;
    }
    if (isViewBeneathNew) {
        // Only the gate's own update and object are taken away. `SetActive_Off` would also drop
        // the full-screen blocker, which the new view still needs.
        IUpdater::_this->DelViewOnTop();
        Object().SetActive(false);
        return;
    }
    // Mirrors `Show`: the hiding is reported only if the gate itself reported the showing.
    if (!m_isOverFullScreenView) {
        IViewsParent::_this->OnViewHiddenExceptSmall();
    }
    SetActive_Off();
}

void ViewParentControl::SetActive_On() {
    Object().SetActive(true);
    IColliders::_this->SetFullScreen(true);
    // Uses the place on top, so the view beneath stays registered as `_view()`, which `Show` and
    // `Finish` compare.
    IUpdater::_this->SetViewOnTop({this, &ViewParentControl::OnViewUpdate});
}

void ViewParentControl::SetActive_Off() {
    IUpdater::_this->DelViewOnTop();
    Object().SetActive(false);
    IColliders::_this->SetFullScreen(false);
}

}  // namespace kibu
