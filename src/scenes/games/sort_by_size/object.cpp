/*
 * Shows one copy of the round's picture at a given size and flies it onto a trailer. The same
 * object serves round after round: `Show` resets it, `MoveTrailer` starts the flight, and the
 * landing scores, cheers and reports back.
 */
#include "scenes/games/sort_by_size/object.h"

#include <array>

#include "framework/animation/object_animation.h"
#include "framework/animation/object_animator.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/score_counter.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<Game3_Object> kObject{"Game3_Object"};

namespace {

/// By `TAILER_SIZE`.
constexpr std::array kScales{0.6f, 0.8f, 1.0f};

}  // namespace

void Game3_Object::Describe(Fields& f) {
    Common_SortObject::Describe(f);
    f("_sprites", _sprites);
}

void Game3_Object::CheckFields() const {
    if (_sprites.empty()) {
        throw ContentError("_sprites needs a picture");
    }
}

void Game3_Object::Show(int spriteId, TAILER_SIZE size, float delay) {
    _trailer = nullptr;
    _isCollect = false;
    _spriteId = spriteId;
    _size = size;
    // The enum's order picks the scale: small is 0, hence 0.6, and large is 2, hence 1.0.
    _spriteRenderer->Object().SetLocalScaleXY(kScales.at(static_cast<std::size_t>(_size)));
    _spriteRenderer->sprite = _sprites.at(_spriteId);
    _objectAnimation->SetParam(VISIBLE_STATE::show, delay);
    Appear();
}

void Game3_Object::MoveTrailer(Ref<Game3_TailerMain> trailer) {
    _trailer = trailer;
    _isCollect = true;
    // A copy in flight must not be picked up again.
    _touchObject->SetTouchable(false);
    _objectAnimator->Play(trailer->GetAnimPath(), {this, &Game3_Object::OnCollect_Complete});
}

void Game3_Object::OnCollect_Complete(Ref<ObjectAnimator_Path>) {
    UICounter_Score::instance->Add(1);
    _trailer->PlayJelly();
    // This has to precede the callback, in which the field looks for copies that are still active.
    Object().SetActive(false);
    OnObject_CollectComplete(*this);
}

}  // namespace kibu
