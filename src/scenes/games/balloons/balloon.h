// One balloon: it sways up through the view, unless a tap bursts it first.
#pragma once

#include <vector>

#include "framework/animation/object_pool.h"
#include "framework/touch/receivers.h"
#include "scenes/games/balloons/bang.h"

namespace kibu {

class Shake_Position;
class Shake_Scale;
class SpriteRenderer;

/// Its picture is centred on its origin and not scaled: the ends of the flight follow from the picture's
/// size.
class Balloons_Balloon final : public ObjectPoolItem, public ITouchObject_Down {
public:
    using actionBalloon = Callback<Balloons_Balloon&>;

    /// It has left the view, or its burst is over.
    actionBalloon OnBalloon_Complete;
    actionBalloon OnBalloon_TouchDown;

    void Describe(Fields& f) override;
    void CheckFields() const override;
    bool OwnsTweens() const override { return true; }

    /// Sets off from just below the view, at that world z.
    void Init(float z);
    /// Stops, vanishes and takes no more taps.
    void Reset();
    void Bang();

    void OnTouch_Down(TouchObject&, Touches) override;

private:
    void SetPool_Virtual() override { OnBalloon_Complete(*this); }
    void PlaceBelowView(float swayAmplitude, float z);
    void OnShake_Start();
    void OnMove_Update(float y);
    void OnMove_Complete();
    void OnBang_Complete() { SetPool(); }
    std::vector<Ref<Balloons_Balloon_Bang>> BangsOf(Balloons_Balloon_Bang::BANG_TYPE type) const;

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TouchObject> _touchObject;
    /// The sideways sway, on a child.
    Ref<Shake_Position> _shakerPosition;
    /// The breathing; optional.
    Ref<Shake_Scale> _shakerScale;
    std::vector<Ref<Balloons_Balloon_Bang>> _bangs;
};

}  // namespace kibu
