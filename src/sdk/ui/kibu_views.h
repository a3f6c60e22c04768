// The root of the view layer: made once, kept across scenes, and laid out again when the device is turned.
#pragma once

#include "platform/device/device.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"
#include "sdk/api/views.h"

namespace kibu {

class Colliders;
class Fader;
class ViewResources;
class ViewsParent;

class KibuViews final : public Component, public IKibuViews {
public:
    /// Raised after every layout.
    static inline EngineStatic<Event<>> ChangeOrientation;
    /// `_NO` when the cross-promotion pages open, `_YES` when they have closed.
    static inline EngineStatic<Event<EButtonResponse>> _cameraViduZev;

    /// Builds the layer through the dispatcher; `onDone` comes before its first layout, or at once when it
    /// exists.
    static void Create(DL_OnDone onDone);
    /// `autoRotation` until the first layout.
    static ScreenOrientation _eScreenOrientation() { return *me_screenOrientation; }
    static bool _isScreenPortrait();
    static void CameraViduZev(EButtonResponse response) { _cameraViduZev->Raise(response); }

    void Describe(Fields& f) override;

    Ref<Camera> _camera() const override { return mc_camera; }
    float _xLeft() const override { return m_xLeft; }
    Vec2 _screenFullSize() const override { return m_screenFullSize; }
    const Curve& _acButtonClick() const override { return mac_buttonClick; }
    const Curve& _acLerpScroll() const override { return mac_lerpScroll; }
    Color GetButtonColorActive() const override;
    Color GetButtonColorDisabled() const override;
    void SetOrientation(int width) override;
    void SetLanguage() override;
    float GetWidthTextMesh(const TextMesh& text) const override;
    float _aspectRatios() const override { return m_aspectRatios; }
    bool _isSquare() const override;
    void CloseEarly() override;
    void AppQuit() override { m_taskCancel.Stop(); }

private:
    void Init(const DL_OnDone& onDone);
    void LayOut();
    Routine TaskIsChangeOrientation();

    static inline EngineStatic<ScreenOrientation> me_screenOrientation{ScreenOrientation::autoRotation};

    Ref<Camera> mc_camera;
    Ref<Fader> mc_fader;
    Ref<Colliders> mc_colliders;
    Ref<ViewsParent> mc_viewsParent;
    Ref<ViewResources> mc_viewResources;
    Curve mac_buttonClick;
    Curve mac_lerpScroll;

    float m_xLeft = 0;
    Vec2 m_screenFullSize{0, 0};
    float m_aspectRatios = 1;  // the long side over the short one

    RoutineHandle m_taskCancel;
    int _watchedWidth = 0;
    DL_OnDone OnTaskChangeOrientation;  // set while the watcher waits for the plugin's answer
};

/// One of two values, by the orientation of the last layout.
template <class T>
T ByOrientation(const T& portrait, const T& landscape) {
    return KibuViews::_isScreenPortrait() ? portrait : landscape;
}

}  // namespace kibu
