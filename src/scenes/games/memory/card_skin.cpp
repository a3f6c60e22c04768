/*
 * Turns a card by squeezing its x scale to 0, swapping the sprites there and widening it again.
 * `_animationState` carries the direction between the two halves and settles only at the end.
 * There is one slot for each callback, so a new flip replaces those of an unfinished one.
 */
#include "scenes/games/memory/card_skin.h"

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Game2_Card_Skin> kSkin{"Game2_Card_Skin"};

namespace {

// A whole flip takes twice this, 0.4 seconds, plus any delay.
constexpr float kHalfFlipTime = 0.2f;

}  // namespace

void Game2_Card_Skin::Describe(Fields& f) {
    f.Own("_transform", _transform)("_openSR", _openSR)("_closeSR", _closeSR);
    f("_objectSR", _objectSR)("_objects", _objects);
}

void Game2_Card_Skin::Init(int objectId) {
    ShowSide(false);
    // `at` throws for an id outside the picture list.
    _objectSR->sprite = _objects.at(objectId);
    _animationState = ANIMATION_STATE::hide;
}

void Game2_Card_Skin::Open(actionCardSkin onActionStart, actionCardSkin onActionComplete) {
    // Only a finished opening is ignored, and its callbacks are then dropped uncalled. During a
    // flip in either direction the call starts a new one.
    if (_animationState != ANIMATION_STATE::show) {
        Flip(ANIMATION_STATE::show_progress, 0, std::move(onActionStart), std::move(onActionComplete));
    }
}

void Game2_Card_Skin::Close(float delay, actionCardSkin onActionStart, actionCardSkin onActionComplete) {
    if (_animationState != ANIMATION_STATE::hide) {
        Flip(ANIMATION_STATE::hide_progress, delay, std::move(onActionStart), std::move(onActionComplete));
    }
}

void Game2_Card_Skin::Flip(ANIMATION_STATE progress, float delay, actionCardSkin onActionStart,
                           actionCardSkin onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    // The state changes at once, even when a delay follows: a card waiting to close already
    // reports `hide_progress` while its face still shows.
    _animationState = progress;
    // Otherwise the earlier flip and this one would both drive the x scale.
    Tween::Stop(*_transform);
    Tween::Scale(*_transform, {.x = 0},
                 {.time = kHalfFlipTime,
                  .delay = delay,
                  .ease = EaseType::easeInOutSine,
                  .onStart = {this, &Game2_Card_Skin::OnScale_Start},
                  .onComplete = {this, &Game2_Card_Skin::OnMiddle_Complete}});
}

void Game2_Card_Skin::ShowSide(bool isFace) {
    _openSR->SetEnabled(isFace);
    _objectSR->SetEnabled(isFace);
    _closeSR->SetEnabled(!isFace);
}

void Game2_Card_Skin::OnMiddle_Complete() {
    // At zero width neither side can be seen, so the swap goes unnoticed.
    ShowSide(_animationState == ANIMATION_STATE::show_progress);
    Tween::Scale(*_transform, {.x = 1},
                 {.time = kHalfFlipTime,
                  .ease = EaseType::easeInOutSine,
                  .onComplete = {this, &Game2_Card_Skin::OnScale_Complete}});
}

void Game2_Card_Skin::OnScale_Complete() {
    const bool wasClosing = _animationState == ANIMATION_STATE::hide_progress;
    // Must come before the callback. The board checks for `show` in it, and the preview starts the
    // closing flip from it, whose `hide_progress` would otherwise be overwritten.
    _animationState = wasClosing ? ANIMATION_STATE::hide : ANIMATION_STATE::show;
    _onActionComplete.CallOnce();
}

}  // namespace kibu
