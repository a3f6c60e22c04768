// A plant of the savanna, which sways at a pace of its own and rustles when it is tapped.
#pragma once

#include "scenes/common/bg_object.h"

namespace kibu {

class Game5_BgObjects final : public Common_BgObject {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override { Sway(_shakeMain, _timeRange, _amplitudeRange); }

    Vec2 _timeRange{2, 4};
    Vec2 _amplitudeRange{0.02f, 0.03f};
    Ref<Shake_Main> _shakeMain;  // optional
};

}  // namespace kibu
