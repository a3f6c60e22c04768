// The game's one button. A click is a release inside it; buttons are told apart by their object's name.
// Templates include "framework/widgets/button", or "framework/widgets/edge_button" to keep to a screen edge.
#pragma once

#include <vector>

#include "framework/animation/object_animation.h"
#include "framework/sound/sound_types.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/button_plugins.h"

namespace kibu {

/// With an `ObjectAnimation` it takes touches from the end of each show to the start of the next hide;
/// without one, from `Init` on.
class ButtonGeneral : public Component,
                      public ITouchObject_Down,
                      public ITouchObject_Up,
                      public ITouchObject_Update {
public:
    using actionButtonGeneral = Callback<ButtonGeneral&>;

    Event<ButtonGeneral&> OnButtonGeneral_Click;
    Event<ButtonGeneral&> OnButtonGeneral_ShowStart;
    Event<ButtonGeneral&> OnButtonGeneral_ShowComplete;
    Event<ButtonGeneral&> OnButtonGeneral_HideStart;
    Event<ButtonGeneral&> OnButtonGeneral_HideComplete;

    // Both are found on the button's own object unless the template names another.
    Ref<TouchObject> _touchObject;
    Ref<ObjectAnimation> _objectAnimation;
    std::vector<Ref<ButtonPlugin>> _plugins;
    SOUND_TYPE _clickSoundType = SOUND_TYPE::NONE;

    void Describe(Fields& f) override;

    /// The owner calls it once; a bar or a popup does so for its buttons.
    void Init();

    // These do nothing without an `ObjectAnimation`. A callback runs once, at the next start or completion in
    // either direction.
    void Show();
    void Show(actionButtonGeneral onComplete);
    void Show(actionButtonGeneral onStart, actionButtonGeneral onComplete);
    void Hide();
    void Hide(actionButtonGeneral onComplete);
    void Hide(actionButtonGeneral onStart, actionButtonGeneral onComplete);
    /// Needs an `ObjectAnimation`.
    ANIMATION_STATE AnimationState() const { return _objectAnimation->AnimationState(); }

    bool IsTouchDown() const { return _isTouchDown; }

    void OnTouch_Down(TouchObject& obj, Touches touches) override;
    void OnTouch_DownStay_Update(TouchObject& obj, Touches touches) override;
    void OnTouch_Up(TouchObject& obj, Touches touches) override;
    void OnTouch_UpUniversal(TouchObject& obj, Touches touches) override;
    virtual void OnSound_Click();

private:
    void OnAnimation_ShowStart(ObjectAnimation&);
    void OnAnimation_ShowComplete(ObjectAnimation&);
    void OnAnimation_HideStart(ObjectAnimation&);
    void OnAnimation_HideComplete(ObjectAnimation&);
    void TellPlugins(void (ButtonPlugin::*call)());

    bool _isTouchDown = false;
    actionButtonGeneral _onObjectAnimationActionStart;
    actionButtonGeneral _onObjectAnimationActionComplete;
};

}  // namespace kibu
