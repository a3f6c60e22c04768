// Measures the engine with 2,000 moving sprites, offscreen, and prints one JSON line.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/random.h"

namespace kibu {
namespace {

// One Engine steps a scene of drifting sprites while two clocks run side by side: a manual one
// gives each frame the same simulated 1/60 second, and a steady one times the real work. Populate
// fills the scene once the engine exists, and from then on the Orbiter components move their own
// objects. Measure takes two samples a frame, after the step and after the finished drawing, and
// Percentile turns them into the printed figures.
constexpr int kSprites = 2000;
constexpr int kSpritePixels = 24;
constexpr float kPixelsPerUnit = 540;
constexpr int kFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;

/// Circles round a random place in the view.
class Orbiter final : public Component {
    void OnUpdate() override {
        constexpr float kRadius = 0.1f;
        // The step is the fixed frame time, not a measured one, so a slow machine plays the same
        // motion: at 180 degrees per second the angle grows by 3 a frame.
        _angle += _degreesPerSecond * kFrameSeconds;
        Object().SetLocalXY(_center + Direction(_angle) * kRadius);
        Object().SetLocalAngle(_angle);
    }

    Vec2 _center{Random::Float(-1.6f, 1.6f), Random::Float(-0.9f, 0.9f)};
    float _degreesPerSecond = Random::Float(-180, 180);
    float _angle = 0;
};

void Populate() {
    SceneObject::Create("Camera")->Add<Camera>();
    // One sprite, and so one texture, serves all the objects. It is 24 / 540, about 0.044 units
    // wide.
    const SpritePtr sprite =
        Sprite::Create(Texture::FromImage(Image::Filled(kSpritePixels, kSpritePixels, kWhite)),
                       {.pixelsPerUnit = kPixelsPerUnit});
    for (int i = 0; i < kSprites; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Sprite");
        object->SetLocalZ(Random::Float(0, 1));
        object->Add<SpriteRenderer>()->sprite = sprite;
        object->Add<Orbiter>();
    }
}

// Sorts its own copy, so the caller's samples keep their order. With 600 samples, 50 reads index
// 300 and 99 reads index 594. The samples must not be empty and `percent` must stay below 100, or
// the index falls outside.
double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

void Measure() {
    const auto clock = std::make_shared<ManualClock>();
    Engine engine({.clock = clock});
    Populate();
    std::vector<double> updates;
    std::vector<double> frames;
    int drawCalls = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Reads the clock anew at each call, always against the same start, so a frame's second
        // sample includes its first.
        const auto milliseconds = [&] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        };
        clock->Advance(kFrameSeconds);
        engine.Step();
        updates.push_back(milliseconds());
        drawCalls = std::max(drawCalls, Display::Draw().drawCalls);
        Display::Finish();
        frames.push_back(milliseconds());
    }
    std::printf(R"({"sprites": %d, "update_p50_ms": %.3f, "update_p99_ms": %.3f, "frame_p50_ms": %.2f, )"
                R"("frame_p99_ms": %.2f, "draw_calls_max": %d})"
                "\n",
                kSprites, Percentile(updates, 50), Percentile(updates, 99), Percentile(frames, 50),
                Percentile(frames, 99), drawCalls);
}

}  // namespace
}  // namespace kibu

int main() {
    try {
        kibu::Measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
