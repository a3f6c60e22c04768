// A place in the garden, and the copy of the round's picture that lies there.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "scenes/common/sort_object.h"
#include "scenes/games/sort_by_size/trailer.h"

namespace kibu {

class Game3_Object final : public Common_SortObject {
public:
    using actionObject = Callback<Game3_Object&>;

    actionObject OnObject_ShowComplete;
    actionObject OnObject_TouchUp;
    actionObject OnObject_TouchMove;
    /// It has landed on its trailer, is counted, and is no longer active.
    actionObject OnObject_CollectComplete;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// `delay` is in seconds.
    void Show(int spriteId, TAILER_SIZE size, float delay);
    void MoveBack() { Return(false); }
    /// Flies onto the trailer.
    void MoveTrailer(Ref<Game3_TailerMain> trailer);

    TAILER_SIZE Size() const { return _size; }
    bool IsCollect() const override { return _isCollect; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }

    void OnTouch_UpUniversal(TouchObject&, Touches) override { OnObject_TouchUp(*this); }
    void OnTouch_DownMove_Update(TouchObject&, Touches) override { OnObject_TouchMove(*this); }

private:
    SOUND_TYPE TakeSound() const override { return SOUND_TYPE::Game3_ItemTake; }
    void OnShow_Complete() override { OnObject_ShowComplete(*this); }
    void OnCollect_Complete(Ref<ObjectAnimator_Path>);

    std::vector<SpritePtr> _sprites;  // the same on every object
    Ref<Game3_TailerMain> _trailer;   // absent while it is on the field
    int _spriteId = 0;
    bool _isCollect = false;
    TAILER_SIZE _size = TAILER_SIZE::small;
};

}  // namespace kibu
