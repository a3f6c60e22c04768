// The baby in the bath: she laughs when tapped, plays with the toy she is given, and washes under the shower.
#pragma once

#include <string_view>

#include "framework/touch/receivers.h"
#include "scenes/common/character.h"

namespace kibu {

class Bathroom_Character_FoamController;
class Bathroom_Character_Pistol;
class Bathroom_Tool;

/// The template starts her idle animation.
class Bathroom_Character final : public Common_Character, public ITouchObject_Down {
public:
    Ref<Bathroom_Character_FoamController> _foamController;

    void Describe(Fields& f) override;
    void Init();

    /// The toy that she holds, or none.
    Ref<Bathroom_Tool> CurBathTool() const { return _curBathTool; }
    bool IsShower() const { return _isShower; }

    /// Hands her the pistol or the ship, for one cycle of its animation. She refuses it under the shower.
    bool BathTool(Ref<Bathroom_Tool> tool);
    /// Gives back the toy that she holds.
    void SetBathToolFree();
    /// The water has started or stopped.
    void Shower(bool flag);

    void OnTouch_Down(TouchObject&, Touches) override;

    static std::string_view GetAnimation_Idle() { return "bathroom_idle"; }
    static std::string_view GetAnimation_Hapy() { return "bathroom_happy"; }
    static std::string_view GetAnimation_Shower() { return "bathroom_lather"; }
    static std::string_view GetAnimation_Pistol() { return "bathroom_pistol"; }
    static std::string_view GetAnimation_Ship() { return "bathroom_ship"; }

private:
    void OnAnimationStart(const SkeletonEntry& entry) override;
    void OnAnimationComplete(const SkeletonEntry& entry) override;
    void Loop(std::string_view animation) { _skeletonAnimation->SetAnimation(animation, true); }

    Ref<TouchObject> _touchObject;
    Ref<Bathroom_Character_Pistol> _pistol;
    Ref<Bathroom_Tool> _curBathTool;
    bool _isShower = false;
};

}  // namespace kibu
