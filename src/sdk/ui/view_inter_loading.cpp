/*
 * Covers the screen with a square that a turning arc draws in and later takes away, while a clip
 * plays on it. Show builds a chain of callbacks: the first sweep, the hand-off to onReDirect with
 * this view hidden, the return with the second sweep, and Finish. Without onReDirect the first
 * sweep leads straight to Finish. The steps are bound to the object in _steps, which CloseEarly
 * replaces to end the chain.
 */
#include "sdk/ui/view_inter_loading.h"

#include <algorithm>
#include <cmath>

#include "sdk/api/fader.h"
#include "sdk/ui/video_motor.h"

namespace kibu {
namespace {

// The arc that is left out, in degrees.
constexpr float kRevealed = 0;
constexpr float kSweptAway = 360;
// A full turn takes 360 / 277, about 1.3 seconds.
constexpr float kSweepSpeed = 277;  // degrees a second

constexpr float kSquareScale = 7;  // times the aspect ratio: it covers the screen
constexpr float kClipZ = -0.01f;
constexpr float kTitleY = -0.48f;

const ComponentType<ViewInterLoading> kViewInterLoading{"ViewInterLoading"};

}  // namespace

void ViewInterLoading::Describe(Fields& f) {
    f("mh_spRenBg", mh_spRenBg)("mh_renderVideo", mh_renderVideo)("mh_textTitle", mh_textTitle);
    f("m_cideoClip", m_cideoClip);
}

void ViewInterLoading::Init() {
    if (!_this) {
        _this = this;
        Object().SetActive(false);
    }
}

void ViewInterLoading::SetPortrait() { LayOut(/*titleFont=*/44, /*clipSize=*/0.55f); }

void ViewInterLoading::SetLandscape() { LayOut(/*titleFont=*/89, /*clipSize=*/0.64f); }

void ViewInterLoading::LayOut(int titleFont, float clipSize) {
    const float scale = kSquareScale * IKibuViews::_this->_aspectRatios();
    SceneObject& square = mh_spRenBg->Object();
    mh_spRenBg->sprite = IViewResources::_this->_rect_180_angle_0_pivol_center();
    square.SetLocalScaleXY(scale);
    square.Get<BoxCollider>()->size = Vec2(scale);
    square.SetLocalPosition({0, 0, 0});
    mh_renderVideo->Object().SetLocalPosition({0, 0, kClipZ});
    SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, titleFont, 0, kTitleY);
    // Only kept here: the player gets the new size with the next PlayAndSweep.
    m_sizeVideo = Vec2(clipSize);
}

void ViewInterLoading::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                            DL_OnDone onClosed) {
    mh_textTitle->Object().SetActive(false);
    mh_renderVideo->Object().SetActive(false);
    SetArc(kRevealed);
    onBeforeShowing();
    SetActive_On();
    IViewsParent::_this->OnViewShowedExceptSmall();
    mh_spRenBg->Object().SetActive(true);
    IFader::_this->Set_0();
    mh_textTitle->Object().SetActive(true);

    // The closures copy the callbacks, because they run long after Show has returned.
    const DL_OnDone finish{_steps.get(), [=, this] { Finish(onAfterShowing, onClosed); }};
    const auto comeBack = [=, this] {
        SetActive_On();
        IViewsParent::_this->OnViewShowedExceptSmall();  // the banner stood aside only until the hand-off
        PlayAndSweep(kRevealed, kSweptAway, finish);
    };
    const auto goOn = [=, this] {
        if (onReDirect) {
            // Hiding first frees the player, the slot and the blocker for whatever onReDirect
            // opens. The chain goes on only when the receiver calls comeBack.
            Hide();
            onReDirect({_steps.get(), comeBack});
        } else {
            finish();
        }
    };
    PlayAndSweep(kSweptAway, kRevealed, goOn);
}

void ViewInterLoading::PlayAndSweep(float from, float to, const DL_OnDone& onSwept) {
    const auto sweep = [=, this] { StartTask(_steps.get(), Sweep(from, to, onSwept)); };
    const auto onPlaying = [=, this] {
        mh_renderVideo->Object().SetActive(true);
        sweep();
    };
    // Success and failure both lead to the sweep, so a clip that can't play doesn't stop the
    // chain; the square then turns without it.
    IVideoMotor::_this->Show(GetLife(), mh_renderVideo, m_sizeVideo, "ViewInterLoading", "InterLoading",
                             m_cideoClip, EAdUnitType::_INTERSTITIAL, {_steps.get(), onPlaying},
                             {_steps.get(), sweep});
}

// onSwept is taken by value, since the routine outlives the call and a reference could dangle
// after the first wait.
Routine ViewInterLoading::Sweep(float from, float to, DL_OnDone onSwept) {
    const float length = std::abs(to - from);
    for (float swept = 0; swept < length;) {
        co_await NextFrame();
        // The step follows the frame time, about 9.2 degrees at 30 frames a second. The limit
        // makes the last step land exactly on `to`, even after a long frame.
        swept = std::min(swept + Time::Delta() * kSweepSpeed, length);
        SetArc(std::lerp(from, to, swept / length));
    }
    onSwept();
}

void ViewInterLoading::SetArc(float degrees) {
    mh_spRenBg->material._Arc2 = degrees;
    // The clip gets the same arc, so it appears and vanishes together with the square.
    mh_renderVideo->material._Arc2 = degrees;
}

void ViewInterLoading::Hide() {
    IViewsParent::_this->OnViewHiddenExceptSmall();
    IVideoMotor::_this->Hide();
    SetActive_Off();
}

void ViewInterLoading::Finish(const DL_OnDone& onAfterShowing, const DL_OnDone& onClosed) {
    // onAfterShowing runs while the view is still up, onClosed once it is hidden and the player is
    // released.
    onAfterShowing();
    Hide();
    onClosed();
    IFader::_this->StartingFrom50([] {});
}

void ViewInterLoading::CloseEarly() {
    // Replaced even when the view is hidden, because during the hand-off it is hidden while
    // comeBack is still pending. Neither onAfterShowing nor onClosed is called from here.
    _steps = std::make_unique<Tracked>();
    if (IsShown()) {
        Hide();
    }
}

}  // namespace kibu
