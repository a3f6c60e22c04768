// The full-screen sprite that covers and reveals the screen at every change of level.
#pragma once

#include "platform/render/sprite_renderer.h"

namespace kibu {

/// Fades run in real time and always take the full fade time. A new one starts from the present alpha and
/// drops the callbacks of the one before.
class CameraFadeController final : public Component {
public:
    using actionCameraFade = Callback<>;

    static inline Ref<CameraFadeController> instance;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    /// Covers the screen at once.
    void Init();

    /// Covers the screen.
    void FadeIn(actionCameraFade onActionComplete = {}) { FadeIn({}, std::move(onActionComplete)); }
    void FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete);
    /// Reveals the screen.
    void FadeOut(actionCameraFade onActionComplete = {}) { FadeOut({}, std::move(onActionComplete)); }
    void FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete);

    /// 1 is covered, 0 is clear.
    float Alpha() const { return _spriteRenderer->color.a; }

    /// Seconds; also the time over which tunes cross-fade.
    float _cameraFadeTime = 0.8f;
    /// Nothing raises it: a fade reports through its own callback.
    Event<> OnCameraFade_Complete;

private:
    void SetColor(float to);
    void OnColor_Start() { _onActionStart.CallOnce(); }
    void OnColor_Update(float val) { _spriteRenderer->color.a = val; }
    void OnColor_Complete();

    Ref<SpriteRenderer> _spriteRenderer;
    bool _isFadeInProgress = false;
    actionCameraFade _onActionStart;
    actionCameraFade _onActionComplete;
};

}  // namespace kibu
