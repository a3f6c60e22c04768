// Sort by colour, played by touches.
#include <array>
#include <map>

#include "framework/touch/touch_controller.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/timer.h"
#include "platform/render/sprite_renderer.h"
#include "play/scored_game_test.h"
#include "scenes/games/sort_by_color/box.h"
#include "scenes/games/sort_by_color/object.h"
#include "scenes/games/sort_by_color/room_controller.h"

namespace kibu {
namespace {

using Toy = Ref<Game4_Object>;

// Sorts toys into the boxes of their colours by dragging, and calls the room directly where a test
// needs thousands of deals. Sort looks up the box and drops the toy there; the score follows when
// the toy has landed, so tests wait kFlight before they read it. The same three toys are dealt new
// colours for a new round, which is why handles taken once stay useful. LeaveOnTheClock brings the
// time out close, to set it against a toy that is flying, held or still appearing.
constexpr float kQuickDrag = 0.1f;
// Long enough for a dropped toy to reach its box or return from a wrong one; a shorter wait would
// read the place and the score too early.
constexpr float kFlight = 0.7f;

class SortByColorTest : public TimedGameTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Game_SortByColor); }

    static Ref<Game4_Box> BoxOf(const Toy& toy) {
        const auto boxes = FindAll<Game4_Box>();
        // If no box has the colour, the index equals the number of boxes and at() throws, so a bad
        // deal ends the test here.
        return boxes.at(std::ranges::find(boxes, toy->ColorType(), &Game4_Box::ColorType) - boxes.begin());
    }
    static Vec3 PulseOf(const Ref<Game4_Box>& box) { return box->Object().Find("Pulse")->LocalScale(); }
    static SpritePtr PictureOf(const Toy& toy) {
        return toy->Object().Find("Picture")->Get<SpriteRenderer>()->sprite;
    }
    /// Asks the hub, since the popup would cover a toy that is left there.
    static bool IsAnyToyTouchable() {
        return std::ranges::any_of(FindAll<Game4_Object>(), [](const Toy& toy) {
            return TouchController::instance->CheckObjectAdd(toy->Object().Get<TouchObject>());
        });
    }

    std::vector<Toy> WaitForToys() {
        WaitForTouchable("ToyLeft");
        return FindAll<Game4_Object>();
    }
    void Sort(const Toy& toy) { Drag(toy, BoxOf(toy), kQuickDrag); }
};

TEST_F(SortByColorTest, AWholeGameWithMistakesAReplayAndTheWayOut) {
    const std::vector<Toy> toys = WaitForToys();
    // The clock is still above 89 once the toys can be touched, so the time spent on their
    // entrance was not taken from the child.
    EXPECT_GT(TimeLeft(), 89) << "the clock waits for the boxes";
    const Vec3 place = toys[0]->Position();

    Drag(toys[0], Vec2{640, 60});
    // One frame is enough here: a toy dropped beside the boxes is back at once, while one dropped
    // in a wrong box needs the flight.
    Step();
    EXPECT_EQ(Heard("ItemWrong"), 0) << "beside every box";
    EXPECT_EQ(toys[0]->Position(), place);
    // No two toys share a colour in a round, so the box of the second toy is wrong for the first.
    Drag(toys[0], BoxOf(toys[1]));
    Wait(kFlight);
    EXPECT_EQ(Heard("ItemWrong"), 1);
    EXPECT_EQ(toys[0]->Position(), place);
    EXPECT_EQ(Score(), 0);

    for (const Toy& toy : toys) {
        EXPECT_EQ(Heard("ItemsShow"), 1) << "the round lasts until the last toy is in";
        Sort(toy);
        Wait(kFlight);
    }
    // One toy of the second round makes the fourth point; the two left over let the later check
    // show that the end of the game locks them.
    Sort(WaitForToys().front());
    EXPECT_EQ(Result(100), "4");
    EXPECT_EQ(Heard("ItemRight"), 4);
    EXPECT_FALSE(IsAnyToyTouchable());

    Replay();
    WaitForToys();
    EXPECT_EQ(Score(), 0);
    LeaveOnTheClock(0.1f);
    EXPECT_EQ(Result(), "0");
    LeaveBy("Btn_Games");
}

TEST_F(SortByColorTest, RoundsGoThroughEveryToyWithItsOwnSoundAndEarnTime) {
    constexpr int kRounds = 7;  // past the largest set, and past the latest bonus
    std::map<Game4_ColorType, std::vector<SpritePtr>> shown;
    for (int round = 0; round < kRounds; ++round) {
        for (const Toy& toy : WaitForToys()) {
            const auto& skin = Find<Game4_RoomController>()->GetObjectSkin(toy->ColorType());
            // Sounds and pictures are matched by index. A picture missing from the skin gives an
            // index past the end, and at() throws.
            const auto id = std::ranges::find(skin._sprites, PictureOf(toy)) - skin._sprites.begin();
            shown[toy->ColorType()].push_back(PictureOf(toy));
            Forget();
            Sort(toy);
            EXPECT_EQ(Heard(EnumName(skin._soundsType.at(id))), 1);
        }
        Wait(kFlight);
        // Three rounds make 9 points, so there may be no bonus yet; the fourth brings 12 and the
        // check no longer applies.
        if (Score() < 10) {
            EXPECT_THAT(FindAll<UITimer_AddTime>(), testing::IsEmpty());
        }
    }
    EXPECT_EQ(Score(), 3 * kRounds);
    EXPECT_THAT(FindAll<UITimer_AddTime>(), testing::Not(testing::IsEmpty()));
    for (const auto& [color, pictures] : shown) {
        const auto& all = Find<Game4_RoomController>()->GetObjectSkin(color)._sprites;
        // Looks at as many pictures as the set holds, counted from the first round: in a set of
        // five, the first five shown must all differ. The later ones are not compared, but there
        // must be at least as many as the set has.
        EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), pictures.begin()));
    }
}

TEST_F(SortByColorTest, EveryOrderOfTheToysIsAsLikely) {
    constexpr int kRounds = 3000;
    const std::vector<Toy> toys = WaitForToys();
    std::map<std::pair<Game4_ColorType, Game4_ColorType>, int> orders;
    int unchanged = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Two of the three colours fix the order, as the third toy gets the one that is left.
        const std::pair before{toys[0]->ColorType(), toys[1]->ColorType()};
        Find<Game4_RoomController>()->SetObjectsShow();
        const std::pair after{toys[0]->ColorType(), toys[1]->ColorType()};
        ++orders[after];
        unchanged += after == before;
    }
    EXPECT_EQ(orders.size(), 6);
    // One deal in six should repeat the order before it: 500 of 3000, give or take 75. A shuffle
    // that avoids repeats would give 0.
    EXPECT_NEAR(unchanged, kRounds / 6.0, kRounds / 40.0);
}

TEST_F(SortByColorTest, EveryRowOfBoxColoursIsAsLikely) {
    // Four choices for the first box, three for the second and two for the third.
    constexpr int kRows = 24;  // three of four colours, in any order
    constexpr int kEach = 2000;
    const auto boxes = FindAll<Game4_Box>();
    const Ref<Game4_RoomController> room = Find<Game4_RoomController>();
    std::map<std::array<Game4_ColorType, 3>, int> rows;
    for (int game = 0; game < kRows * kEach; ++game) {
        // Init gives new colours to the same boxes, so the handles taken above stay good.
        room->Init();
        ++rows[{boxes[0]->ColorType(), boxes[1]->ColorType(), boxes[2]->ColorType()}];
    }
    EXPECT_EQ(rows.size(), kRows);
    for (const auto& [row, times] : rows) {
        EXPECT_NEAR(times, kEach, kEach * 0.1);
    }
}

TEST_F(SortByColorTest, AToyInTheAirAtTheTimeOutOnlyRaisesTheResult) {
    const std::vector<Toy> toys = WaitForToys();
    Sort(toys[0]);
    Sort(toys[1]);
    Wait(kFlight);
    const Ref<Game4_RoomController> room = Find<Game4_RoomController>();
    int endings = 0;
    // Wraps the room's own handler to count the endings. The old one is copied into the lambda
    // before the assignment replaces it, and has to be called, or the game would not go on to its
    // popup.
    room->OnRoomController_PlayComplete = {room.Get(), [&, end = room->OnRoomController_PlayComplete] {
                                               ++endings;
                                               end();
                                           }};
    Sort(toys[2]);
    // The clock ends after 0.1 seconds, well within the flight, so the time out finds two points
    // and the third toy in the air.
    LeaveOnTheClock(0.1f);
    ASSERT_TRUE(WaitUntil([&] { return endings > 0; }));
    EXPECT_EQ(Score(), 2);

    WaitForTouchable("Btn_Again");
    // Leaves time for a second ending, which the landing of the last toy might set off.
    Wait(2);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Result(), "3");
    EXPECT_EQ(Heard("ItemsShow"), 1);
}

TEST_F(SortByColorTest, TheTimeOutTakesAHeldToyAndThoseStillAppearing) {
    const Toy toy = WaitForToys().front();
    const Vec3 place = toy->Position();
    const Ref<Game4_Box> box = BoxOf(toy);
    Down(toy);
    Move(box, kQuickDrag);
    Wait(0.1f);
    EXPECT_NE(PulseOf(box).y, 1);
    LeaveOnTheClock(0.1f);
    Wait(1.1f);
    // The finger lets go after the time out, so the release must neither score nor move the toy
    // from its place.
    Up();
    Wait(kFlight);
    EXPECT_EQ(toy->Position(), place);
    EXPECT_NEAR(PulseOf(box).y, 1, 1e-4f);

    EXPECT_EQ(Result(), "0");
    Forget();
    Replay();
    // Waits for the sound and not for a touchable toy, so that the clock ends while the toys are
    // still appearing.
    ASSERT_TRUE(WaitUntil([&] { return Heard("ItemsShow") > 0; }));
    LeaveOnTheClock(0.1f);
    Wait(2);
    EXPECT_FALSE(IsAnyToyTouchable());
}

TEST_F(SortByColorTest, LeavingJustBeforeTheTimeOutKeepsTheNextLevelTouchable) {
    WaitForToys();
    // The clock would run out while the level is being left; the tap in the hub shows that nothing
    // still blocks touches.
    LeaveOnTheClock(0.6f);
    LeaveBy("BtnBack");
    Tap("BtnBack");
    WaitForLevel(LEVEL_TYPE::Start);
}

TEST_F(SortByColorTest, EveryDecorationWobblesAndSounds) {
    WaitForToys();
    for (const char* name :
         {"CurtainLeft", "CurtainRight", "Painting", "Lamp", "Mobile", "Washbasin", "Shampoo"}) {
        Forget();
        Tap(name);
        // Early in the wobble the scale is off 1; a later look might find it passing through 1 or
        // at rest.
        Wait(0.05f);
        EXPECT_EQ(Heard("Effects"), 1) << name;
        EXPECT_NE(Find(name)->LocalScale().y, 1) << name;
    }
}

}  // namespace
}  // namespace kibu
