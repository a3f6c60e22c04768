// The two sides of a memory card, and the flip from one to the other.
#pragma once

#include <vector>

#include "framework/animation/visible_state.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace kibu {

class SpriteRenderer;

/// Its state `show` is face up, `hide` face down.
class Game2_Card_Skin final : public Component {
public:
    using actionCardSkin = Callback<>;

    void Describe(Fields& f) override;
    bool OwnsTweens() const override { return true; }

    /// Lies face down, with that picture.
    void Init(int objectId);
    // Ignored when the card already lies that way up. The callbacks are one-shot.
    void Open(actionCardSkin onActionStart, actionCardSkin onActionComplete);
    void Close(float delay, actionCardSkin onActionStart, actionCardSkin onActionComplete);

    ANIMATION_STATE AnimationState() const { return _animationState; }
    int PictureCount() const { return static_cast<int>(_objects.size()); }

private:
    void Flip(ANIMATION_STATE progress, float delay, actionCardSkin onActionStart,
              actionCardSkin onActionComplete);
    void ShowSide(bool isFace);
    void OnScale_Start() { _onActionStart.CallOnce(); }
    void OnMiddle_Complete();
    void OnScale_Complete();

    Ref<SceneObject> _transform;
    Ref<SpriteRenderer> _openSR;
    Ref<SpriteRenderer> _closeSR;
    Ref<SpriteRenderer> _objectSR;
    std::vector<SpritePtr> _objects;  // by picture id
    actionCardSkin _onActionStart;
    actionCardSkin _onActionComplete;
    ANIMATION_STATE _animationState = ANIMATION_STATE::hide;
};

}  // namespace kibu
