/*
 * Compares the sprite's width with the view's and raises it to match if it is smaller, leaving the
 * height alone.
 */
#include "framework/flow/game_bg_scale.h"

#include "framework/flow/camera_controller.h"

namespace kibu {

static const ComponentType<GameBgScale> kGameBgScale{"GameBgScale"};

void GameBgScale::Init() {
    const Vec2 size = _spriteRenderer->Size();
    const float viewWidth = CameraController::CameraSize().x;
    if (size.x < viewWidth) {
        _spriteRenderer->SetSize({viewWidth, size.y});
    }
}

}  // namespace kibu
