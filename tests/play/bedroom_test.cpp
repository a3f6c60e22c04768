/*
 * Plays the bedroom from the baby's shivering to her waking and checks her animation, the sounds
 * and the hints at each stage. She has to be covered, the light put out and the music box started
 * before she sleeps; the tests do this in different orders and at different times. Touches move
 * the story on, and the helpers wait for an act or compare the hand with a named point.
 */
#include <string>
#include <vector>

#include "framework/sound/audio_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/play_test.h"
#include "scenes/rooms/bedroom/dreams.h"

namespace kibu {
namespace {

// Screen coordinates grow downwards, so up is negative.
constexpr Vec2 kUp{0, -120};  // pixels

class BedroomTest : public PlayTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Bedroom); }

    void SwipeCoverlet(Vec2 way) { Drag("Coverlet", Place("Coverlet").Point() + way, 0.2f); }
    static std::string Act() { return Find<SkeletonAnimation>("Baby")->CurrentAnimation(); }
    bool WaitForAct(std::string_view act) {
        return WaitUntil([&] { return Act() == act; });
    }
    static bool IsPlaying(SOUND_TYPE sound) { return AudioController::instance->IsSoundPlay(sound); }
    static bool IsTunePlaying() { return AudioController::instance->IsMusicPlay(MUSIC_TYPE::bedroom); }
    static bool IsHandAt(std::string_view point) {
        const Ref<TutorialFinger> hand = Find<TutorialFinger>();
        // Compared in the plane only; the depth of the two may differ.
        return hand->IsShow() &&
               Distance(Vec2(hand->_transform->Position()), Vec2(Find(point)->Position())) < 0.01f;
    }
};

TEST_F(BedroomTest, SheIsCoveredAndLulledThenSleepsDreamsAndWakes) {
    EXPECT_TRUE(IsHandAt("PullFrom"));
    ASSERT_TRUE(WaitForAct("bedroom_cold"));
    EXPECT_TRUE(IsPlaying(SOUND_TYPE::bedroom_freeze));

    SwipeCoverlet(kUp);
    ASSERT_TRUE(WaitForAct("bedroom_cold_end"));
    EXPECT_FALSE(IsPlaying(SOUND_TYPE::bedroom_freeze));
    ASSERT_TRUE(WaitForAct("bedroom_falls_asleep_1"));

    Tap("Nightlight");
    // The tap changes the picture at once, and the hint moves on to the music box.
    EXPECT_EQ(Find<SpriteRenderer>("Nightlight")->sprite->Name(), "lamp_off");
    EXPECT_TRUE(IsHandAt("BoxPoint"));
    ASSERT_TRUE(WaitForAct("bedroom_falls_asleep_2"));
    EXPECT_EQ(Heard("bedroom/yawn"), 1);

    Tap("Musicbox");
    Wait(1.5f);
    Tap("Musicbox");  // it no longer listens
    // Still awake 1.5 seconds after the box was started; sleep follows within the next 2.
    EXPECT_NE(Act(), "bedroom_sleep");
    Wait(2);
    EXPECT_EQ(Act(), "bedroom_sleep");
    EXPECT_FALSE(IsTunePlaying());
    EXPECT_TRUE(IsPlaying(SOUND_TYPE::bedroom_musicbox));
    EXPECT_GT(Find<ParticleSystem>("Notes")->ParticleCount(), 0);
    EXPECT_FALSE(Find<TutorialFinger>()->IsShow());

    std::vector<std::string> dreams;
    afterFrame = [&] {
        const Ref<Mound_Ico> dream = Find<Bedroom_Dreams>()->CurIco();
        // Notes a dream only when it changes, since one lasts many frames, and there may be none
        // at the moment. A dream coming back after another would be listed twice and fail the
        // check below, which allows any order but each just once.
        if (dream && (dreams.empty() || dreams.back() != dream->Name())) {
            dreams.push_back(dream->Name());
        }
    };
    ASSERT_TRUE(WaitForAct("bedroom_idle_sleep2"));
    EXPECT_THAT(dreams, testing::UnorderedElementsAre("Sheep", "Whale", "Bunny"));
    EXPECT_EQ(Heard("bedroom/wakeup"), 1);
    // Waking restores the room: no darkness, the lid closed, the room's own tune instead of the
    // box.
    EXPECT_EQ(Find<SpriteRenderer>("Night")->Alpha(), 0);
    EXPECT_EQ(Find("Lid")->Angle(), 0);
    EXPECT_TRUE(IsTunePlaying());
    EXPECT_FALSE(IsPlaying(SOUND_TYPE::bedroom_musicbox));
    EXPECT_FALSE(IsPlaying(SOUND_TYPE::bedroom_sleep));
}

TEST_F(BedroomTest, SheShiversUntilTheCoverletIsSwipedUpwards) {
    Tap("Musicbox");
    Tap("Nightlight");
    // Down, left, right and no way at all: none of them covers her.
    for (const Vec2& way : {Vec2{0, 90}, Vec2{-120, 0}, Vec2{120, 0}, Vec2{0, 0}}) {
        SwipeCoverlet(way);
    }
    Wait(5);
    EXPECT_EQ(Act(), "bedroom_cold");

    SwipeCoverlet(kUp);
    EXPECT_FALSE(IsTouchable("Coverlet"));
    Wait(1.1f);
    // The box and the light were dealt with beforehand, so once covered she goes straight to
    // sleep.
    EXPECT_EQ(Act(), "bedroom_sleep");
    EXPECT_FALSE(IsPlaying(SOUND_TYPE::bedroom_freeze));
}

TEST_F(BedroomTest, CoveredInTimeSheNeverShivers) {
    SwipeCoverlet(kUp);
    Wait(1.1f);
    EXPECT_EQ(Act(), "bedroom_falls_asleep_1");
    Wait(10);
    // Counts what was heard over the whole test, so a shiver that came and went would show too.
    EXPECT_EQ(Heard("bedroom/freeze"), 0);
}

TEST_F(BedroomTest, LeavingInHerSleepTakesTheSoundsAlong) {
    SwipeCoverlet(kUp);
    Tap("Musicbox");
    Tap("Nightlight");
    ASSERT_TRUE(WaitForAct("bedroom_sleep"));
    Tap("BtnBack");
    WaitForLevel(LEVEL_TYPE::Start);
    // Asked after the other level has opened: the sounds must not play on there.
    EXPECT_FALSE(IsPlaying(SOUND_TYPE::bedroom_musicbox));
    EXPECT_FALSE(IsPlaying(SOUND_TYPE::bedroom_sleep));
}

}  // namespace
}  // namespace kibu
