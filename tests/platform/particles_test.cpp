/*
 * Runs a particle system through simulated seconds and checks its particle count and how often it
 * reports that it stopped.
 */
#include "platform/particles/particle_system.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class Particles : public EngineTest {
protected:
    Particles() {
        system->sprites = {Sprite::Create(Texture::FromImage(Image::Filled(2, 2, kWhite)))};
        system->stopped.Add([this] { ++stops; });
    }

    Ref<ParticleSystem> system = SceneObject::Create("Sparks")->Add<ParticleSystem>();
    int stops = 0;
};

TEST_F(Particles, ReportOnceWhenTheLastOneDiesButNotWhenCleared) {
    system->bursts = {{0, 5}};
    system->duration = 0.1f;
    system->Play();
    // The emission ended after 0.1 s, but five particles still live, so the report has to wait for
    // the last of them.
    Run(0.9f);
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_EQ(stops, 0);
    Run(2);
    EXPECT_EQ(stops, 1);

    system->Play();
    Step();
    // Switching the object off clears its particles, which counts as no natural end: stops stays
    // at 1.
    system->Object().SetActive(false);
    system->Object().SetActive(true);
    EXPECT_EQ(system->ParticleCount(), 0);
    Run(2);
    EXPECT_EQ(stops, 1);
}

TEST_F(Particles, ALoopEmitsAtItsRateWhileSwitchedOn) {
    system->isLoop = true;
    system->rate = 20;
    system->Play();
    Run(3);
    // Twenty a second, each living about one second, level off near 20.
    EXPECT_NEAR(system->ParticleCount(), 20, 1);
    system->isEmitting = false;
    Run(2);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
}

}  // namespace
}  // namespace kibu
