/*
 * Sets diamonds and bonuses around the wheel, raised in an arch over the gaps of the rainbow, and
 * hands them out in batches. The layer keeps two countdowns, one to the end of the batch and one
 * to the next bonus, and pauses when a batch is used up. A collected item is hidden once both its
 * animation and its burst are over; one that is pooled sooner has both cut short.
 */
#include "scenes/games/unicorn/diamonds.h"

#include "framework/animation/helper.h"
#include "framework/animation/object_animation.h"
#include "framework/animation/particle_effects.h"
#include "framework/animation/shake.h"
#include "framework/widgets/timer.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/games/unicorn/rainbow.h"

namespace kibu {

static const ComponentType<Game6_PadialParalax_ItemDiamonds> kItem{"Game6_PadialParalax_ItemDiamonds"};
static const ComponentType<Game6_PadialParalax_ItemDiamonds_Collider> kCollider{
    "Game6_PadialParalax_ItemDiamonds_Collider"};
static const ComponentType<Game6_PadialParalax_LayerDiamonds> kLayer{"Game6_PadialParalax_LayerDiamonds"};

namespace {

constexpr float kArchHeight = 0.4f;
constexpr float kWobble = 0.05f;

}  // namespace

// Item

void Game6_PadialParalax_ItemDiamonds::Describe(Fields& f) {
    Game6_PadialParalax_Item::Describe(f);
    f("_layerRainbow", _layerRainbow)("_itemTransform", _itemTransform)("_shakeScale", _shakeScale);
    f("_spriteRenderer", _spriteRenderer)("_objectAnimation", _objectAnimation)("_collider2D", _collider2D);
    f("_paticleSystem", _paticleSystem)("_skins", _skins);
}

void Game6_PadialParalax_ItemDiamonds::SetType(ITEM_TYPE type) {
    _itemType = type;
    const int last = static_cast<int>(_skins.size()) - 1;
    // The last skin is kept for the bonus, and a diamond draws from those before it. The list must
    // not be empty.
    _spriteRenderer->sprite = _skins.at(type == ITEM_TYPE::bonus ? last : Random::Int(0, last - 1));
}

void Game6_PadialParalax_ItemDiamonds::Init_Virtual() {
    // Left up from an earlier life, either flag would let CheckHide act on the first callback
    // alone.
    _isParticleComplete = false;
    _isHideComplete = false;
    _objectAnimation->Init();
    _objectAnimation->SetShow();
    _collider2D->SetEnabled(true);
    InitScreenBorders(_spriteRenderer->Size().y);
}

void Game6_PadialParalax_ItemDiamonds::Draw_Virtual() {
    // On entry, `_angleBetween.y` is the angle at which to place the item; below, the pair is
    // overwritten with the span that the item takes up.
    const float a = _angleBetween.y;
    Place(*_itemTransform, a, _radius + GetRadius(a));
    // The angle that half the sprite covers at the bottom radius: a half width of 0.5 at radius 10
    // gives about 2.9 degrees to each side. The arch does not change it.
    const float halfWidth = std::atan2(_spriteRenderer->Size().x / 2, _radiusBottom) * kRadToDeg;
    _angleBetween = {a - halfWidth, a + halfWidth};
    Shift(0);
}

// Gives the extra height at the angle `a`. Here `hole.x` is the larger angle. A gap from 20 to 10
// is 10 wide, so its arch runs from 30 to 0: at 15 the sine is 1 and the height 0.4, at 22.5 it is
// about 0.28. Where arches overlap, the first gap in the list decides.
float Game6_PadialParalax_ItemDiamonds::GetRadius(float a) const {
    for (const Vec2& hole : _layerRainbow->Holes()) {
        // The arch begins and ends one gap's width away from the gap.
        const float width = hole.x - hole.y;
        const float left = hole.x + width;
        const float right = hole.y - width;
        // Strict on both sides, so a gap of no width matches no angle and the division by zero
        // below is not reached.
        if (right < a && a < left) {
            return kArchHeight * std::sin(kPi * (left - a) / (left - right));
        }
    }
    return 0;
}

void Game6_PadialParalax_ItemDiamonds::OnShow_Virtual() {
    _shakeScale->Play({"amplitude", kWobble * static_cast<float>(Helper::GetSignRnd())});
}

void Game6_PadialParalax_ItemDiamonds::OnHide_Virtual() { _shakeScale->Stop(); }

void Game6_PadialParalax_ItemDiamonds::SetCollect() {
    // Off at once, so that the item cannot be collected again while it vanishes.
    _collider2D->SetEnabled(false);
    _objectAnimation->Hide({this, &Game6_PadialParalax_ItemDiamonds::OnHide_Complete});
    _paticleSystem->Play({this, &Game6_PadialParalax_ItemDiamonds::OnParticle_Complete});
    // Only the bonus is rewarded here; the character counts the point for a diamond.
    if (_itemType == ITEM_TYPE::bonus) {
        UICounter_Timer::instance->Add(_itemTransform->Position(), nullptr);
    }
}

void Game6_PadialParalax_ItemDiamonds::OnParticle_Complete() {
    _isParticleComplete = true;
    CheckHide();
}

void Game6_PadialParalax_ItemDiamonds::OnHide_Complete(ObjectAnimation&) {
    _isHideComplete = true;
    CheckHide();
}

void Game6_PadialParalax_ItemDiamonds::CheckHide() {
    if (_isParticleComplete && _isHideComplete) {
        HideManual();
    }
}

// It may leave the view while it is still vanishing; nothing of that must reach its next life.
void Game6_PadialParalax_ItemDiamonds::SetPool_Virtual() {
    _objectAnimation->Cancel();
    _paticleSystem->Stop();
}

// Layer

void Game6_PadialParalax_LayerDiamonds::Describe(Fields& f) {
    Game6_PadialParalax_Layer::Describe(f);
    f("_startDelayRange", _startDelayRange)("_loopDelayRange", _loopDelayRange);
    f("_diamondCountRange", _diamondCountRange)("_bonusCountRange", _bonusCountRange);
}

void Game6_PadialParalax_LayerDiamonds::Init_Virtual() {
    _bonusCountLeft = Random::Int(_bonusCountRange);
    StartRoutine(OnStart_Delay());
}

Routine Game6_PadialParalax_LayerDiamonds::GenerateAfter(Vec2 delayRange) {
    // The delay is drawn afresh on each run, so pauses differ in length.
    co_await Seconds(Random::Float(delayRange));
    GenerationDiamonds();
}

void Game6_PadialParalax_LayerDiamonds::GenerationDiamonds() {
    // Set before generation is switched on, because GetItem counts down from it. The draw must be
    // at least 1: from 0 the countdown would go to -1 and miss its end.
    _itemCountLeft = Random::Int(_diamondCountRange);
    _isGeneration = true;
}

Ref<Game6_PadialParalax_Item> Game6_PadialParalax_LayerDiamonds::GetItem() {
    using enum Game6_PadialParalax_ItemDiamonds::ITEM_TYPE;
    const Ref<Item> item = Game6_PadialParalax_Layer::GetItem();
    // A draw of 3 lets three diamonds through, as the count goes 2, 1, 0, and makes the fourth
    // item the bonus. This count runs on across batches.
    const bool isBonus = _bonusCountLeft == 0;
    _bonusCountLeft = isBonus ? Random::Int(_bonusCountRange) : _bonusCountLeft - 1;
    // The item that ends the batch is still handed out: a draw of 4 gives four items, and then the
    // pause.
    if (--_itemCountLeft == 0) {
        StartRoutine(OnLoop_Delay());
        _isGeneration = false;
    }
    // Set on each item, since a pooled one may still have the type and skin of its last life.
    item.As<Game6_PadialParalax_ItemDiamonds>()->SetType(isBonus ? bonus : diamond);
    return item;
}

}  // namespace kibu
