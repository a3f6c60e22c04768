// The bedroom by night and by day: the night picture lies over the day picture and fades away.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class SpriteRenderer;

class Bedroom_Bg final : public Component {
public:
    using actionBg = Callback<bool>;

    /// A change has ended; true when it is full day.
    actionBg OnBg_Complete;

    void Describe(Fields& f) override;

    void Init() { OnValue_Update(0); }
    // Times are in seconds.
    void SetNight(float time) { SetValue(0, time); }
    void SetDay(float time) { SetValue(1, time); }
    void SetValue(float val, float time);
    void OnValue_Update(float val);

private:
    void OnValue_Complete() { OnBg_Complete(_dayProgress == 1); }

    Ref<SpriteRenderer> _nightSR;
    Ref<SpriteRenderer> _daySR;
    float _dayProgress = 0;  // 0 is night, 1 day
};

}  // namespace kibu
