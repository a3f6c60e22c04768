/*
 * Builds a game scene under the test engine and steps it until the opening fade has cleared, so a
 * test begins with nothing covering the screen. Opening a level and tapping then work the same
 * way: they change state or input and step frames until the effect has arrived.
 */
#include "framework/game_scene_test.h"

#include "framework/flow/camera_controller.h"
#include "framework/flow/camera_fade_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"

namespace kibu {

GameSceneTest::GameSceneTest() { StartGame(); }

void GameSceneTest::RestartGame() {
    RestartEngine();
    StartGame();
}

void GameSceneTest::StartGame() {
    // Must come before the scene is made, or clips started while it is being built would be
    // missing from `sounds`.
    AudioSource::AnyStarted().Add({&kit, [this](const std::string& name) { sounds.push_back(name); }});
    game = MakeGameScene(R"({"_loadFromAwake": false, "_isLevelList": false})");
    CameraFadeController::instance->FadeOut();
    RunUntil([] { return CameraFadeController::instance->Alpha() == 0; });
    // Drops what start-up asked of the kit, so that a test reads only the calls it caused.
    kit.TakeCalls();
}

Ref<SceneObject> GameSceneTest::MakeGameScene(const std::string& managerFields) {
    return Make(R"({"include": "app/game", "LevelManager": )" + managerFields + "}");
}

Ref<GameMainClass> GameSceneTest::OpenLevel(std::string_view templateText) {
    LevelManager::instance->_prefabs = {Templates::Parse(templateText)->Get<GameMainClass>()};
    LevelManager::instance->LoadLevel(LEVEL_TYPE::RANDOM);
    Step();
    RunUntil([] { return !GameMainClass::instance->IsSceneChange(); });
    return GameMainClass::instance;
}

void GameSceneTest::Tap(const SceneObject& object) {
    const CameraController& cameras = *CameraController::instance;
    const Ref<Camera> camera = object.GetLayer() == Layer::ui ? cameras.UI() : cameras.Main();
    const Vec2 point = camera->WorldToScreen(object.Position());
    Input::Press(0, point);
    Step();
    Input::Release(0, point);
    Step();
}

}  // namespace kibu
