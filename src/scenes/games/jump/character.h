// The climbing monkey. Code drives only its height; its animations carry it from side to side.
#pragma once

#include <string>

#include "framework/touch/receivers.h"
#include "scenes/common/character.h"
#include "scenes/games/jump/tree.h"

namespace kibu {

class Jump_Bg;
class Jump_General;
class Score_Main;

class Jump_Character final : public Common_Character, public ITouchController {
public:
    using actionCharacter = Callback<>;

    /// The time is out and the climber stands.
    actionCharacter OnCharacter_LevelComplete;

    bool OwnsTweens() const override { return true; }

    void Init(const Jump_General& general);
    /// One level up, towards that side. Ignored while in the air.
    void Jump(int posDirection);
    /// Takes no more taps; a jump that is under way still lands and scores.
    void SetComplete();

    void OnTouchSimple_Down(Touches touches, int objectDownCount) override;

private:
    static std::string GetDirection_String(int direction) { return direction < 0 ? "left" : "right"; }
    static std::string GetAnim_Idle(int direction) { return "idle_" + GetDirection_String(direction); }
    static std::string GetAnim_End(int direction) { return GetDirection_String(direction) + "_end"; }
    std::string GetAnim_Jump(int direction) const;

    void OnDestroy() override;
    void OnAnimationComplete(const SkeletonEntry& entry) override;
    /// The world y of the highest branch of that side within reach, or of the ground. Lowers the jump count
    /// to match.
    float GetPosY(int direction);
    void OnJump_Update(float y);
    void OnJump_Complete();
    void Drop(float y);
    void Land();

    Ref<Jump_Bg> _bg;
    Ref<Score_Main> _score;
    int _posDirection = Jump_Side::kLeft;
    int _jumpCountMax = 0;
    int _jumpCountCur = 0;  // the level it is on or jumping to; 0 is the ground
    Vec3 _startPos;
    Ref<Jump_ParalaxItem_TreeBrunch> _brunchToJump;
    bool _isJump = false;  // also during the drop after a miss
    bool _isComplete = false;
};

}  // namespace kibu
