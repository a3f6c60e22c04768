/*
 * Gives the drifting items their wobble, and their way out once the rocket has met them. The
 * collider doubles as the mark of a collected item: SetCollect switches it off, and the bursting
 * kinds switch it on again in Init_Virtual. Those kinds wait for two callbacks, from the burst and
 * from the hide animation, before they are removed. Background asteroids share only the wobble.
 */
#include "scenes/games/space/items.h"

#include "framework/animation/helper.h"
#include "framework/animation/object_animation.h"
#include "framework/animation/particle_effects.h"
#include "framework/animation/shake.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<Game8_Item> kItem{"Game8_Item"};
static const ComponentType<Game8_ItemCollect> kCollect{"Game8_ItemCollect"};
static const ComponentType<Game8_ItemAsteroid> kAsteroid{"Game8_ItemAsteroid"};
static const ComponentType<Game8_ItemBgAsteroid> kBgAsteroid{"Game8_ItemBgAsteroid"};

namespace {

// Amplitudes of the idle wobble.
constexpr float kStarWobble = 0.05f;
constexpr Vec2 kAsteroidWobble{0.1f, 0.15f};
constexpr Vec2 kBgAsteroidWobble{0.05f, 0.15f};

/// It sets out to either side, so that neighbours do not move as one.
void Wobble(Shake_Main& shaker, float amplitude) {
    shaker.Play({"amplitude", amplitude * static_cast<float>(Helper::GetSignRnd())});
}

}  // namespace

void Game8_Item::Describe(Fields& f) {
    ParalaxItem::Describe(f);
    f.Own("_collider2D", _collider2D)("_shaker", _shaker)("_itemType", _itemType);
}

// The rocket passes over an item for which this is true, so one that is still playing its exit
// cannot score twice.
bool Game8_Item::IsCollected() const { return !_collider2D->IsEnabled(); }

void Game8_Item::RemoveManual() {
    _collider2D->SetEnabled(false);
    ParalaxItem::RemoveManual();
}

void Game8_Item::OnItem_Hide() { _shaker->Stop(); }

// The burst and the hide

void Game8_ItemBursting::Describe(Fields& f) {
    Game8_Item::Describe(f);
    f("_objectAnimation", _objectAnimation)("_particleSystem", _particleSystem);
}

// Both flags must fall before the item is used again. If one stayed up, the first callback of the
// next collection would remove the item while its other effect was still running.
void Game8_ItemBursting::Init_Virtual() {
    _isParticleComplete = false;
    _isHideComplete = false;
    _collider2D->SetEnabled(true);
    if (_objectAnimation) {
        _objectAnimation->Init();
    }
}

void Game8_ItemBursting::SetCollect() {
    _collider2D->SetEnabled(false);
    if (_particleSystem) {
        _particleSystem->Play({this, &Game8_ItemBursting::OnParticle_Complete});
    }
    if (_objectAnimation) {
        _objectAnimation->Hide({this, &Game8_ItemBursting::OnHide_Complete});
    } else {
        // With no animation there is nothing to wait for, so the burst's callback alone gets
        // through CheckRemove.
        _isHideComplete = true;
    }
}

/// The layer may pool an item in mid-effect, and what is left of that must not strike its next life.
void Game8_ItemBursting::SetPool_Virtual() {
    if (_objectAnimation) {
        _objectAnimation->Cancel();
    }
    if (_particleSystem) {
        _particleSystem->Stop();
    }
}

void Game8_ItemBursting::OnParticle_Complete() {
    _isParticleComplete = true;
    CheckRemove();
}

void Game8_ItemBursting::OnHide_Complete(ObjectAnimation&) {
    _isHideComplete = true;
    CheckRemove();
}

// Whichever callback comes second does the removal. If the hide ends after 0.3 seconds and the
// burst after 0.5, the call at 0.3 finds one flag down and does nothing.
void Game8_ItemBursting::CheckRemove() {
    if (_isParticleComplete && _isHideComplete) {
        RemoveManual();
    }
}

// Stars and gifts

void Game8_ItemCollect::Describe(Fields& f) {
    Game8_ItemBursting::Describe(f);
    f("_spriteRenderer", _spriteRenderer)("_spriteGift", _spriteGift)("_spriteStar", _spriteStar);
}

void Game8_ItemCollect::Init_Virtual() {
    Game8_ItemBursting::Init_Virtual();
    Wobble(*_shaker, kStarWobble);
}

void Game8_ItemCollect::SetItemType(ITEM_TYPE type) {
    _itemType = type;
    const SpritePtr& sprite = type == ITEM_TYPE::bonus ? _spriteGift : _spriteStar;
    // A pooled star may come back as a gift. The size is worked out again only when the picture
    // differs.
    if (_spriteRenderer->sprite != sprite) {
        _spriteRenderer->sprite = sprite;
        _objectSize->ReInit();
    }
}

// Asteroids

void Game8_ItemAsteroid::Describe(Fields& f) {
    Game8_ItemBursting::Describe(f);
    f("_sr", _sr);
}

void Game8_ItemAsteroid::Init_Virtual() {
    Game8_ItemBursting::Init_Virtual();
    _itemType = ITEM_TYPE::asteroid;
    // SetCollect switched the sprite off, so a reused asteroid would stay unseen without this.
    _sr->SetEnabled(true);
    Wobble(*_shaker, Random::Float(kAsteroidWobble));
    _collider2D->Object().SetActive(true);
    // Brings back what the last hide put away. The animation is required here, though the base
    // class can do without it.
    _objectAnimation->SetShow();
}

// The rock itself vanishes and stops wobbling at once, while the inherited burst and hide run on.
void Game8_ItemAsteroid::SetCollect() {
    _sr->SetEnabled(false);
    _shaker->Stop();
    Game8_ItemBursting::SetCollect();
}

void Game8_ItemBgAsteroid::Describe(Fields& f) {
    ParalaxItem::Describe(f);
    f("_shaker", _shaker);
}

void Game8_ItemBgAsteroid::Init_Virtual() { Wobble(*_shaker, Random::Float(kBgAsteroidWobble)); }

void Game8_ItemBgAsteroid::OnItem_Hide() { _shaker->Stop(); }

}  // namespace kibu
