// The fixture of tests that touch the screen: the game scene, and fingers placed in world units.
#pragma once

#include <gmock/gmock.h>

#include "framework/flow/camera_controller.h"
#include "framework/game_scene_test.h"
#include "framework/touch/object_sort.h"
#include "framework/touch/touch_controller.h"
#include "platform/input/input.h"

namespace kibu {

MATCHER_P2(IsAt, x, y, "") { return Distance(Vec2(arg), Vec2(x, y)) < 0.001f; }

class TouchTest : public GameSceneTest {
protected:
    /// Points are given as the fixed UI camera sees them.
    static Vec2 Pixel(Vec2 point) { return CameraController::instance->UI()->WorldToScreen(point); }

    // Each takes a frame.
    void Down(Vec2 point, long finger = 0) {
        Input::Press(finger, Pixel(point));
        Step();
    }
    void Move(Vec2 point, long finger = 0) {
        Input::Move(finger, Pixel(point));
        Step();
    }
    void Up(Vec2 point, long finger = 0) {
        Input::Release(finger, Pixel(point));
        Step();
    }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    Ref<TouchController> hub = TouchController::instance;
};

}  // namespace kibu
