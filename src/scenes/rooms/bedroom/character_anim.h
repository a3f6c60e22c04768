// The baby's acts in bed, and their sounds: she shivers, grows drowsy, sleeps and wakes.
#pragma once

#include <string>
#include <vector>

#include "scenes/common/character.h"

namespace kibu {

class Bedroom_Character;

class Bedroom_Character_Anim final : public Common_Character {
public:
    void Init(Bedroom_Character& character);

    /// She has been covered.
    void SetCoverlet();
    void SetSleep();
    void SetWakeUp();
    /// A drowsy act and a yawn; behind what plays when `isadd`, else in its place.
    void AddWantSleep(bool isadd);

    /// The list must not be empty.
    static std::string GetRnd(const std::vector<std::string>& list);

private:
    void OnAnimationStart(const SkeletonEntry& entry) override;
    void PlayIdle() override;

    Ref<Bedroom_Character> _character;
    bool _isColdPlay = false;  // the shivering has begun; never cleared
};

}  // namespace kibu
