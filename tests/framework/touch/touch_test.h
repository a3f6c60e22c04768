// The fixture of tests that touch the screen: both cameras, the hub, and fingers placed in world units.
#pragma once

#include <gmock/gmock.h>

#include "framework/flow/camera_controller.h"
#include "framework/touch/object_sort.h"
#include "framework/touch/touch_controller.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

namespace kibu {

MATCHER_P2(IsAt, x, y, "") { return Distance(Vec2(arg), Vec2(x, y)) < 0.001f; }

class TouchTest : public EngineTest {
protected:
    TouchTest() {
        const Ref<SceneObject> root = Make(R"({"name": "Game",
            "CameraController": {"_main": {"_camera": "Main", "_transform": "Main"},
                                 "_ui": {"_camera": "UI", "_transform": "UI"}},
            "children": [
                {"name": "Main", "z": -10, "Camera": {"clearColor": "#BFEBDD"}},
                {"name": "UI", "z": -10, "Camera": {"layers": ["ui"], "order": 1}},
                {"name": "Hub", "TouchController": {}, "TouchController_ObjectSort": {},
                 "TouchObject_Velocity": {}}]})");
        root->Get<CameraController>()->Init();
        hub = root->Find("Hub")->Get<TouchController>();
        hub->Init();
    }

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

    Ref<TouchController> hub;
};

}  // namespace kibu
