/*
 * Plays in the game room by touch and judges the result by the baby's current animation, the
 * sounds heard, the toys that can be touched and the place of the pointing hand. A toy that is let
 * go starts its act, during which it cannot be touched; then she is happy, and then idle. Left
 * alone, she wishes for something, shown as an icon in a thought, and the hand appears after that.
 * The tests of the hand therefore read the icon first and derive from it the toy where the hand
 * has to be.
 */
#include <map>
#include <set>

#include "framework/sound/audio_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/play_test.h"
#include "scenes/rooms/gameroom/general.h"
#include "scenes/rooms/gameroom/toy.h"

namespace kibu {
namespace {

class GameroomTest : public PlayTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Gameroom); }

    static std::string Act() { return Find<SkeletonAnimation>("Baby")->CurrentAnimation(); }
    bool WaitForAct(std::string_view act) {
        return WaitUntil([&] { return Act() == act; });
    }
};

TEST_F(GameroomTest, ShePlaysWithEachToyWhereverItIsLetGo) {
    struct Case {
        const char* toy;
        // A place is given by an object's name or as a point in the window. The rattle is dropped
        // on its own place, so it hardly moves at all.
        Place dropAt;
        const char* act;
        const char* sound;
    };
    for (const Case& c : {Case{"Ball", "Lap", "gameroom_ball", "game_room/ball"},
                          Case{"Drum", Vec2{600, 40}, "gameroom_drum", "game_room/drum"},
                          Case{"Rattle", "Rattle", "gameroom_rattle", "game_room/rattle"}}) {
        SCOPED_TRACE(c.toy);
        const Vec3 home = Find(c.toy)->Position();
        Forget();
        Drag(c.toy, c.dropAt);
        Wait(0.1f);
        EXPECT_EQ(Act(), c.act);
        EXPECT_EQ(Heard(c.sound), 1);
        EXPECT_FALSE(IsTouchable(c.toy));

        // By the time she is happy the toy is back home and can be taken again, before she returns
        // to idling.
        ASSERT_TRUE(WaitForAct("gameroom_happy"));
        EXPECT_TRUE(IsTouchable(c.toy));
        EXPECT_EQ(Find(c.toy)->Position(), home);
        ASSERT_TRUE(WaitForAct("gameroom_idle"));
        EXPECT_EQ(Heard("game_room/joy"), 1);
    }
}

TEST_F(GameroomTest, AnotherToyTakesOverAtOnce) {
    Tap("Ball");
    Wait(1);
    Tap("Drum");
    Wait(0.1f);
    EXPECT_EQ(Act(), "gameroom_drum");
    EXPECT_FALSE(AudioController::instance->IsSoundPlay(SOUND_TYPE::gameroom_ball));
    EXPECT_TRUE(IsTouchable("Ball"));

    Wait(2.5f);  // past the time at which the ball's act would have ended
    // The drum's act still runs, so nothing left over from the ball's act has cut it short.
    EXPECT_FALSE(IsTouchable("Drum"));
}

TEST_F(GameroomTest, TheHandStartsAtTheToySheWishedFor) {
    // The games icon maps to the ball: for that wish, too, the hand is expected there.
    const std::map<std::string, std::string> toyOfIcon{
        {"ico_ball", "Ball"}, {"ico_drum", "Drum"}, {"ico_rattle", "Rattle"}, {"ico_games", "Ball"}};
    const Ref<TutorialFinger> hand = Find<TutorialFinger>();
    std::set<std::string> seen;
    // The test cannot choose the wish, so it watches up to 30 of them until all four icons have
    // been seen.
    for (int wish = 0; wish < 30 && seen.size() < toyOfIcon.size(); ++wish) {
        ASSERT_TRUE(WaitForAct("gameroom_desire"));
        EXPECT_FALSE(hand->IsShow());
        const std::string icon = Find<SpriteRenderer>("Thought/Ico")->sprite->Name();
        ASSERT_TRUE(WaitUntil([&] { return hand->IsShow(); }));
        const Vec2 toy(Find(toyOfIcon.at(icon))->Position());
        EXPECT_LT(Distance(Vec2(hand->_transform->Position()), toy), 0.01f) << icon;
        seen.insert(icon);
    }
    EXPECT_EQ(seen.size(), toyOfIcon.size());

    // Pressing a toy is enough to hide the hand; the finger is not lifted.
    Down("Drum");
    Wait(0.1f);
    EXPECT_FALSE(hand->IsShow());
}

TEST_F(GameroomTest, OfTwoToysOfTheWishedKindTheHandTakesTheLaterOne) {
    const Ref<Gameroom_General> room = Find<Gameroom_General>();
    std::map<TOY_TYPE, Ref<SceneObject>> later;
    for (const char* name : {"Ball", "Drum", "Rattle"}) {
        const Ref<SceneObject> copy = Instantiate(Find(name));
        // The copy is moved up by 0.3, far more than the tolerance of 0.01 below, so the hand's
        // place tells the two toys apart.
        copy->SetPosition(Find(name)->Position() + Vec3(0, 0.3f, 0));
        const Ref<Gameroom_Toy> toy = copy->Get<Gameroom_Toy>();
        later[toy->_toyType] = copy;
        // Added at the end of the room's list, which makes the copy the later one of its kind.
        room->_toys.push_back(toy);
    }
    const Ref<TutorialFinger> hand = Find<TutorialFinger>();
    ASSERT_TRUE(WaitUntil([&] { return hand->IsShow(); }));
    const std::string icon = Find<SpriteRenderer>("Thought/Ico")->sprite->Name();
    const TOY_TYPE wished = icon == "ico_drum"     ? TOY_TYPE::drum
                            : icon == "ico_rattle" ? TOY_TYPE::rattle
                                                   : TOY_TYPE::ball;
    EXPECT_LT(Distance(Vec2(hand->_transform->Position()), Vec2(later.at(wished)->Position())), 0.01f)
        << icon;
}

TEST_F(GameroomTest, TheGamesToyOpensTheGameSelection) {
    Drag("Games", "Lap");
    Wait(0.1f);
    // This toy has no act of its own: she is happy at once, and the level changes.
    EXPECT_EQ(Act(), "gameroom_happy");
    WaitForLevel(LEVEL_TYPE::GameSelect);
}

}  // namespace
}  // namespace kibu
