/*
 * Keeps the score and lets its label catch up point by point. `Add` changes the score at once,
 * then restarts the routine that walks the label from `_showScore` to the new total.
 */
#include "framework/widgets/score_counter.h"

#include "framework/animation/jelly.h"
#include "framework/animation/object_animation.h"
#include "platform/text/text_mesh.h"

namespace kibu {

static const ComponentType<UICounter_Score> kScore{"UICounter_Score"};

void UICounter_Score::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectAnimation", _objectAnimation);
    f("_text", _text)("_jelly", _jelly);
}

void UICounter_Score::Init() {
    *_curScore = 0;
    _objectAnimation->Init();
    Set(0, false);
}

void UICounter_Score::Show() { _objectAnimation->Show(); }

void UICounter_Score::Hide() { _objectAnimation->Hide(); }

void UICounter_Score::Add(int n) {
    *_curScore += n;
    // Replaces a count still running; the new one goes on from the number on the label, so no
    // points are lost.
    Restart(_counting, OnSetAnim());
}

void UICounter_Score::Set(int val, bool isjelly) {
    _showScore = val;
    _text->text = std::to_string(val);
    if (isjelly) {
        _jelly->Play();
    }
}

Routine UICounter_Score::OnSetAnim() {
    constexpr float kSecondsPerPoint = 0.1f;
    const int target = *_curScore;
    // With 3 on the label and a score of 5 it sets 3, 4 and 5 within 0.2 seconds, and only the 5
    // plays the jelly.
    for (int shown = _showScore; shown <= target; ++shown) {
        Set(shown, shown == target);
        if (shown < target) {
            co_await Seconds(kSecondsPerPoint);
        }
    }
}

}  // namespace kibu
