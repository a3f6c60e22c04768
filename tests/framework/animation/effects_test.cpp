#include <gmock/gmock.h>

#include "framework/animation/anime_zele.h"
#include "framework/animation/ease_function.h"
#include "framework/animation/helper.h"
#include "framework/animation/jelly.h"
#include "framework/animation/particle_effects.h"
#include "framework/animation/shake.h"
#include "framework/animation/sprite_animation.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

constexpr float kNear = 1e-3f;

class EffectsTest : public EngineTest {
protected:
    int completions = 0;
    Callback<> count = [this] { ++completions; };
};

TEST_F(EffectsTest, AShakeSwingsPausesAndStopsSmoothly) {
    const auto object =
        Make(R"({"name": "Subject", "position": [0, 1], "Shake_Position": {"_loopType": "loop"}})");
    const auto shake = object->Get<Shake_Main>();
    shake->OnShake_Complete = count;
    shake->Play(
        {"TIME", 2.0f, "timeScale", 2.0f, "amplitude", 0.5f, "koeffValue", Vec3{1, 1, 0}, "other", true});
    Run(2.25f);
    EXPECT_LT(Distance(object->Position(), Vec3{0.5f, 1.5f, 0}), kNear);
    shake->Pause();
    Run(0.3f);
    shake->Play();
    Run(0.5f);
    EXPECT_NEAR(object->Position().y, 0.5f, kNear);
    EXPECT_EQ(completions, 0);
    shake->Stop(0);
    EXPECT_NEAR(object->Position().y, 1, kNear);
    EXPECT_EQ(completions, 1);

    shake->Play({"timescale", 1.0f});
    Run(0.5f);
    shake->Stop(-0.5f);
    Run(0.4f);
    EXPECT_EQ(completions, 1);
    Run(0.2f);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(object->Position().y, 1, kNear);
}

TEST_F(EffectsTest, AShakeWithOddArgumentsPlaysAsBefore) {
    const auto object =
        Make(R"({"name": "Subject", "Shake_Rotation": {"_curveType": "linear", "_amplitude": 2}})");
    object->Get<Shake_Main>()->Play({"amplitude", 5.0f, "time"});
    Run(0.5f);
    EXPECT_TRUE(log.Contains("Shake Error: Hash requires an even number of arguments!"));
    EXPECT_NEAR(object->LocalAngle(), 60, kNear);
}

TEST_F(EffectsTest, DampingSwellsAgain) {
    const auto shake =
        Make(R"({"name": "Subject", "Shake_Scale": {"_curveType": "linear", "_usingDamping": true}})")
            ->Get<Shake_Main>();
    EXPECT_NEAR(shake->GetKoeff(0.5f / kPi), 0, kNear);
    EXPECT_NEAR(shake->GetKoeff(1 / kPi), 1, kNear);
}

TEST_F(EffectsTest, AJellyPlayedAgainStillEndsAtItsRestScale) {
    const auto object = Make(R"({"name": "Subject", "scale": 2, "Object_Jelly": {}})");
    const auto jelly = object->Get<Object_Jelly>();
    jelly->Play(count);
    Run(0.15f);
    EXPECT_NEAR(object->LocalScale().x, 1.906f, kNear);
    EXPECT_NEAR(object->LocalScale().y, 2.094f, kNear);
    jelly->Play(count);
    Run(1.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(jelly->IsPlay());
    EXPECT_LT(Distance(object->LocalScale(), Vec3{2, 2, 1}), 1e-6f);
}

TEST_F(EffectsTest, OverlappingScoreJelliesEachReportAndEndAtTheRestScale) {
    const auto object = Make(R"({"name": "Subject", "scale": 2, "Shake_Jelly": {}})");
    const auto jelly = object->Get<Shake_Jelly>();
    jelly->OnJelly_Complete = count;
    jelly->SetJelly();
    Run(0.15f);
    EXPECT_NEAR(object->LocalScale().x, 1.906f, kNear);
    jelly->SetJelly();
    Run(1.1f);
    EXPECT_EQ(completions, 2);
    EXPECT_LT(Distance(object->LocalScale(), Vec3{2, 2, 1}), 1e-6f);
}

TEST_F(EffectsTest, BreathingIsWidestAfterAQuarterPeriod) {
    const auto object = Make(R"({"name": "Subject", "Anime_Zele": {}})");
    Run(kPi / 2 / 1.34f);
    EXPECT_LT(Distance(object->LocalScale(), Vec3{1.08f, 0.92f, 1}), kNear);
}

TEST_F(EffectsTest, AnExtendedJellyTouchesOnlyItsChannelsAndStopsInItsDelay) {
    const auto object =
        Make(R"({"name": "Subject", "Object_JellyExt": {"_transformPosition": [0, 10], "_playDelay": 0.2}})");
    const auto jelly = object->Get<Object_JellyExt>();
    jelly->Play(count);
    jelly->Stop();
    Run(2);
    EXPECT_EQ(completions, 0);
    jelly->Play(count);
    object->SetLocalScaleXY(3);
    Run(0.35f);
    EXPECT_GT(object->Position().y, 0.9f);
    Run(1);
    EXPECT_EQ(object->LocalScale().x, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectsTest, AFlipbookStartsOnItsSecondPictureAndSurvivesDeactivation) {
    const auto object = Make(
        R"({"name": "Subject", "SpriteRenderer": {}, "SpriteAnimation": {"_fps": 10, "_isPlayFromAwake": true,
        "_completeAction": "sprite_enable", "_sprites": ["framework/widgets/button_faces/red",
        "framework/widgets/button_faces/green", "framework/widgets/button_faces/blue"]}})");
    const auto renderer = object->Get<SpriteRenderer>();
    const auto flipbook = object->Get<SpriteAnimation>();
    EXPECT_EQ(renderer->sprite->Name(), "green");
    Run(0.25f);
    EXPECT_EQ(renderer->sprite->Name(), "red");
    object->SetActive(false);
    object->SetActive(true);
    Run(0.15f);
    EXPECT_EQ(renderer->sprite->Name(), "blue");
    EXPECT_TRUE(flipbook->Pause());
    EXPECT_FALSE(flipbook->Pause());
    EXPECT_TRUE(flipbook->Stop());
    EXPECT_FALSE(flipbook->Resume());

    flipbook->_loopType = SpriteAnimation::LOOP_TYPE::none;
    flipbook->Play([&] { flipbook->Play(count); });
    Run(0.35f);
    EXPECT_TRUE(renderer->IsEnabled());
    Run(0.2f);
    EXPECT_FALSE(renderer->IsEnabled());
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectsTest, ParticlesReportTheirEndUnlessStopped) {
    const auto particles =
        Make(R"({"name": "Subject", "ExtPaticleSystem": {}, "ParticleSystem": {"duration": 0.1,
        "sprites": ["framework/widgets/button_faces/red"], "bursts": [{"count": 3}]}})")
            ->Get<ExtPaticleSystem>();
    particles->Play(count);
    Run(1.5f);
    EXPECT_EQ(completions, 1);
    particles->Play(count);
    Step();
    particles->Stop();
    Run(1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectsTest, Easing) {
    EXPECT_FLOAT_EQ(EaseFunction::easeOutQuad(0, 10, 0.5f), 7.5f);
    EXPECT_FLOAT_EQ(EaseFunction::GetValue(EaseType::linear, 0, 10, 1.5f), 10);
    EXPECT_EQ(EaseFunction::GetValue(static_cast<EaseType>(kEaseTypeCount), 5, 10, 0.5f), 0);
    EXPECT_FLOAT_EQ(EaseFunction::clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(EaseFunction::clerp(10, 350, 0.5f), 0);
    EXPECT_NEAR(EaseFunction::punch(2, 0.075f), 1.189f, kNear);
}

TEST_F(EffectsTest, RandomNumbersAreDistinctAndInOrder) {
    const std::vector<int> drawn = Helper::GetListIntRnd(0, 6, 3);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(0 <= drawn[0] && drawn[0] < drawn[1] && drawn[1] < drawn[2] && drawn[2] < 6);
    EXPECT_THAT(Helper::GetListIntRnd(0, 2, 5), testing::ElementsAre(0, 1));
}

}  // namespace
}  // namespace kibu
