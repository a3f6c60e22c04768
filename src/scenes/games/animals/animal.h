// An animal of the savanna. A tap plays its act and its voice; it ignores further taps until the act is over.
#pragma once

#include <string>

#include "scenes/common/bg_object.h"

namespace kibu {

class Animator_Player;

class Game5_Animal final : public Common_BgObject {
public:
    void Describe(Fields& f) override;
    void CheckFields() const override;

private:
    void OnTouch_Down_Virtual() override;
    void OnAnim_Complete();

    /// By default this object's.
    Ref<Animator_Player> _player;
    std::string _triggerTap;
};

}  // namespace kibu
