// Modal panels: the general popup with its dimmer, and the result popup of the timed games.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class ButtonGeneral;
class ObjectAnimation;
class SpriteRenderer;
class TextMesh;

/// Dims the level behind a popup, in real time.
class Popup_Fade final : public Component {
public:
    void Describe(Fields& f) override;

    void Init() { OnValue_Complete(); }
    void Show(float time, float delay) { SetValue(kDimmed, time, delay); }
    void Hide(float time, float delay) { SetValue(0, time, delay); }
    void SetValue(float value, float time, float delay);

private:
    static constexpr float kDimmed = 0.7f;

    void OnValue_Start();
    void OnValue_Update(float val);
    void OnValue_Complete();

    Ref<SpriteRenderer> _spriteRenderer;
};

/// While it moves nothing can be touched; while it is shown, only what is tagged `popup`.
class Popup_Main : public Component {
public:
    /// Gets the button that was clicked, or none.
    using actionPopup = Callback<Ref<ButtonGeneral>>;

    /// Runs after the next complete hide, and is then cleared.
    actionPopup _onHideComplete;

    void Describe(Fields& f) override;

    void Init();
    void Show(actionPopup onHideComplete);
    void Show();
    void Hide();

protected:
    virtual void OnButtonGeneral_Click_Virtual(ButtonGeneral& /*button*/) {}
    virtual void OnHide_Complete_Virtual() {}
    virtual void OnShow_Complete_Virtual() {}
    virtual void OnHide_Start_Virtual() {}
    virtual void OnShow_Start_Virtual() {}
    virtual void OnHide_Virtual() {}
    virtual void OnShow_Virtual() {}
    virtual void Init_Virtual() {}
    virtual void OnDestroy_Virtual() {}

private:
    void OnDestroy() final;
    void OnButtonGeneral_Click(ButtonGeneral& button);
    void OnShow_Start(ObjectAnimation&);
    void OnShow_Complete(ObjectAnimation&);
    void OnHide_Start(ObjectAnimation&);
    void OnHide_Complete(ObjectAnimation&);

    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Popup_Fade> _fade;
    std::vector<Ref<ButtonGeneral>> _buttons;
    Ref<ButtonGeneral> _buttonClick;
};

/// Shows the run's score and hides on any click. Its replay button is called "Btn_Again".
class Popup_Complete final : public Popup_Main {
public:
    void Describe(Fields& f) override;
    void SetScore(int value);

private:
    void OnButtonGeneral_Click_Virtual(ButtonGeneral&) override { Hide(); }
    void OnShow_Start_Virtual() override;

    Ref<TextMesh> _scoreText;
};

}  // namespace kibu
