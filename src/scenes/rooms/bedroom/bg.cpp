/*
 * Fades the night picture out or in by tweening one number, the day progress, and reports when the
 * tween ends.
 */
#include "scenes/rooms/bedroom/bg.h"

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Bedroom_Bg> kBg{"Bedroom_Bg"};

void Bedroom_Bg::Describe(Fields& f) { f("_nightSR", _nightSR)("_daySR", _daySR); }

void Bedroom_Bg::SetValue(float val, float time) {
    Tween::Value(Object(), _dayProgress, val, {this, &Bedroom_Bg::OnValue_Update},
                 {.time = time, .onComplete = {this, &Bedroom_Bg::OnValue_Complete}});
}

void Bedroom_Bg::OnValue_Update(float val) {
    // The next change starts from this value, and the final report tests it for exactly 1.
    _dayProgress = val;
    // At a progress of 0.25 the night picture keeps an alpha of 0.75.
    _nightSR->SetAlpha(1 - val);
}

}  // namespace kibu
