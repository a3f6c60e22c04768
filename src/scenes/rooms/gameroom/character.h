// The baby of the game room: she waits, wishes for a toy, plays with the one she is given, and cheers.
#pragma once

#include "scenes/common/character.h"
#include "scenes/rooms/gameroom/toy.h"

namespace kibu {

class Mound_Main;

class Gameroom_Character final : public Common_Character {
public:
    using actionCharacter = Callback<>;

    /// She has played with a toy to the end; an act that another toy interrupts is not reported.
    actionCharacter OnCharacter_PlayComplete;
    Ref<Mound_Main> _mound;

    void Describe(Fields& f) override;

    void Init();
    void PlayIdle() override;
    void PlayToy(TOY_TYPE toyType);

private:
    void OnAnimationStart(const SkeletonEntry& entry) override;
    void OnAnimationComplete(const SkeletonEntry& entry) override;
};

}  // namespace kibu
