// A place on the rug, and the toy that lies there in this round.
#pragma once

#include "platform/render/sprite.h"
#include "scenes/common/sort_object.h"
#include "scenes/games/sort_by_color/color_type.h"

namespace kibu {

class Game4_Box;
class ObjectAnimator_Path;

class Game4_Object final : public Common_SortObject {
public:
    using actionObject = Callback<Game4_Object&>;

    actionObject OnObject_ShowComplete;
    actionObject OnObject_TouchUp;
    actionObject OnObject_TouchMove;
    /// It has landed in its box, is counted, and is no longer active.
    actionObject OnObject_PathComplete;

    void Show(SpritePtr sprite, SOUND_TYPE soundType, Game4_ColorType colorType);
    void SetBack() { Return(true); }
    /// Flies into the box.
    void SetPath(Ref<ObjectAnimator_Path> path, Ref<Game4_Box> box);

    Game4_ColorType ColorType() const { return _colorType; }
    bool IsCollect() const override;

    void OnTouch_UpUniversal(TouchObject&, Touches) override { OnObject_TouchUp(*this); }
    void OnTouch_DownMove_Update(TouchObject&, Touches) override { OnObject_TouchMove(*this); }

private:
    SOUND_TYPE TakeSound() const override { return _soundType; }
    void OnShow_Complete() override { OnObject_ShowComplete(*this); }
    void OnSetPath_Complete(Ref<ObjectAnimator_Path>);

    Ref<Game4_Box> _box;
    Game4_ColorType _colorType = Game4_ColorType::r;
    SOUND_TYPE _soundType = SOUND_TYPE::NONE;
};

}  // namespace kibu
