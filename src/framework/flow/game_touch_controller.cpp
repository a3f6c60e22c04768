/*
 * Registers the level with the touch hub before its opening runs, and removes it when it is
 * destroyed.
 */
#include "framework/flow/game_touch_controller.h"

#include "framework/touch/touch_controller.h"

namespace kibu {

void GameTouchController::Start() {
    TouchController::instance->AddEventReceiver(this);
    GameTouchInit();
}

void GameTouchController::OnDestroy() {
    if (TouchController::instance) {
        TouchController::instance->RemoveEventReceiver(this);
    }
}

}  // namespace kibu
