// The ring above the rainbow: batches of diamonds that arch over its gaps, and now and then a time bonus.
#pragma once

#include "platform/render/sprite.h"
#include "scenes/games/unicorn/wheel.h"

namespace kibu {

class Collider;
class ExtPaticleSystem;
class Game6_PadialParalax_LayerRainbow;
class ObjectAnimation;
class Shake_Scale;
class SpriteRenderer;

class Game6_PadialParalax_ItemDiamonds final : public Game6_PadialParalax_Item {
public:
    enum class ITEM_TYPE { diamond, bonus };

    void Describe(Fields& f) override;

    void SetType(ITEM_TYPE type);
    ITEM_TYPE ItemType() const { return _itemType; }
    /// It vanishes in sparkles and then goes back to its pool. A bonus adds time to the clock.
    void SetCollect();
    /// How far above the ring an item at that angle floats.
    float GetRadius(float a) const;

private:
    void SetPool_Virtual() override;
    void OnHide_Virtual() override;
    void OnShow_Virtual() override;
    void Draw_Virtual() override;
    void Init_Virtual() override;
    void OnParticle_Complete();
    void OnHide_Complete(ObjectAnimation&);
    void CheckHide();

    Ref<Game6_PadialParalax_LayerRainbow> _layerRainbow;
    Ref<SceneObject> _itemTransform;
    Ref<Shake_Scale> _shakeScale;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Collider> _collider2D;
    Ref<ExtPaticleSystem> _paticleSystem;
    std::vector<SpritePtr> _skins;  // the diamonds, one that is never drawn, and the bonus
    ITEM_TYPE _itemType = ITEM_TYPE::diamond;
    bool _isParticleComplete = false;
    bool _isHideComplete = false;
};

/// Leads from an item's collider to the item.
class Game6_PadialParalax_ItemDiamonds_Collider final : public Component {
public:
    Ref<Game6_PadialParalax_ItemDiamonds> _itemDiamonds;

    void Describe(Fields& f) override { f("_itemDiamonds", _itemDiamonds); }
};

/// Its template has generation off, so that the first batch waits for the start delay.
class Game6_PadialParalax_LayerDiamonds final : public Game6_PadialParalax_Layer {
public:
    void Describe(Fields& f) override;

    /// Begins a batch.
    void GenerationDiamonds();

private:
    Ref<Item> GetItem() override;
    void Init_Virtual() override;
    Routine OnStart_Delay() { return GenerateAfter(_startDelayRange); }
    Routine OnLoop_Delay() { return GenerateAfter(_loopDelayRange); }
    Routine GenerateAfter(Vec2 delayRange);

    // Seconds before the first batch, and between batches.
    Vec2 _startDelayRange;
    Vec2 _loopDelayRange;
    // Items in a batch, and diamonds before each bonus; without the upper ends.
    IntVec2 _diamondCountRange;
    IntVec2 _bonusCountRange;
    int _itemCountLeft = 0;
    int _bonusCountLeft = 0;
};

}  // namespace kibu
