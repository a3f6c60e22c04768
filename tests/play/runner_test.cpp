// The ostrich runner, played by touches.
#include <set>

#include "framework/sound/audio_controller.h"
#include "framework/widgets/score_main.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/scored_game_test.h"
#include "scenes/games/runner/character.h"
#include "scenes/games/runner/layer.h"

namespace kibu {
namespace {

using Kind = Runner_ParalaxItem::ITEM_TYPE;

// Plays the runner by taps on the sky and reads the outcome from the scene: where the ostrich is
// and how it moves, the speed, the counters and the sounds heard since the last Forget. PlayUntil
// is the player; the first test chains it from a star to a speed item to a time item, so its steps
// rest on those before. The other two tests hang a check on afterFrame, which goes on working
// while a wait runs, and so see what happens between taps or in a game left untouched.
class RunnerTest : public ScoredGameTest {
protected:
    static Vec3 Ostrich() { return Find<Runner_Character>()->Object().Position(); }
    static std::string Act() { return Find<SkeletonAnimation>("Ostrich")->CurrentAnimation(); }
    static float Speed() { return Find<ParalaxController>()->CurSpeed(); }
    static int Counter(std::string_view key) { return Find<Score_Main>()->Get(key); }
    static Ref<Runner_ParalaxLayer> Items() { return Find<Runner_ParalaxLayer>(); }

    /// Flaps while the next item lies above the ostrich, until that sound comes.
    void PlayUntil(const char* sound) {
        constexpr float kBeakHeight = 0.6f;
        // Without this a sound from an earlier stretch would end the loop before it began.
        Forget();
        while (Heard(sound) == 0) {
            // The clock bounds the loop. At 0 the assertion leaves this method, but not the test
            // that called it.
            ASSERT_GT(Counter("time"), 0) << sound;
            for (const auto& item : Items()->Items()) {
                if (const Vec3 ahead = item->Object().Position() - Ostrich();
                    ahead.x > 0 && item->Object().Get<Collider>()->IsEnabled()) {
                    // An item 0.5 ahead and 0.8 above gets a tap; one 0.4 above is left to be met
                    // without a flap.
                    if (ahead.x < 1 && ahead.y > kBeakHeight) {
                        Tap("Sky");
                    }
                    // The first item that is ahead decides alone, so a high one behind it causes
                    // no early flap.
                    break;
                }
            }
            Wait(0.1f);
        }
    }
};

TEST_F(RunnerTest, CollectEveryKindReplayAndLeave) {
    Start(LEVEL_TYPE::Game_Runner);
    EXPECT_THAT(Texts(), testing::Contains("000"));
    EXPECT_TRUE(AudioController::instance->IsMusicPlay(MUSIC_TYPE::tabletgame_ostrich));
    PlayUntil("ostrich/star");
    EXPECT_EQ(Counter("score"), 1);

    PlayUntil("ostrich/speedup");
    // PlayUntil forgot the sounds when it began, so this counts the stars met on the way: with two
    // of them the score must be 3.
    EXPECT_EQ(Counter("score"), 1 + Heard("ostrich/star")) << "a speed item gives no point";
    // The speed is sampled 1.5 and 3 seconds after the item: its effect must outlast the first and
    // be over by the second.
    Wait(1.5f);
    EXPECT_EQ(Speed(), 2);
    EXPECT_THAT(Act(), testing::AnyOf("run2", "fly2", "fly_end"));
    Wait(1.5f);
    EXPECT_EQ(Speed(), 1);
    EXPECT_EQ(Act(), "run");

    int gained = 0;
    afterFrame = [&, before = Counter("time")]() mutable {
        // Ticks down count as 0. From 39 to 44 adds 5; if the clock also ticks in that frame, 39
        // to 43 adds 4.
        gained += std::max(0, Counter("time") - std::exchange(before, Counter("time")));
    };
    PlayUntil("ostrich/time");
    afterFrame = nullptr;
    EXPECT_THAT(gained, testing::AnyOf(5, 4)) << "five seconds, less one if the clock ticks in that frame";
    EXPECT_TRUE(Find("Time/Effect")->IsActiveInHierarchy());

    ASSERT_TRUE(WaitUntil([] { return Counter("time") == 0; }, 80));
    Wait(0.1f);
    Forget();
    Tap("Sky");
    EXPECT_EQ(Heard("ostrich/fly"), 0);
    const int result = std::stoi(Result(5));
    EXPECT_EQ(result, Counter("score"));
    Wait(1);
    EXPECT_EQ(Speed(), 0);

    Replay();
    EXPECT_EQ(Counter("score"), 0);
    Tap("Sky");
    EXPECT_EQ(Heard("ostrich/fly"), 1);
}

TEST_F(RunnerTest, ATapLiftsItAndMoreTapsHoldItBelowTheTopOfTheView) {
    Start(LEVEL_TYPE::Game_Runner);
    const float ground = Ostrich().y;
    std::vector<std::string> acts{Act()};
    float highest = ground;
    afterFrame = [&] {
        highest = std::max(highest, Ostrich().y);
        // Frames with the same animation fold into one entry, so the list shows the order of
        // changes and not their length.
        if (acts.back() != Act()) {
            acts.push_back(Act());
        }
        // The comparison is exact: landing has to restore the very height the ostrich started
        // from.
        EXPECT_EQ(Find<Collider>("Running")->IsEnabled(), Ostrich().y == ground);
        EXPECT_EQ(Find<Collider>("Flying")->IsEnabled(), Ostrich().y > ground);
    };
    Tap("Sky");
    Wait(3);
    EXPECT_THAT(acts, testing::ElementsAre("run", "fly_start", "fly", "fly_end", "run"));
    EXPECT_EQ(Ostrich().y, ground);

    const float oneFlap = highest;
    for (int tap = 0; tap < 6; ++tap) {
        Tap("Sky");
        Wait(0.4f);
    }
    EXPECT_GT(highest, oneFlap + 0.1f);
    // The last height equals the peak, so the ostrich is being held up and does not sink between
    // taps.
    EXPECT_EQ(Ostrich().y, highest);
    EXPECT_LT(Find<SkeletonAnimation>("Ostrich")->Bounds().Max().y, 1);
}

TEST_F(RunnerTest, LeftAloneItEndsAndItemsComeInGroupsAtChangingHeights) {
    Start(LEVEL_TYPE::Game_Runner);
    std::vector<Kind> kinds;
    std::vector<std::vector<float>> groups;  // the heights of their items
    bool wasPaused = true;
    afterFrame = [&] {
        // One item is recorded per frame; the count compared at the end would show if two had come
        // at once.
        if (std::ssize(kinds) < Items()->TotalGenItemsCount()) {
            const auto item = Items()->ItemLast().As<Runner_ParalaxItem>();
            EXPECT_EQ(item->VisibleState(), ParalaxItem::VISIBLE_STATE::not_show);
            EXPECT_EQ(item->Object().Find("Picture")->WorldScale().x, 1);
            kinds.push_back(item->ItemType());
            if (std::exchange(wasPaused, false)) {
                groups.emplace_back();
            }
            groups.back().push_back(item->Object().Position().y);
        }
        // Remembers a pause until the next item opens a new group. It starts as true, so the first
        // item opens the first group.
        wasPaused = wasPaused || !Items()->_isActiveGeneration;
    };
    WaitForTouchable("Btn_Games", 80);
    afterFrame = nullptr;

    EXPECT_EQ(std::ssize(kinds), Items()->TotalGenItemsCount());
    EXPECT_EQ(kinds.front(), Kind::star);
    EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), 3);
    ASSERT_GT(groups.size(), 10);
    // The last group is left out, since the game may end in the middle of it.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        EXPECT_THAT(groups[i], testing::Each(testing::FloatNear(groups[i].front(), 0.001f)));
        EXPECT_THAT(groups[i].size(), testing::AnyOf(4, 5, 6));
        EXPECT_GT(std::abs(groups[i].front() - groups[i + 1].front()), 0.2f);
    }
    LeaveBy("Btn_Games");
}

}  // namespace
}  // namespace kibu
