// A castle's window: it lets a cat out for a moment, and takes the taps that may catch it.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class Game7_Cat;

class Game7_Point final : public Component, public ITouchObject_Down {
public:
    using actionPoint = Callback<Game7_Point&>;

    /// The cat is back inside, caught or not.
    actionPoint OnPointCat_HideComplete;
    /// The cat was caught.
    actionPoint OnPointCat_TouchDown;

    Ref<SceneObject> _transform;
    // Children of `_transform`: where the cat hides, and where it shows.
    Ref<SceneObject> _pointFrom;
    Ref<SceneObject> _pointTo;

    void Describe(Fields& f) override;

    void Init();
    void Show(Game7_Cat& cat);
    void Hide();
    void ShowTutorial() {}
    /// None while the window is empty.
    Ref<Game7_Cat> Cat() const { return _cat; }

    void OnTouch_Down(TouchObject&, Touches touches) override;

private:
    void OnCat_ShowComplete();
    Routine OnHideWait();
    void OnCat_HideComplete();

    Ref<TouchObject> _touchObject;
    /// Active only while a cat is here, so that it uncovers no cat that rests beneath another window.
    Ref<SceneObject> _maskGO;
    Ref<Game7_Cat> _cat;
    RoutineHandle _hideWait;
};

}  // namespace kibu
