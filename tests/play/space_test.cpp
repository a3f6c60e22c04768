// The space game, played by touches.
#include <algorithm>
#include <set>

#include "framework/sound/audio_controller.h"
#include "platform/render/sprite_renderer.h"
#include "play/scored_game_test.h"
#include "scenes/games/space/items.h"
#include "scenes/games/space/layers.h"
#include "scenes/games/space/rocket.h"

namespace kibu {
namespace {

using enum Game8_Item::ITEM_TYPE;

// Steers the rocket by drags on the sky and checks the score, speed, flame and clock as items are
// caught. The sound of the engine frames the play: TakeOff waits until it is heard, and its
// silence tells that the flight is over. Catch picks an item with Await, brings the rocket to its
// height with DragUp and lets the scroll carry the two together. The later tests watch the items
// instead, as they enter the view and as they come back from the pool.
class SpaceTest : public TimedGameTest {
protected:
    static Vec3 Rocket() { return Find<Game8_Rocket>()->Object().Position(); }
    static float Speed() { return Find<ParalaxController>()->CurSpeed(); }
    static float Flame() { return Find("Flame")->LocalScale().y; }
    static bool IsEngineHeard() {
        return AudioController::instance->IsSoundPlay(SOUND_TYPE::Game8_Rocket_Fly);
    }

    void TakeOff() {
        Start(LEVEL_TYPE::Game_Space);
        ASSERT_TRUE(WaitUntil(IsEngineHeard, 3));
    }

    /// A drag that begins at `from` and goes up by that many units.
    void DragUp(float units, const Place& from = "Sky") {
        const Vec2 start = from.Point();
        // With the middle of the sky at pixel 360, half a unit is a drag of 180 pixels. It is
        // subtracted from the start, as screen y grows downwards.
        const float pixelsPerUnit = Place("Sky").Point().y;  // the sky's middle is one unit below the top
        Drag(start, start - Vec2{0, units * pixelsPerUnit}, 0.1f);
    }

    /// The next of its kind that is well ahead of the rocket.
    Ref<Game8_Item> Await(Game8_Item::ITEM_TYPE type) {
        Ref<Game8_Item> found;
        EXPECT_TRUE(WaitUntil(
            [&] {
                for (const auto& item : FindAll<Game8_Item>()) {
                    // Items resting in the pool are found too, so the inactive ones are skipped.
                    // The margin of one unit leaves time to steer.
                    if (item->IsActiveAndEnabled() && item->ItemType() == type &&
                        item->Object().Position().x > Rocket().x + 1) {
                        found = item;
                        return true;
                    }
                }
                return false;
            },
            50));
        return found;
    }

    void Catch(Game8_Item::ITEM_TYPE type) {
        const Ref<Game8_Item> item = Await(type);
        DragUp(item->Object().Position().y - Rocket().y);
        // The rocket keeps its height after the drag, so it is enough to wait for the item to
        // arrive.
        ASSERT_TRUE(WaitUntil([&] { return item->IsCollected(); }, 15));
    }
};

TEST_F(SpaceTest, CollectStallRecoverReplayAndLeave) {
    TakeOff();
    Catch(star);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Heard("Collect_Star"), 1);

    Catch(asteroid);
    // Taken as soon as the asteroid is hit, before the speed has dropped: it is near 0 after 1.95
    // seconds and back at this value after 4.15.
    const float before = Speed();
    EXPECT_EQ(Heard("Collect_Asteroid"), 1);
    Wait(1.95f);
    EXPECT_LT(Speed(), 0.01f);
    EXPECT_EQ(Flame(), 0);
    Wait(2.2f);
    EXPECT_NEAR(Speed(), before, 0.02f);
    EXPECT_EQ(Flame(), 1);

    float timeBefore = 0;
    int scoreBefore = 0;
    const Ref<Game8_Item> gift = Await(bonus);
    afterFrame = [&] {
        // Keeps the values of the last frame before the catch, so that stars picked up on the way
        // do not spoil the comparison.
        if (!gift->IsCollected()) {
            timeBefore = TimeLeft();
            scoreBefore = Score();
        }
    };
    Catch(bonus);
    afterFrame = nullptr;
    EXPECT_EQ(Score(), scoreBefore + 1);
    Wait(0.3f);
    // The clock runs on during the wait: a gain of five seconds would read as about 4.7 by now.
    EXPECT_GT(TimeLeft(), timeBefore + 4.5f);

    ASSERT_TRUE(WaitUntil([] { return !IsEngineHeard(); }, 120));
    const int score = Score();
    EXPECT_EQ(std::stoi(Result(5)), score) << "nothing is collected on the way out";

    Replay();
    ASSERT_TRUE(WaitUntil(IsEngineHeard));
    EXPECT_EQ(Score(), 0);
    LeaveBy("BtnBack");
    EXPECT_FALSE(IsEngineHeard());
}

TEST_F(SpaceTest, TheRocketFollowsTheFingersMovementWithinItsReach) {
    TakeOff();
    const float x = Rocket().x;
    for (const auto& [drag, height] :
         {std::pair{0.3f, 0.3f}, {0, 0.3f}, {0.6f, 0.5f}, {-0.7f, -0.2f}, {-0.7f, -0.5f}}) {
        DragUp(drag);
        EXPECT_NEAR(Rocket().y, height, 0.01f) << drag;
    }
    DragUp(0.8f);
    // Steering from the button would have taken the rocket from 0.3 down to -0.3.
    DragUp(-0.6f, "BtnBack");
    EXPECT_NEAR(Rocket().y, 0.3f, 0.01f) << "a drag that begins on a button does not steer";
    EXPECT_EQ(Rocket().x, x);
}

TEST_F(SpaceTest, LeftAloneItEndsAndEverythingComesFromOutOfViewWithinReach) {
    TakeOff();
    std::set<const Game8_Item*> known;
    afterFrame = [&] {
        for (const auto& item : FindAll<Game8_Item>()) {
            if (!item->IsActiveAndEnabled()) {
                // A pooled item returns as the same object, so it is forgotten while inactive and
                // checked afresh at its next entrance.
                known.erase(item.Get());
            } else if (known.insert(item.Get()).second) {
                EXPECT_EQ(item->VisibleState(), ParalaxItem::VISIBLE_STATE::not_show);
                // Half a unit is also as far as the rocket can go up or down.
                EXPECT_LE(std::abs(item->Object().Position().y), 0.5f);
            }
        }
    };
    WaitForTouchable("Btn_Games", 120);
    afterFrame = nullptr;
    LeaveBy("Btn_Games");
}

TEST_F(SpaceTest, AnItemPooledInMidEffectComesBackWholeAndStays) {
    TakeOff();
    for (const auto type : {star, asteroid}) {
        const Ref<Game8_Item> item = Await(type);
        const Ref<ParalaxLayer> layer = item->Object().Parent()->Get<ParalaxLayer>();
        item->SetCollect();
        Wait(0.1f);
        // Sends the item back while the effect of its collection is still running.
        layer->RemoveItem(item);
        // An item listed twice could be handed out for two places at once.
        EXPECT_EQ(std::ranges::count(layer->_objectPool->_pools, item.As<ObjectPoolItem>()), 1);

        ASSERT_TRUE(WaitUntil([&] { return item->IsActiveAndEnabled(); }));
        // Gives a leftover of the old effect time to hide or remove the item that has come back.
        Wait(1);
        EXPECT_TRUE(item->IsActiveAndEnabled());
        EXPECT_FALSE(item->IsCollected());
        const Ref<SpriteRenderer> picture = item->Object().Find("Picture")->Get<SpriteRenderer>();
        EXPECT_TRUE(picture->IsEnabled());
        EXPECT_EQ(picture->Object().WorldScale().x, 1);
    }
}

}  // namespace
}  // namespace kibu
