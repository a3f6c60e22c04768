// The fixture of the framework's tests: the real game scene without its levels, beside a double of the kit.
#pragma once

#include <string>
#include <vector>

#include "framework/flow/level_manager.h"
#include "framework/kit_double.h"
#include "support/engine_test.h"

namespace kibu {

/// A test starts with the cameras, sound and the touch hub running, the screen clear and no level.
class GameSceneTest : public EngineTest {
protected:
    GameSceneTest();

    /// A new engine, with `options`, and a new game scene.
    void RestartGame();
    /// Makes a game scene, still covered. `managerFields` is the JSON record of its level manager.
    Ref<SceneObject> MakeGameScene(const std::string& managerFields);

    /// Loads a level given as a template's text, and waits until it is revealed.
    Ref<GameMainClass> OpenLevel(std::string_view templateText);
    /// Presses and lifts a finger where the object is drawn.
    void Tap(const SceneObject& object);

    KitDouble kit;
    Ref<SceneObject> game;
    /// The resource of each clip that has started, oldest first.
    std::vector<std::string> sounds;

private:
    void StartGame();
};

}  // namespace kibu
