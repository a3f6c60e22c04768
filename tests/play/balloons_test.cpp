// Balloons, played by touches.
#include <map>

#include "framework/flow/camera_controller.h"
#include "framework/sound/audio_controller.h"
#include "framework/widgets/score_main.h"
#include "platform/render/sprite_renderer.h"
#include "play/scored_game_test.h"
#include "scenes/games/balloons/balloon.h"

namespace kibu {
namespace {

class BalloonsTest : public ScoredGameTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Game_Balloons); }

    static int Field(std::string_view key) { return Find<Score_Main>()->Get(key); }
    /// Flying or bursting.
    static std::vector<Ref<Balloons_Balloon>> InPlay() {
        // Balloons waiting for reuse stay in the scene but disabled, and FindAll returns them too.
        auto balloons = FindAll<Balloons_Balloon>();
        std::erase_if(balloons, [](const auto& balloon) { return !balloon->IsActiveAndEnabled(); });
        return balloons;
    }

    void Pop() {
        // There may be no balloon in reach at this moment, as they rise into view one after
        // another.
        WaitForTouchable("Balloon");
        Tap("Balloon");
    }
};

TEST_F(BalloonsTest, PoppingScoresAlsoAfterTheClockAndTheLastBurstBringsThePopup) {
    EXPECT_FALSE(IsTouchable("BtnBack"));
    constexpr int kPops = 20;
    for (int i = 0; i < kPops; ++i) {
        Pop();
    }
    EXPECT_EQ(Field("score"), kPops);
    EXPECT_EQ(Heard("balloon_pop"), kPops);
    // Birds answer some of the pops: at least one of the 20, but not every one.
    EXPECT_GT(Heard("birds"), 0);
    EXPECT_LT(Heard("birds"), kPops);

    ASSERT_TRUE(WaitUntil([] { return Field("time") == 0; }, 60));
    Wait(1.5f);
    int late = 0;
    // Balloons still in sight after the clock ran out can be popped and count. With two of them
    // the popup has to show 20 + 2 = 22.
    for (; IsTouchable("Balloon"); ++late) {
        Pop();
    }
    EXPECT_GT(late, 0);
    Wait(0.5f);
    EXPECT_THAT(Texts(), testing::SizeIs(2)) << "the popup waits for the bursts";
    EXPECT_EQ(Result(3), std::to_string(kPops + late));
    EXPECT_THAT(InPlay(), testing::IsEmpty());

    // Cleared before the replay, so that the count of "Music" below covers the replay alone; 0
    // means that the tune was not started anew.
    Forget();
    Replay();
    EXPECT_TRUE(AudioController::instance->IsMusicPlay(MUSIC_TYPE::tabletgame));
    EXPECT_EQ(Heard("Music"), 0) << "the tune carries on";
    EXPECT_EQ(Field("score"), 0);
    EXPECT_EQ(Result(75), "0");
    LeaveBy("Btn_Games");
}

TEST_F(BalloonsTest, ABalloonTappedTwiceScoresOnce) {
    WaitForTouchable("Balloon");
    // The place is read once and both taps land there without a wait, so the second meets a
    // balloon that is already bursting.
    const Vec2 point = Place("Balloon").Point();
    Tap(point);
    Tap(point);
    EXPECT_EQ(Field("score"), 1);
}

TEST_F(BalloonsTest, BalloonsComeAndGoOutOfSightKeepToTheViewAndAreReused) {
    const Vec2 half = CameraController::CameraSize() / 2.0f;
    constexpr float kSlack = 0.08f;  // the clear margin of a picture, and its breathing
    // The balloons in play in the previous frame, with the bounds they had there.
    std::map<Balloons_Balloon*, Rect> before;
    int flights = 0;
    afterFrame = [&] {
        std::map<Balloons_Balloon*, Rect> now;
        for (const Ref<Balloons_Balloon>& balloon : InPlay()) {
            const Rect bounds = balloon->Object().Find("Picture")->Get<SpriteRenderer>()->Bounds();
            ASSERT_LE(std::abs(bounds.Center().x), half.x);
            now[balloon.Get()] = bounds;
            // Not in the previous frame, so a flight begins here, and its upper edge has to be
            // below the view. Those found are taken out, which leaves in the map just the balloons
            // that have gone.
            if (before.erase(balloon.Get()) == 0) {
                ++flights;
                ASSERT_LT(bounds.Max().y, -half.y + kSlack);
            }
        }
        for (const auto& [gone, bounds] : before) {
            // The last bounds seen before it went: its lower edge had to be above the view.
            ASSERT_GT(bounds.y, half.y - kSlack);
        }
        before = now;
    };
    Wait(30);
    EXPECT_GE(flights, 40);
    // Fewer objects than flights means that some balloon flew more than once.
    EXPECT_LT(std::ssize(FindAll<Balloons_Balloon>()), flights);
}

}  // namespace
}  // namespace kibu
