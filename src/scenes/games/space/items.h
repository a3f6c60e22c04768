// What drifts past the rocket: stars, gifts and asteroids, and the distant rocks that are only scenery.
#pragma once

#include "framework/animation/paralax.h"
#include "platform/base/enum_names.h"
#include "platform/render/sprite.h"

namespace kibu {

class Collider;
class ExtPaticleSystem;
class ObjectAnimation;
class Shake_Main;
class SpriteRenderer;

/// Something that the rocket can meet. Its collider sits on its own object.
class Game8_Item : public ParalaxItem {
public:
    enum class ITEM_TYPE { star, bonus, asteroid };
    friend std::span<const EnumEntry> EnumMembers(ITEM_TYPE) {
        using enum ITEM_TYPE;
        static constexpr EnumEntry kNames[]{{"star", star}, {"bonus", bonus}, {"asteroid", asteroid}};
        return kNames;
    }

    void Describe(Fields& f) override;

    ITEM_TYPE ItemType() const { return _itemType; }
    bool IsCollected() const;

    void RemoveManual() override;
    /// The rocket has met it.
    virtual void SetCollect() { RemoveManual(); }
    virtual void SetItemType(ITEM_TYPE) {}

protected:
    void OnItem_Hide() override;

    Ref<Collider> _collider2D;
    Ref<Shake_Main> _shaker;
    ITEM_TYPE _itemType = ITEM_TYPE::star;
};

/// An item that leaves with a burst and a hide animation, and goes to its pool when both are over. Without a
/// burst it stays in its layer until it has drifted out of view.
class Game8_ItemBursting : public Game8_Item {
public:
    void Describe(Fields& f) override;
    void SetCollect() override;

protected:
    void Init_Virtual() override;
    void SetPool_Virtual() override;

    // Both are optional.
    Ref<ObjectAnimation> _objectAnimation;
    Ref<ExtPaticleSystem> _particleSystem;

private:
    void OnParticle_Complete();
    void OnHide_Complete(ObjectAnimation&);
    void CheckRemove();

    bool _isParticleComplete = false;
    bool _isHideComplete = false;
};

/// A star or a gift.
class Game8_ItemCollect final : public Game8_ItemBursting {
public:
    void Describe(Fields& f) override;
    void SetItemType(ITEM_TYPE type) override;

private:
    void Init_Virtual() override;

    Ref<SpriteRenderer> _spriteRenderer;
    SpritePtr _spriteGift;
    SpritePtr _spriteStar;
};

class Game8_ItemAsteroid final : public Game8_ItemBursting {
public:
    void Describe(Fields& f) override;
    void SetCollect() override;

private:
    void Init_Virtual() override;

    Ref<SpriteRenderer> _sr;
};

class Game8_ItemBgAsteroid final : public ParalaxItem {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;
    void OnItem_Hide() override;

    Ref<Shake_Main> _shaker;
};

}  // namespace kibu
