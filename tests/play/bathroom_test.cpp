/*
 * Plays the bathroom by touches and reads the outcome from the baby's animation, the sounds, the
 * tutorial hand and the items taken out of their pools. Each test starts the level anew, sends
 * touches with Tap, Drag or a Down, Move and Up sequence, and lets time pass before it looks. Two
 * tests on foam skip the touches and hand points straight to the foam controller, which gives them
 * exact spots and large numbers. The test of the swimming duck watches each frame through a hook.
 */
#include <map>
#include <set>

#include "framework/sound/audio_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton_animation.h"
#include "play/play_test.h"
#include "scenes/rooms/bathroom/bubbles.h"
#include "scenes/rooms/bathroom/foam.h"
#include "scenes/rooms/bathroom/pistol.h"

namespace kibu {
namespace {

class BathroomTest : public PlayTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Bathroom); }

    static std::string Act() { return Find<SkeletonAnimation>("Baby")->CurrentAnimation(); }
    static bool Plays(SOUND_TYPE sound) { return AudioController::instance->IsSoundPlay(sound); }
    static bool IsHandOn() { return Find<TutorialFinger>()->IsShow(); }
    // Gives an act up to 6 seconds to end. False means that it did not, so callers assert on it
    // before they go on.
    bool Idles() {
        return WaitUntil([] { return Act() == "bathroom_idle"; }, 6);
    }

    /// The items of that class that are out of their pool.
    template <class T>
    static std::vector<Ref<T>> Shown() {
        // FindAll also returns the disabled items resting in the pool.
        std::vector<Ref<T>> items = FindAll<T>();
        std::erase_if(items, [](const Ref<T>& item) { return !item->IsActiveAndEnabled(); });
        return items;
    }
    static std::size_t Tufts() { return Shown<Bathroom_Character_Foam>().size(); }

    // One unbroken press: the sponge is picked up, led across her hair and let go.
    void Lather() {
        Down("Sponge");
        Move("HairLeft", 0.3f);
        Move("HairRight", 0.3f);
        Up();
    }
};

TEST_F(BathroomTest, OnlyAMovingSpongeOnHerHairLeavesFoam) {
    // Read before the sponge is first moved, to compare with the place it returns to.
    const Vec2 shelf = Place("Sponge").Point();
    // Moves the sponge just as the next touch does, but not over her hair.
    Drag("Sponge", "Hands");
    EXPECT_EQ(Tufts(), 0u);

    Down("Sponge");
    Move("HairRight", 0.3f);
    Wait(0.1f);
    const std::size_t tufts = Tufts();
    EXPECT_GT(tufts, 0u);
    EXPECT_TRUE(Plays(SOUND_TYPE::bathroom_wisp));
    Wait(1);  // her head sways beneath the resting sponge
    EXPECT_EQ(Tufts(), tufts);

    Up();
    Wait(0.1f);
    EXPECT_FALSE(Plays(SOUND_TYPE::bathroom_wisp));
    EXPECT_EQ(Place("Sponge").Point(), shelf);
}

TEST_F(BathroomTest, EveryOrderOfTheSpongesPointsIsAsLikely) {
    constexpr int kDabs = 6000;
    constexpr int kOrders = 6;
    const auto foam = Find<Bathroom_Character_FoamController>();
    const std::vector<Ref<SceneObject>> pores{Find("Pore1"), Find("Pore2"), Find("Pore3")};
    std::map<std::string, int> orders;
    for (int dab = 0; dab < kDabs; ++dab) {
        // Add reorders the vector it is given, so each dab starts from a fresh copy in the same
        // order.
        std::vector<Ref<SceneObject>> points = pores;
        foam->Add(points);
        // With three points the first two names settle the third, so these keys tell all 6 orders
        // apart.
        ++orders[points[0]->Name() + points[1]->Name()];
    }
    EXPECT_EQ(orders.size(), kOrders);
    for (const auto& [order, times] : orders) {
        // 1000 of each are expected, with a standard deviation of about 29. A shuffle that swaps
        // each place with any place reaches the orders in 4 or 5 of 27 ways, about 889 or 1111
        // times, which is outside the margin.
        EXPECT_NEAR(times, kDabs / kOrders, 100) << order;
    }
}

TEST_F(BathroomTest, FoamLiesAnywhereInTheBoxAroundHerHeadButNeverTwiceOnASpot) {
    const auto foam = Find<Bathroom_Character_FoamController>();
    const Rect head = Find<PolygonCollider>("Foam")->Bounds();
    const Vec2 corner = head.Max() - Vec2(0.005f);  // beyond the slanted side of the head's outline
    struct Case {
        const char* what;
        Vec2 spot;
        std::size_t tufts;
    };
    std::size_t tufts = 0;
    // The order matters, as the foam of earlier cases stays. The last two are measured from the
    // tuft in the corner: 0.005 away is the same spot, 0.02 away is a new one. The running total
    // goes 1, 1, 1, 1, 2.
    for (const Case& c : {Case{"in a corner of the box", corner, 1},
                          Case{"beside the box", {head.Max().x + 0.01f, head.Center().y}, 0},
                          Case{"below the box", {head.Center().x, head.y - 0.01f}, 0},
                          Case{"on that tuft", corner - Vec2(0.005f, 0), 0},
                          Case{"next to it", corner - Vec2(0.02f, 0), 1}}) {
        SCOPED_TRACE(c.what);
        const Ref<SceneObject> point = SceneObject::Create("Spot");
        point->SetPosition({c.spot, 0});
        std::vector<Ref<SceneObject>> points{point};
        foam->Add(points);
        tufts += c.tufts;
        EXPECT_EQ(Tufts(), tufts);
    }
}

TEST_F(BathroomTest, TheHandPointsAtTheShowerWhichRinsesOnlyWhileItRuns) {
    Lather();
    // The hand comes after a while without touches, pointing at the way to go on.
    Wait(2.3f);
    EXPECT_TRUE(IsHandOn());
    EXPECT_LT(Distance(Place("Finger").Point(), Place("Handle").Point()), 1);

    Tap("Shower");
    Wait(0.8f);
    EXPECT_EQ(Act(), "bathroom_lather");
    EXPECT_TRUE(Plays(SOUND_TYPE::bathroom_shower));
    Tap("Water");
    EXPECT_FALSE(IsHandOn());

    // The second tap turns the water off in the middle of the rinse. The tufts are then half
    // faded, and have to stay exactly so for the next 3 seconds.
    Tap("Shower");
    // at() throws if the short rinse has already removed every tuft.
    const auto tuft = Shown<Bathroom_Character_Foam>().at(0)->Object().Get<SpriteRenderer>();
    const float alpha = tuft->Alpha();
    Wait(3);
    EXPECT_LT(alpha, 1);
    EXPECT_EQ(tuft->Alpha(), alpha);
    EXPECT_EQ(Act(), "bathroom_idle");
    EXPECT_FALSE(Plays(SOUND_TYPE::bathroom_shower));

    Tap("Shower");
    Wait(3);
    EXPECT_EQ(Tufts(), 0u);
    EXPECT_FALSE(Find<Bathroom_Character_FoamController>()->HasFoam());

    Tap("Shower");
    Lather();
    Wait(3);
    for (const auto& reused : Shown<Bathroom_Character_Foam>()) {
        // These tufts come from the pool, where they went after fading out, so their alpha has to
        // be set back to 1 on reuse.
        EXPECT_EQ(reused->Object().Get<SpriteRenderer>()->Alpha(), 1);
    }
}

TEST_F(BathroomTest, ThePistolSquirtsForOneCycleAndAShotCanBePopped) {
    Drag("Pistol", "Hands");
    EXPECT_EQ(Act(), "bathroom_pistol");
    // The pistol cannot be taken again until its act is over.
    EXPECT_FALSE(IsTouchable("Pistol"));

    WaitForTouchable("Shot");
    Tap("Shot");
    Wait(0.5f);
    EXPECT_EQ(Heard("water_pop"), 1);
    EXPECT_TRUE(Shown<Bathroom_Character_PistolShot>().empty());

    ASSERT_TRUE(Idles());
    EXPECT_TRUE(IsTouchable("Pistol"));
    EXPECT_TRUE(IsHandOn());
    Wait(3);
    // One cycle fires four shots, the popped one included, and none follow in the 3 seconds after
    // it.
    EXPECT_EQ(Heard("pistol_shoot"), 4);
    EXPECT_TRUE(Shown<Bathroom_Character_PistolShot>().empty());
}

TEST_F(BathroomTest, AToyGivesWayToAnotherAndToTheShower) {
    Tap("Pistol");
    // Comes right after the pistol's tap, so the ship takes over before the first shot; hence the
    // count of 0 below. The pistol is back and can be touched again.
    Drag("Ship", "WaterLeft", 0.2f);
    Wait(1.5f);
    EXPECT_EQ(Act(), "bathroom_ship");
    EXPECT_TRUE(Plays(SOUND_TYPE::bathroom_ship));
    EXPECT_TRUE(IsTouchable("Pistol"));
    EXPECT_EQ(Heard("pistol_shoot"), 0);

    Tap("Shower");
    Wait(0.1f);
    EXPECT_FALSE(Plays(SOUND_TYPE::bathroom_ship));
    const Vec2 shelf = Place("Ship").Point();
    // While the shower runs a toy can be dragged, but it starts no act and returns to its place.
    Drag("Ship", "Hands");
    EXPECT_EQ(Act(), "bathroom_lather");
    EXPECT_TRUE(IsTouchable("Ship"));
    EXPECT_EQ(Place("Ship").Point(), shelf);

    Tap("Shower");
    // Needs no wait: as soon as the water is off the toys work again.
    Tap("Ship");
    EXPECT_EQ(Act(), "bathroom_ship");
    ASSERT_TRUE(Idles());
    EXPECT_TRUE(IsTouchable("Ship"));
}

TEST_F(BathroomTest, RubbingTheWaterBlowsBubblesThatPopOrDriftAway) {
    Down("WaterLeft");
    // A finger resting on the water blows no bubbles, however long it is down; the distance rubbed
    // does.
    Wait(0.3f);
    EXPECT_TRUE(Shown<Bathroom_Bath_Bubble>().empty());
    Move("WaterRight", 0.2f);  // 1.45 units each way
    Move("WaterLeft", 0.2f);
    Move("WaterRight", 0.2f);
    Up();

    // Taken before any time passes, so no bubble has drifted away yet. Three strokes of 1.45 make
    // 4.35 units, which give five bubbles, each from a spring of its own.
    const auto bubbles = Shown<Bathroom_Bath_Bubble>();
    std::set<std::string> springs;
    for (const auto& bubble : bubbles) {
        springs.insert(bubble->Object().Parent()->Name());
    }
    EXPECT_EQ(bubbles.size(), 5u);
    EXPECT_EQ(springs.size(), 5u);

    Wait(1);
    Tap("Bubble");
    Wait(0.5f);
    EXPECT_EQ(Heard("bubble_pop"), 1);
    EXPECT_EQ(Shown<Bathroom_Bath_Bubble>().size(), 4u);
    EXPECT_FALSE(Plays(SOUND_TYPE::bathroom_bubbles));
    // The four left over vanish without being touched.
    EXPECT_TRUE(WaitUntil([] { return Shown<Bathroom_Bath_Bubble>().empty(); }, 8));
}

TEST_F(BathroomTest, BabyAndDuckAnswerOneTapAtATime) {
    for (int round = 1; round <= 2; ++round) {
        // Four taps with no wait: the second one on each comes while it is still busy and is
        // ignored.
        for (const char* name : {"Baby", "Duck", "Baby", "Duck"}) {
            Tap(name);
        }
        EXPECT_EQ(Act(), "bathroom_happy");
        ASSERT_TRUE(Idles());
        // The counts run on over both rounds, so one sound in each makes them equal to the round.
        EXPECT_EQ(Heard("bath/joy"), round);
        EXPECT_EQ(Heard("bath/duck"), round);
    }
}

TEST_F(BathroomTest, TheDuckSwimsBothWaysBeakFirst) {
    const Ref<SceneObject> duck = Find("Duck");
    std::set<bool> headings;
    float lastX = duck->Position().x;
    afterFrame = [&] {
        const float step = duck->Position().x - lastX;
        lastX = duck->Position().x;
        // A frame without movement has no heading, as at a turn.
        if (step != 0) {
            headings.insert(step > 0);
            // The picture looks to the left, so swimming to the right needs a negative scale in x.
            EXPECT_EQ(step > 0, duck->LocalScale().x < 0);
        }
    };
    EXPECT_TRUE(WaitUntil([&] { return headings.size() == 2; }));
}

}  // namespace
}  // namespace kibu
