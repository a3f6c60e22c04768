// Decides when the baby falls asleep and when she wakes, from what the things in the bedroom report.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class Bedroom_Character_Anim;
class Bedroom_Dreams;
class Bedroom_General;

class Bedroom_Character final : public Component {
public:
    void Describe(Fields& f) override;
    void Init(Bedroom_General& bedroom);

    /// Stays true after she has woken.
    bool IsSleep() const { return _isSleep; }
    bool IsMusicboxPlay() const { return _isMusicboxPlay; }
    bool IsNightlightTurn() const { return _isNightlightTurn; }

private:
    void OnBedCoverlet_Complete(bool flag);
    void OnMusicbox_Play(bool flag);
    void OnNightlight_Turn(bool flag);
    void OnBg_Complete(bool flag);
    void OnDreams_Complete();
    void CheckSleep();
    void CheckWakeUp();

    Ref<Bedroom_Character_Anim> _anim;
    Ref<Bedroom_Dreams> _dreams;
    bool _isMusicboxPlay = false;
    bool _isNightlightTurn = true;
    bool _isCoverletCover = false;
    Ref<Bedroom_General> _bedroom;
    bool _isSleep = false;
    bool _isWakeUp = false;
    bool _isDay = false;
};

}  // namespace kibu
