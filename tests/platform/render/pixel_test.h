// The fixture of tests that look at real pixels: a black 200 by 200 screen, 100 pixels to the unit.
#pragma once

#include <filesystem>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace kibu {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class PixelTest : public EngineTest {
protected:
    PixelTest() {
        // Set before the restart, so that the engine comes up with them; the camera follows it,
        // into the new scene.
        options.assetsFolder = std::filesystem::path(options.assetsFolder).replace_filename("test_art");
        options.width = options.height = 200;
        RestartEngine();
        camera = SceneObject::Create("Camera")->Add<Camera>();
    }

    static Ref<SpriteRenderer> Put(const std::string& shape, Color color = kWhite, Vec3 position = {}) {
        const Ref<SpriteRenderer> renderer = SceneObject::Create(shape)->Add<SpriteRenderer>();
        renderer->sprite = Sprite::Load("shapes/" + shape);
        renderer->color = color;
        renderer->Object().SetPosition(position);
        return renderer;
    }

    struct Probe {
        Vec2 at;  // in the world
        Color color;
    };

    // One capture serves all probes, and the first wrong one ends the check.
    testing::AssertionResult Shows(const std::vector<Probe>& probes) const {
        const Image image = Display::Capture();
        for (const auto& [at, wanted] : probes) {
            // The cast cuts fractions, so a probe must lie inside the view: x = 1 gives column
            // 200, one past the last.
            const glm::ivec2 pixel(camera->WorldToScreen(at));
            // Screen heights count from the bottom, image rows from the top: world (0.5, 0.5) is
            // pixel (150, 150), hence row 49.
            const Color found = image.At(pixel.x, image.height - 1 - pixel.y);
            // Up to 7 steps of 255 in a single channel pass; alpha is not compared.
            if (Distance(Vec3(found.r, found.g, found.b), Vec3(wanted.r, wanted.g, wanted.b)) > 0.03f) {
                return testing::AssertionFailure() << "at " << at.x << ", " << at.y << " the colour is "
                                                   << found.r << " " << found.g << " " << found.b;
            }
        }
        return testing::AssertionSuccess();
    }

    Ref<Camera> camera;
};

}  // namespace kibu
