// A decoration: something in the background of a game that wobbles and sounds when it is tapped.
//
//     {"name": "Vase", "include": "scenes/common/decoration", "SpriteRenderer": {"sprite": "./vase"},
//      "Common_BgObject_Vase": {"replaces": "Common_BgObject", "_soundType": "CommonBg_Picture"}}
#pragma once

#include "framework/sound/sound_types.h"
#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class Object_Jelly;

/// The level lists its decorations in `_bgObjects` and calls `Init` on each. The kinds are in
/// bg_object_kinds.h.
class Common_BgObject : public Component, public ITouchObject_Down {
public:
    using actionBgObject = Callback<Common_BgObject&>;

    /// After every accepted tap.
    actionBgObject OnBgObject_TouchDown;

    /// An override calls this first.
    void Describe(Fields& f) override;

    void Init();
    void SetTouchable(bool flag);

    void OnTouch_Down(TouchObject&, Touches) override;
    virtual void OnSoundPlay();

protected:
    virtual void OnTouch_Down_Virtual() {}
    virtual void Init_Virtual() {}

    Ref<SceneObject> _transform;
    /// Optional; by default this object's.
    Ref<TouchObject> _touchObject;
    /// Optional; by default this object's.
    Ref<Object_Jelly> _jelly;
    SOUND_TYPE _soundType = SOUND_TYPE::NONE;
    /// Quick taps restart the sound rather than layer it.
    bool _isPrevSoundStop = true;
    bool _isTouchEnable = true;
};

}  // namespace kibu
