// The layer that draws the kit's screens, and the host of those screens. It is 2 units high, from -1 to 1.
#pragma once

#include "platform/base/math.h"
#include "sdk/api/scenarios.h"

namespace kibu {

class Camera;
class Curve;
class SceneObject;
class TextMesh;

class IKibuViews {
public:
    static inline Ref<IKibuViews> _this;
    virtual ~IKibuViews() = default;

    virtual Ref<Camera> _camera() const = 0;
    /// The left edge; the right one is its opposite.
    virtual float _xLeft() const = 0;
    virtual Vec2 _screenFullSize() const = 0;
    virtual const Curve& _acButtonClick() const = 0;
    virtual const Curve& _acLerpScroll() const = 0;
    virtual Color GetButtonColorActive() const = 0;
    virtual Color GetButtonColorDisabled() const = 0;

    /// Lays every screen out again, through the dispatcher.
    virtual void SetOrientation(int width) = 0;
    virtual void SetLanguage() = 0;
    virtual float GetWidthTextMesh(const TextMesh& text) const = 0;
    virtual float _aspectRatios() const = 0;
    virtual bool _isSquare() const = 0;

    /// Closes everything at once, without animation.
    virtual void CloseEarly() = 0;
    virtual void AppQuit() = 0;
};

class IViewsParent {
public:
    static inline Ref<IViewsParent> _this;
    virtual ~IViewsParent() = default;

    virtual void SetBackgroundShow(Color color) = 0;
    virtual void SetBackgroundShowBlackAlpha(float alpha) = 0;
    virtual void SetBackgroundHide() = 0;

    virtual bool IsPauseScenario(Ref<IPauseScenario> scenario) const = 0;
    /// Registers the small view that full-screen views pause; none clears it.
    virtual void SetViewSmall(Ref<IPauseScenario> scenario) = 0;
    virtual void OnViewShowedExceptSmall() = 0;
    virtual void OnViewHiddenExceptSmall() = 0;
    /// Whether a full-screen view has put the small view aside.
    virtual bool IsViewShowedExceptSmall() const = 0;

    virtual void SetBgPatternShow(Ref<SceneObject> parent, Vec3 position, Vec2 size, Color color) = 0;
    virtual void BgPatternMove() = 0;
    virtual void SetBgPatternHide() = 0;
};

}  // namespace kibu
