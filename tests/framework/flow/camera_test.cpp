/*
 * Checks the services around a running game: the camera's measurements, the full-screen fade, the
 * widening of backgrounds, the frame rate overlay and the stored settings. The fixture supplies a
 * game scene. Tests that need a new start call RestartGame or RestartEngine and then look up
 * instances afresh, since those belong to a run.
 */
#include "framework/flow/camera_controller.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/config_main.h"
#include "framework/flow/fps_display.h"
#include "framework/game_scene_test.h"
#include "platform/scene/scene.h"

namespace kibu {
namespace {

using CameraTest = GameSceneTest;

TEST_F(CameraTest, TheViewIsMeasuredOnceForEachRun) {
    // The view is 2 units high, so the width is 2 × 16 / 9 = 3.5556 on the wide screen and 2 × 9 /
    // 16 = 1.125 on the tall one. A square screen counts as portrait.
    struct Case {
        int width, height;
        float units;
        Orientation orientation;
    };
    for (const Case& screen :
         {Case{1920, 1080, 3.5556f, Orientation::LandscapeLeft},
          Case{1080, 1920, 1.125f, Orientation::Portrait}, Case{800, 800, 2, Orientation::Portrait}}) {
        options.width = screen.width;
        options.height = screen.height;
        RestartGame();
        EXPECT_EQ(CameraController::ScreenOrientation(), screen.orientation);

        const CameraController& cameras = *CameraController::instance;
        // Resizing and moving the main camera must not change the measured view. Positions do
        // follow the camera: (1, -1) is half a view right of x = 10 and one unit below y = 20. The
        // UI position ignores the move.
        cameras.Main()->size = 5;
        cameras.MainTransform()->SetXY({10, 20});
        EXPECT_NEAR(CameraController::CameraSize().x, screen.units, 1e-3);
        EXPECT_NEAR(CameraController::SafeAres().width, screen.units, 1e-3);
        EXPECT_LT(Distance(cameras.GetMainPosition(1, -1), Vec3{10 + screen.units / 2, 19, -10}), 1e-3);
        EXPECT_EQ(cameras.GetUIPosition(0, 1), Vec3(0, 1, -10));
    }
}

TEST_F(CameraTest, AFadeTakesItsFullRealTimeAndReplacesTheOneBefore) {
    CameraFadeController& fade = *CameraFadeController::instance;
    const Ref<SpriteRenderer> cover = fade.Object().Get<SpriteRenderer>();
    std::string calls;
    // Game time stands still, so the fades can advance only on real time.
    Time::SetScale(0);

    fade.FadeIn([&] { calls += "start "; }, [&] { calls += "covered"; });
    Run(0.4f);
    EXPECT_NEAR(fade.Alpha(), 0.5, 0.03);
    EXPECT_TRUE(cover->IsEnabled());

    // The fade-in is half done, at 0.5, yet the fade-out takes its whole 0.8 s: unfinished after
    // 0.75 s, finished after 0.85 s. The callback for "covered" is dropped with the fade it
    // belonged to.
    fade.FadeOut([&] { calls += "clear"; });
    Run(0.75f);
    EXPECT_EQ(calls, "start ");
    Run(0.1f);
    EXPECT_EQ(calls, "start clear");
    EXPECT_FALSE(cover->IsEnabled());
}

TEST_F(CameraTest, OnlyANarrowBackgroundIsWidened) {
    for (const auto& [given, expected] : {std::pair{3.0f, 3.5556f}, {4.0f, 4.0f}}) {
        const auto sky =
            Make(
                R"({"name": "Thing", "SpriteRenderer": {"sprite": "framework/flow/cover", "drawMode": "sliced"},
                                  "GameBgScale": {}})")
                ->Get<SpriteRenderer>();
        sky->SetSize({given, 2});
        // The background gets its width in the next frame, from the size it has by then.
        Step();
        EXPECT_LT(Distance(sky->Size(), Vec2{expected, 2}), 1e-3);
    }
}

TEST_F(CameraTest, TheFrameRateOverlaySettlesAndLeavesWithItsComponent) {
    const Ref<FPSDisplay> display = game->Add<FPSDisplay>();
    Run(2);
    const Ref<TextMesh> label = Scene::Current().FindFirst<TextMesh>();
    // At 60 frames a second, one frame takes 1000 / 60 = 16.7 ms.
    EXPECT_EQ(label->text, "60 fps (16.7 ms )");
    display->SetEnabled(false);
    Step();
    // The reference turns empty because the label is destroyed, not just hidden.
    EXPECT_FALSE(label);
}

TEST_F(CameraTest, ConfigValuesOutliveTheRun) {
    ConfigMain::SetInt("count", 3);
    ConfigMain::SetFloat("share", 0.5f);
    RestartEngine();
    EXPECT_EQ(ConfigMain::GetInt("count", 0), 3);
    EXPECT_EQ(ConfigMain::GetFloat("share", 0), 0.5f);
    EXPECT_EQ(ConfigMain::GetInt("absent", 7), 7);
}

}  // namespace
}  // namespace kibu
