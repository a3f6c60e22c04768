// Sort by size, played by touches.
#include <array>
#include <map>
#include <set>

#include "framework/animation/object_size.h"
#include "framework/flow/camera_controller.h"
#include "framework/sound/audio_controller.h"
#include "framework/widgets/timer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "play/scored_game_test.h"
#include "scenes/games/sort_by_size/field_controller.h"
#include "scenes/games/sort_by_size/object.h"
#include "scenes/games/sort_by_size/tractor.h"

namespace kibu {
namespace {

using Copy = Ref<Game3_Object>;

// Loads copies of one picture in three sizes onto the trailers of a tractor, by drags that go by
// the size drawn on the screen. WaitForCopies marks the start of a round and Load the drop; points
// come after kFlight, when the copy has landed. Around this the tests measure the train itself,
// its wheels, couplings and order, and bring the time out close with LeaveOnTheClock to meet a
// copy in the air or under the finger. Where chance is tested, the field or a train of its own is
// called directly, without touches.
constexpr float kQuickDrag = 0.1f;
// Covers the way of a dropped copy to its trailer or back to its place.
constexpr float kFlight = 0.7f;

class SortBySizeTest : public TimedGameTest {
protected:
    void SetUp() override { Start(LEVEL_TYPE::Game_SortBySize); }

    static bool IsMotorRunning() {
        return AudioController::instance->IsSoundPlay(SOUND_TYPE::Game3_TractorMove);
    }
    static Ref<SpriteRenderer> PictureOf(const Copy& copy) {
        return copy->Object().Find("Picture")->Get<SpriteRenderer>();
    }
    static Rect BoxOf(std::string_view name) { return Find(name)->Get<ObjectSize>()->GetObjectRect(); }
    /// Goes by the drawn size, as a child does.
    static std::string TrailerOf(const Copy& copy) {
        // The limits lie between the three drawn scales: 0.8 fails the first test and passes the
        // second, so it belongs to the medium trailer.
        const float scale = PictureOf(copy)->Object().LocalScale().x;
        return scale < 0.7f ? "Small" : scale < 0.9f ? "Medium" : "Large";
    }
    static Ref<SceneObject> AreaOf(const Copy& copy) { return Find(TrailerOf(copy) + "/Area"); }

    std::vector<Copy> WaitForCopies() {
        // The copies can be touched only when the tractor has stopped, so this also waits out its
        // arrival.
        WaitForTouchable("CopyRight");
        return FindAll<Game3_Object>();
    }
    void Load(const Copy& copy) { Drag(copy, AreaOf(copy), kQuickDrag); }
};

TEST_F(SortBySizeTest, AWholeGameWithMistakesAReplayAndTheWayOut) {
    const std::vector<Copy> copies = WaitForCopies();
    EXPECT_GT(TimeLeft(), 89) << "the clock waits for the tractor";
    EXPECT_EQ(Heard("TractorStop"), 1);
    EXPECT_FALSE(IsMotorRunning());
    const Vec3 place = copies[0]->Position();

    Drag(copies[0], Find("Eyes"));
    Step();
    EXPECT_EQ(Heard("ItemWrong"), 0) << "the cab is no trailer";
    EXPECT_EQ(copies[0]->Position(), place);
    // The sizes in a round differ, so the trailer of the second copy is wrong for the first.
    Drag(copies[0], AreaOf(copies[1]));
    Wait(kFlight);
    EXPECT_EQ(Heard("ItemWrong"), 1);
    EXPECT_EQ(copies[0]->Position(), place);
    EXPECT_EQ(Score(), 0);

    for (const Copy& copy : copies) {
        EXPECT_EQ(Heard("ItemsShow"), 1) << "the round lasts until the last copy is loaded";
        Load(copy);
        Wait(kFlight);
    }
    Load(WaitForCopies().front());
    EXPECT_EQ(Result(100), "4");
    EXPECT_EQ(Heard("ItemPut"), 4);
    // The left edge of the tractor lies beyond the right edge of the view, so it has driven off
    // completely.
    EXPECT_GT(BoxOf("Tractor").Min().x, CameraController::CameraSize().x / 2);

    Replay();
    WaitForCopies();
    EXPECT_EQ(Score(), 0);
    LeaveOnTheClock(0.1f);
    EXPECT_EQ(Result(), "0");
    LeaveBy("Btn_Games");
}

TEST_F(SortBySizeTest, TheTrainRollsInCoupledAndFitsTheNarrowestView) {
    const Ref<SceneObject> wheel = Find("Cab/RearWheel");
    // Place and angle have to be read before WaitForCopies, while the train has its way still
    // ahead.
    const Vec3 start = wheel->Position();
    const float startAngle = wheel->LocalEuler().z;
    WaitForCopies();
    // Arc length is angle in radians times radius, and the radius is the height of the wheel's
    // centre above the cab's origin. A quarter turn at a radius of 0.2 gives 1.571 * 0.2 = 0.314
    // units. The angle falls as the train rolls to the right, hence start minus end; it must add
    // up over full turns, or whole turns would be lost.
    const float rolled =
        (startAngle - wheel->LocalEuler().z) * kDegToRad * (start.y - Find("Cab")->Position().y);
    EXPECT_NEAR(rolled, wheel->Position().x - start.x, 0.1f);

    std::vector<Rect> parts{BoxOf("Small"), BoxOf("Medium"), BoxOf("Large")};
    // The order of the trailers is drawn by chance, so they are sorted from left to right; the cab
    // pulls in front and is added after the sort.
    std::ranges::sort(parts, {}, &Rect::x);
    parts.push_back(BoxOf("Cab"));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Neighbours overlap by 0.025: a part that ends at 0.325 has the next one starting at 0.3.
        // A gap would give a negative number.
        EXPECT_NEAR(parts[i - 1].Max().x - parts[i].Min().x, 0.025f, 1e-4f);
    }
    // In a view of 4:3 that reaches one unit up and down, the sides are 4/3 from the middle.
    EXPECT_GT(parts.front().Min().x, -4.0f / 3);
    EXPECT_LT(parts.back().Max().x, 4.0f / 3);
}

TEST_F(SortBySizeTest, RoundsGoThroughEveryPictureAndEarnTime) {
    const int pictures = Find<Game3_Object>()->SpriteCount();
    std::set<SpritePtr> shown;
    for (int round = 0; round < pictures; ++round) {
        for (const Copy& copy : WaitForCopies()) {
            shown.insert(PictureOf(copy)->sprite);
            Load(copy);
        }
        // The three copies of a round share one picture, so the set grows by one a round; a
        // picture repeated too early would leave it short.
        EXPECT_EQ(shown.size(), round + 1);
        Wait(kFlight);
        if (Score() < 10) {
            EXPECT_THAT(FindAll<UITimer_AddTime>(), testing::IsEmpty());
        }
    }
    EXPECT_EQ(Score(), 3 * pictures);
    EXPECT_THAT(FindAll<UITimer_AddTime>(), testing::Not(testing::IsEmpty()));
    // With the pictures used up, the next round has to take one that was shown before.
    EXPECT_TRUE(shown.contains(PictureOf(WaitForCopies().front())->sprite));
}

TEST_F(SortBySizeTest, EveryOrderOfTheSizesIsAsLikely) {
    constexpr int kRounds = 3000;
    const std::vector<Copy> copies = WaitForCopies();
    std::set<std::pair<TAILER_SIZE, TAILER_SIZE>> orders;
    int unchanged = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Two sizes fix the order, since the third copy gets the size that is left.
        const std::pair before{copies[0]->Size(), copies[1]->Size()};
        Find<Game3_FieldController>()->ShowObjects();
        const std::pair after{copies[0]->Size(), copies[1]->Size()};
        orders.insert(after);
        unchanged += after == before;
    }
    EXPECT_EQ(orders.size(), 6);
    // A sixth of 3000 deals should leave the order as it was: 500, with 75 allowed either way.
    EXPECT_NEAR(unchanged, kRounds / 6.0, kRounds / 40.0);
}

TEST_F(SortBySizeTest, EveryOrderOfTheTrailersIsAsLikely) {
    constexpr int kOrders = 6;
    constexpr int kEach = 400;
    const Ref<SceneObject> model = Templates::Load("scenes/games/sort_by_size/tractor");
    std::map<std::array<bool, 3>, int> orders;
    for (int game = 0; game < kOrders * kEach; ++game) {
        const Ref<SceneObject> train = Instantiate(model);
        train->Get<Game3_Tractor>()->Init();
        const auto x = [&](const char* trailer) { return train->Find(trailer)->LocalPosition().x; };
        // The three comparisons name the order: medium, small, large from the left gives false,
        // true, true. Of the eight combinations two contradict themselves, which leaves six.
        ++orders[{x("Small") < x("Medium"), x("Medium") < x("Large"), x("Small") < x("Large")}];
        train->Destroy();
        // A frame passes after the removal, so that thousands of trains do not pile up in the
        // scene.
        Step();
    }
    EXPECT_EQ(orders.size(), kOrders);
    for (const auto& [order, times] : orders) {
        // Each order is expected 400 times and may stray by 80.
        EXPECT_NEAR(times, kEach, kEach * 0.2);
    }
}

TEST_F(SortBySizeTest, TheLastCopyInTheAirAtTheTimeOutScoresAndTheGameEndsOnce) {
    const std::vector<Copy> copies = WaitForCopies();
    const Ref<Game3_FieldController> field = Find<Game3_FieldController>();
    int endings = 0;
    // Counts the endings and passes them on. The lambda copies the old handler before it is
    // replaced; without the call to it the result would not come.
    field->OnFieldController_FailStart = {field.Get(), [&, end = field->OnFieldController_FailStart] {
                                              ++endings;
                                              end();
                                          }};
    Load(copies[0]);
    Load(copies[1]);
    Wait(kFlight);
    Load(copies[2]);
    LeaveOnTheClock(0.1f);
    ASSERT_TRUE(WaitUntil([&] { return endings > 0; }));
    // Read at the moment of the time out, with the third copy still on its way; the popup below
    // must include it.
    EXPECT_EQ(Score(), 2);

    EXPECT_EQ(Result(), "3");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Heard("ItemsShow"), 1);
}

TEST_F(SortBySizeTest, TheTimeOutTakesAHeldCopyAndCalmsItsTrailer) {
    const Copy copy = WaitForCopies().front();
    const Ref<SceneObject> pulse = Find(TrailerOf(copy) + "/Pulse");
    Down(copy);
    Move(AreaOf(copy), kQuickDrag);
    Wait(0.1f);
    EXPECT_NE(pulse->LocalScale().y, 1);
    LeaveOnTheClock(0.1f);
    // The time runs out with the finger still down, and the release that follows must not load the
    // copy.
    Wait(0.3f);
    Up();
    EXPECT_EQ(Result(), "0");
    EXPECT_NEAR(pulse->LocalScale().y, 1, 1e-4f);
}

TEST_F(SortBySizeTest, LeavingJustBeforeTheTimeOutKeepsTheNextLevelTouchableAndQuiet) {
    WaitForCopies();
    // The time out falls into the way back to the hub, where it must neither start the motor nor
    // block the touches.
    LeaveOnTheClock(0.6f);
    LeaveBy("BtnBack");
    EXPECT_FALSE(IsMotorRunning());
    Tap("BtnBack");
    WaitForLevel(LEVEL_TYPE::Start);
}

}  // namespace
}  // namespace kibu
