/*
 * Fades by tweening the alpha of one sprite: FadeIn and FadeOut store their callbacks and hand a
 * target alpha to SetColor, and the tween reports back through the OnColor methods.
 */
#include "framework/flow/camera_fade_controller.h"

#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<CameraFadeController> kCameraFadeController{"CameraFadeController"};

void CameraFadeController::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer)("_cameraFadeTime", _cameraFadeTime);
}

void CameraFadeController::Init() {
    instance = this;
    // Alpha is set directly, without a tween, so the cover is there before the first reveal.
    OnColor_Update(1);
}

void CameraFadeController::FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    SetColor(1);
}

void CameraFadeController::FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    SetColor(0);
}

void CameraFadeController::SetColor(float to) {
    // A finished reveal has switched the renderer off, so a new cover would stay unseen without
    // this.
    _spriteRenderer->SetEnabled(true);
    _isFadeInProgress = true;
    // Two tweens on this object would both write the alpha.
    Tween::Stop(Object());
    Tween::Value(Object(), Alpha(), to, {this, &CameraFadeController::OnColor_Update},
                 {.time = _cameraFadeTime,
                  .isRealTime = true,
                  .onStart = {this, &CameraFadeController::OnColor_Start},
                  .onComplete = {this, &CameraFadeController::OnColor_Complete}});
}

void CameraFadeController::OnColor_Complete() {
    // The flag and the renderer are settled before the callback, so a fade begun from the callback
    // is not undone here.
    _isFadeInProgress = false;
    if (Alpha() == 0) {
        _spriteRenderer->SetEnabled(false);
    }
    _onActionComplete();
}

}  // namespace kibu
