/*
 * Handles the dragging and eating of each kind of food. `Init` notes the place on the table and
 * opens the food to touch, a touch lifts it off, and letting go reports a bite through
 * `SetEatStart`. The kinds differ in how many bites they take and what remains after the last one,
 * but each sets `_isEating` when finished, which tells the table that it is free.
 */
#include "scenes/rooms/kitchen/table_food.h"

#include "framework/flow/game_main_class.h"
#include "framework/sound/audio_controller.h"

namespace kibu {

static const ComponentType<Kitchen_TableFood_Apple> kApple{"Kitchen_TableFood_Apple"};
static const ComponentType<Kitchen_TableFood_Cake> kCake{"Kitchen_TableFood_Cake"};
static const ComponentType<Kitchen_TableFood_Milk> kMilk{"Kitchen_TableFood_Milk"};
static const ComponentType<Kitchen_TableFood_Porridge> kPorridge{"Kitchen_TableFood_Porridge"};

void Kitchen_TableFood::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_tutorialPoint", _tutorialPoint).Own("_touchObject", _touchObject);
    f("_foodType", _foodType)("_soundType", _soundType);
}

void Kitchen_TableFood::Init() {
    _isEating = false;
    // Taken while the food still stands in its place; `PutBack` relies on both values.
    _startTransformParent = _transform->Parent();
    _startLocalPos = _transform->LocalPosition();
    _touchObject->AddTouchController();
    Object().SetActive(true);
    Init_Virtual();
}

void Kitchen_TableFood::Destroy() {
    Withdraw();
    Object().Destroy();
}

void Kitchen_TableFood::OnTouch_Down(TouchObject&, Touches) { GameMainClass::instance->TutorialHide(); }

void Kitchen_TableFood::SetEatStart() {
    AudioController::instance->PlaySound(_soundType);
    OnTableFood_EatStart(*this);
}

// Under the scene object the food follows the finger alone, without the movement of the skeleton.
void Kitchen_TableFood::PickUp() { _transform->SetParent(&GameMainClass::instance->Object()); }

void Kitchen_TableFood::PutBack() {
    _transform->SetParent(_startTransformParent);
    // A local position, so the food lands in its place even if the table has moved in the
    // meantime.
    _transform->SetLocalPosition(_startLocalPos);
}

void Kitchen_TableFood::Withdraw() {
    // The hand may have come while the food was held, and would go on following it.
    GameMainClass::instance->TutorialHide();
    _transform->SetParent(_startTransformParent);
    _touchObject->RemoveTouchController();
}

void Kitchen_TableFood_Bitten::Describe(Fields& f) {
    Kitchen_TableFood::Describe(f);
    f.Own("_spriteRenderer", _spriteRenderer)("_sprites", _sprites);
}

void Kitchen_TableFood_Bitten::OnTouch_Down(TouchObject& touchObject, Touches touches) {
    Kitchen_TableFood::OnTouch_Down(touchObject, touches);
    PickUp();
}

void Kitchen_TableFood_Bitten::OnTouch_UpUniversal(TouchObject&, Touches) {
    ++_curSpriteId;
    SetEatStart();
    // With three pictures, the first two releases show pictures 1 and 2 and put the food back. The
    // third brings the index to 3 and is the last bite.
    if (_curSpriteId < _sprites.size()) {
        _spriteRenderer->sprite = _sprites[_curSpriteId];
        PutBack();
    } else {
        _isEating = true;
        OnLastBite();
    }
}

void Kitchen_TableFood_Cake::OnLastBite() {
    // The object stays, unseen and out of reach, until the table serves another food and destroys
    // it.
    Withdraw();
    _spriteRenderer->SetEnabled(false);
}

void Kitchen_TableFood_Milk::OnTouch_UpUniversal(TouchObject&, Touches) {
    _isEating = true;
    SetEatStart();
    // Last, because the bite passes this food to its listener.
    Destroy();
}

void Kitchen_TableFood_Porridge::Describe(Fields& f) {
    Kitchen_TableFood::Describe(f);
    f("_palteSR", _palteSR)("_palteSprites", _palteSprites);
    f("_spoonSR", _spoonSR)("_spoonEmpty", _spoonEmpty)("_spoonFull", _spoonFull);
}

void Kitchen_TableFood_Porridge::Init_Virtual() {
    // The resting pose of the spoon, which gets full scale and no tilt while held and returns to
    // this on release.
    _spoonStartScale = _spoonSR->Object().LocalScale();
    _spoonStartRotation = _spoonSR->Object().LocalEuler();
}

void Kitchen_TableFood_Porridge::OnTouch_Down(TouchObject& touchObject, Touches touches) {
    Kitchen_TableFood::OnTouch_Down(touchObject, touches);
    PickUp();
    // Full only while a plate picture, and so a spoonful, is left.
    SetSpoon({1, 1, 1}, {0, 0, 0}, _curSpriteId < _palteSprites.size());
}

void Kitchen_TableFood_Porridge::OnTouch_UpUniversal(TouchObject&, Touches) {
    ++_curSpriteId;
    // The index has already gone up, hence `<=`. With three pictures, releases 1 to 3 are bites
    // and the third hides the plate; from the fourth on the spoon just goes back.
    if (_curSpriteId <= _palteSprites.size()) {
        SetEatStart();
    }
    if (_curSpriteId < _palteSprites.size()) {
        _palteSR->sprite = _palteSprites[_curSpriteId];
    } else {
        _isEating = true;
        _palteSR->SetEnabled(false);
    }
    PutBack();
    SetSpoon(_spoonStartScale, _spoonStartRotation, false);
}

void Kitchen_TableFood_Porridge::SetSpoon(Vec3 scale, Vec3 rotation, bool isFull) {
    _spoonSR->Object().SetLocalScale(scale);
    _spoonSR->Object().SetLocalEuler(rotation);
    _spoonSR->sprite = isFull ? _spoonFull : _spoonEmpty;
}

}  // namespace kibu
