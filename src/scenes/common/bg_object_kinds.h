// The kinds of decoration. Each is drawn with the level that shows it:
//
//   memory cards     Ballons, Books, Globus, Magnet, Photo, Pyramid
//   cats             Dish, Mouse, Threads, Vase
//   animals          Bunny, Crab
//   sort by colour   BedToys, Curtains, Lamp, Picture, Shampoo, Washbasin
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "scenes/common/bg_object.h"

namespace kibu {

class Animator_Player;
class ParticleSystem;
class Shake_Main;
class Shake_Rotation;
class Shake_Scale;
class SpriteRenderer;

/// They lean and breathe from the start.
class Common_BgObject_Ballons final : public Common_BgObject {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;

    Ref<Shake_Rotation> _shakeRotation;
    Ref<Shake_Scale> _shakeScale;
};

/// What the kinds with an animation controller share.
class Common_BgObject_Animated : public Common_BgObject {
public:
    void Describe(Fields& f) override;
    /// Accepts taps again.
    void OnAnim_Complete();

protected:
    Ref<Animator_Player> _player;
};

class Common_BgObject_BedToys final : public Common_BgObject_Animated {};

/// Plays its clip "Tap", and ignores taps until that has ended.
class Common_BgObject_Bunny final : public Common_BgObject_Animated {
private:
    void OnTouch_Down_Virtual() override;
};

/// One tap sets it going, the next stops it.
class Common_BgObject_Crab final : public Common_BgObject {
public:
    void Describe(Fields& f) override;
    bool IsPlay() const { return _isPlay; }

private:
    void OnTouch_Down_Virtual() override;

    /// Only its emission is switched, so it must loop and play on enable.
    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<Shake_Main>> _shakers;
    bool _isPlay = false;
};

/// What the kinds that sway from the start share.
class Common_BgObject_Swaying : public Common_BgObject {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;

    Vec2 _timeRange{2, 4};
    Vec2 _amplitudeRange{0.02f, 0.03f};
    Ref<Shake_Main> _shakeMain;  // optional
};

class Common_BgObject_Curtains final : public Common_BgObject_Swaying {};

/// Spins through its pictures, either way round, and ignores taps meanwhile.
class Common_BgObject_Globus final : public Common_BgObject {
public:
    void Describe(Fields& f) override;
    void CheckFields() const override;

private:
    void OnTouch_Down_Virtual() override;
    Routine OnAnimation();

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<SpritePtr> _sprites;
    int _curSpriteId = 0;
};

// These only wobble and sound.
class Common_BgObject_Books final : public Common_BgObject {};
class Common_BgObject_Dish final : public Common_BgObject {};
class Common_BgObject_Lamp final : public Common_BgObject {};
class Common_BgObject_Magnet final : public Common_BgObject {};
class Common_BgObject_Mouse final : public Common_BgObject {};
class Common_BgObject_Photo final : public Common_BgObject {};
class Common_BgObject_Picture final : public Common_BgObject {};
class Common_BgObject_Pyramid final : public Common_BgObject {};
class Common_BgObject_Shampoo final : public Common_BgObject {};
class Common_BgObject_Threads final : public Common_BgObject {};
class Common_BgObject_Vase final : public Common_BgObject {};
class Common_BgObject_Washbasin final : public Common_BgObject {};

}  // namespace kibu
