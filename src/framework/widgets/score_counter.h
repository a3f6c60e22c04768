// The score plate of the timed games, which counts up one by one.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class Object_Jelly;
class ObjectAnimation;
class TextMesh;

class UICounter_Score final : public Component {
public:
    /// The counter that was created last.
    static inline Ref<UICounter_Score> instance;

    /// The run's score. It outlasts the level, until the next `Init`.
    static int CurScore() { return *_curScore; }

    void Describe(Fields& f) override;

    void Init();
    void Show();
    void Hide();
    void Add(int n);
    /// Changes the label only.
    void Set(int val, bool isjelly);

private:
    void OnCreate() override { instance = this; }
    Routine OnSetAnim();

    static inline EngineStatic<int> _curScore{0};

    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<TextMesh> _text;
    Ref<Object_Jelly> _jelly;
    int _showScore = 0;
    RoutineHandle _counting;
};

}  // namespace kibu
