// The looks of a button: breathing while it waits, swelling while it is pressed, and changeable skins.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace kibu {

class SpriteRenderer;

/// Told by a `ButtonGeneral` what happens to it. The touch calls repeat while a finger is held.
class ButtonPlugin : public Component {
public:
    /// The button does not call this one; listen to its click event.
    virtual void OnClick() {}
    virtual void OnTouch_Up() {}
    virtual void OnTouch_Down() {}
    virtual void OnHide_Start() {}
    virtual void OnHide_Complete() {}
    virtual void OnShow_Start() {}
    virtual void OnShow_Complete() {}
    virtual void Init() {}
};

/// The base of the plugins that move an object's x and y scale.
class ButtonPlugin_Scaling : public ButtonPlugin {
protected:
    /// Takes the place of whatever tween the object has. `speed` is in scale units a second.
    void ScaleTo(SceneObject& object, Vec2 to, float speed, EaseType ease, Callback<float> onUpdate,
                 Callback<> onComplete = nullptr);
    /// Gives the object the scale at the share `t` of the present move.
    void ShowStep(SceneObject& object, float t) const;

    /// The scale at rest.
    Vec2 _scaleStart;

private:
    Vec2 _scaleFrom;
    Vec2 _scaleTo;
};

/// Squashes and stretches without end while the button is shown and not pressed.
class ButtonPlugin_AnimationIdle final : public ButtonPlugin_Scaling {
public:
    /// By default the plugin's own object.
    Ref<SceneObject> _idleTransform;
    bool _isIdleActive = true;
    /// The squash as a share of the rest scale; 0 switches the plugin off.
    float _scaleKoeff = 0.1f;
    // Scale units a second.
    float _speedPlay = 0.1f;
    float _speedStop = 1;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return _idleTransform.Get() == &Object(); }

    void Init() override;
    void OnTouch_Up() override { Play(); }
    void OnTouch_Down() override { Stop(); }
    void OnHide_Start() override { Stop(); }
    void OnShow_Complete() override { Play(); }

    void Play();
    void Stop();

private:
    void OnIdle_Update(float t) { ShowStep(*_idleTransform, t); }
    /// Starts the next leg.
    void OnIdle_Complete();

    bool _isPlay = false;
    /// +1 on the way to wide and flat, -1 to narrow and tall.
    float _curScaleKoeff = 1;
};

/// Changes the scale, and the picture if one is given, while the button is pressed.
class ButtonPlugin_AnimationTouch final : public ButtonPlugin_Scaling {
public:
    /// By default the plugin's own object.
    Ref<SceneObject> _touchTransform;
    Ref<SpriteRenderer> _spriteRenderer;
    /// The pressed scale is 1 plus this, whatever the rest scale.
    float _scaleKoeff = 0.1f;
    /// Scale units a second.
    float _downSpeed = 1;
    SpritePtr _downSprite;
    float _upSpeed = 1;
    /// With a `_downSprite`, by default what the renderer shows at `Init`.
    SpritePtr _upSprite;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return _touchTransform.Get() == &Object(); }

    void Init() override;
    void OnTouch_Up() override;
    void OnTouch_Down() override;

private:
    void ChangeLook(const SpritePtr& sprite, Vec2 scale, float speed, EaseType ease, Callback<> onComplete);
    void OnTouch_Update(float t) { ShowStep(*_touchTransform, t); }
    void OnTouchIn_Complete() {}
    void OnTouchOut_Complete() {}

    bool _isTouchDown = false;
};

/// Steps a picture through a list of skins. It stands alone: its owner makes all the calls.
class ButtonSkin final : public Component {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    SpritePtr _touchDownSprite;
    std::vector<SpritePtr> _skinsSprite;
    int _curSkin = 0;

    void Describe(Fields& f) override;

    void Init();
    void Next() { Set(_curSkin + 1); }
    /// Below 0 is the last skin, past the end the first.
    void Set(int skin);
    void OnTouch_Down();
    void OnTouch_Up();
    void OnSkinUpdate();

private:
    /// Shown while not touched.
    SpritePtr _initSprite;
};

}  // namespace kibu
