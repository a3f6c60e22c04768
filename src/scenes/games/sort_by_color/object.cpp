/*
 * Takes a toy from its appearance to its box. SetPath records the box and starts the flight, whose
 * end adds a point, makes the box cheer and reports the toy.
 */
#include "scenes/games/sort_by_color/object.h"

#include "framework/animation/object_animator.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/score_counter.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/games/sort_by_color/box.h"

namespace kibu {

static const ComponentType<Game4_Object> kObject{"Game4_Object"};

void Game4_Object::Show(SpritePtr sprite, SOUND_TYPE soundType, Game4_ColorType colorType) {
    // A toy shown again would otherwise still count as collected, by the box of its last flight.
    _box = nullptr;
    _soundType = soundType;
    _colorType = colorType;
    _spriteRenderer->sprite = std::move(sprite);
    Appear();
}

bool Game4_Object::IsCollect() const { return static_cast<bool>(_box); }

void Game4_Object::SetPath(Ref<ObjectAnimator_Path> path, Ref<Game4_Box> box) {
    _box = box;
    // Keeps a toy in flight from being picked up again.
    _touchObject->SetTouchable(false);
    _objectAnimator->Play(path, {this, &Game4_Object::OnSetPath_Complete});
}

void Game4_Object::OnSetPath_Complete(Ref<ObjectAnimator_Path>) {
    UICounter_Score::instance->Add(1);
    _box->SetJelly();
    Object().SetActive(false);
    // Comes last, so that a receiver which shows the toy again at once does not have it switched
    // off afterwards.
    OnObject_PathComplete(*this);
}

}  // namespace kibu
