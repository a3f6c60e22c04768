// The shared widgets as their templates ship, together in one level.
#include <gmock/gmock.h>

#include "framework/flow/camera_controller.h"
#include "framework/flow/game_main_class.h"
#include "framework/game_scene_test.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/button.h"
#include "framework/widgets/mound.h"
#include "framework/widgets/popup.h"
#include "framework/widgets/score_counter.h"
#include "framework/widgets/score_main.h"
#include "framework/widgets/timer.h"
#include "framework/widgets/timer_progress.h"
#include "framework/widgets/tutorial_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "framework/widgets/tutorial_steps.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The fixture opens the level anew for each test, and a test then picks the widgets it needs by
// name. The button bar and the tutorial work without Ready; the popup, counters, clock, arcade
// score and thought get their Init from it.
class Widgets : public GameSceneTest {
protected:
    // The name may be a path such as Score/Number. It must exist, because the result of Find is
    // used unchecked.
    template <class T>
    Ref<T> Get(std::string_view name) {
        return level->Object().Find(name)->Get<T>();
    }
    template <class T>
    Ref<T> Ready(std::string_view name) {
        const Ref<T> widget = Get<T>(name);
        widget->Init();
        return widget;
    }
    std::string Text(std::string_view name) { return Get<TextMesh>(name)->text; }
    SceneObject& Named(std::string_view name) { return *level->Object().Find(name); }

    // The order is that of the controller's list, so a check of several names should not depend on
    // it.
    static std::vector<std::string> Touchable() {
        std::vector<std::string> names;
        for (const TouchTarget& target : TouchController::instance->GetTouchTargets()) {
            names.push_back(target.touchObject->Name());
        }
        return names;
    }

    // Away is inactive, which makes it no valid point for a gesture. Drag can still start at From,
    // but Unusable needs both its points and cannot play. Drag also stands first in _infos, so a
    // Show without a name begins with it.
    Ref<GameMainClass> level =
        OpenLevel(R"({"name": "Level", "GameMainClass": {"_gameButtonsClass": "Buttons"}, "children": [
        {"name": "Buttons", "include": "framework/widgets/button_bar"},
        {"name": "Popup", "include": "framework/widgets/result_popup"},
        {"name": "Score", "include": "framework/widgets/score"},
        {"name": "Clock", "include": "framework/widgets/clock", "UICounter_Timer": {"m_time": 20}},
        {"name": "Arcade", "include": "framework/widgets/arcade_score", "Score_Main": {"_playTime": 3}},
        {"name": "Thought", "include": "framework/widgets/thought", "overrides": {"Ico": {"Mound_Ico": {
          "_sprites": ["framework/widgets/counters/star", "framework/widgets/counters/clock"]}}}},
        {"name": "From", "position": [-1, 0]}, {"name": "To", "position": [0, 0]}, {"name": "Away", "active": false},
        {"name": "Tutorial", "include": "framework/widgets/tutorial",
         "TutorialController": {"_infos": ["Drag", "Unusable", "Circle", "Point"]}, "children": [
          {"name": "Drag", "TutorialController_InfoDrag": {"_pointsFrom": ["From", "Away"], "_pointsTo": ["To"]}},
          {"name": "Point", "TutorialController_InfoTouch": {"_points": ["From"]}},
          {"name": "Unusable", "TutorialController_InfoMove": {"_pointsPath": ["From", "Away"]}},
          {"name": "Circle", "TutorialController_InfoRotation": {"_points": ["From"], "_radius": 0.5, "_turnCount": 0.5}}]}]})");
};

TEST_F(Widgets, ThePopupTakesAllTouchesAndReportsItsButtonOnceHidden) {
    const auto popup = Ready<Popup_Complete>("Popup");
    std::vector<std::string> answers;
    EXPECT_THAT(Touchable(), ElementsAre("BtnBack"));

    popup->SetScore(125);
    popup->Show([&](Ref<ButtonGeneral> button) { answers.push_back(button->Name()); });
    Run(0.5f);
    // Halfway through the show nothing can be touched: the back button is already shut out and the
    // popup's own buttons are not ready yet.
    EXPECT_THAT(Touchable(), IsEmpty());
    Run(0.5f);
    EXPECT_THAT(Touchable(), UnorderedElementsAre("Btn_Again", "Btn_Games"));
    EXPECT_EQ(Text("Result"), "125");
    EXPECT_FLOAT_EQ(Get<SpriteRenderer>("Dimmer")->Alpha(), 0.7f);
    EXPECT_THAT(sounds, testing::Contains("Sounds/Effects/panel_control/result"));

    Tap(Named("Btn_Again"));
    // The answer is held back until the popup has gone, so the tap alone must not deliver it.
    EXPECT_THAT(answers, IsEmpty());
    Run(1.5f);
    EXPECT_THAT(answers, ElementsAre("Btn_Again"));
    EXPECT_THAT(Touchable(), ElementsAre("BtnBack"));
    EXPECT_FALSE(Get<SpriteRenderer>("Dimmer")->IsEnabled());
}

TEST_F(Widgets, APopupThatComesDuringTheClosingFadeLeavesTheNextLevelTouchable) {
    const auto popup = Ready<Popup_Complete>("Popup");
    level->_levelNext = LEVEL_TYPE::RANDOM;
    level->SetLevelNext();
    Run(0.4f);
    // The popup takes the touches while its level is already closing and is destroyed with it,
    // before any button could hide it. Its hold on the touches must end all the same, or the next
    // level's back button would stay dead.
    popup->Show();
    Run(2);
    EXPECT_FALSE(popup);
    EXPECT_THAT(Touchable(), ElementsAre("BtnBack"));
}

TEST_F(Widgets, TheScoreCountsUpOneByOne) {
    Ready<UICounter_Score>("Score")->Add(3);
    // The score itself jumps to 3 at once; the number on screen catches up one by one, reading 1
    // after 0.15 s and 3 after 0.35 s.
    EXPECT_EQ(UICounter_Score::CurScore(), 3);
    Run(0.15f);
    EXPECT_EQ(Text("Score/Number"), "1");
    Run(0.2f);
    EXPECT_EQ(Text("Score/Number"), "3");
}

TEST_F(Widgets, TheClockRunsOnceHoweverOftenItIsStarted) {
    const auto clock = Ready<UICounter_Timer>("Clock");
    int timeOuts = 0;
    clock->OnTimer_TimeOut = [&] { ++timeOuts; };
    EXPECT_EQ(Text("Clock/Number"), "0:20");
    clock->Play();
    // A second Play must not start a second countdown, which would drain the time faster or report
    // twice.
    clock->Play();
    Run(9.5f);
    // 20 - 9.5 leaves 10.5 s, shown as 0:10, so fractions are cut off. After 19.9 s in all the
    // clock has still not timed out.
    EXPECT_EQ(Text("Clock/Number"), "0:10");
    Run(10.4f);
    EXPECT_EQ(timeOuts, 0);
    Run(2);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(UITimer_ProgressTimer::GetTime(65.4f), "1:05");
}

TEST_F(Widgets, AddedTimeAccumulatesUpToTheFullClockAndItsBubbleIsReused) {
    const auto clock = Ready<UICounter_Timer>("Clock");
    clock->Play();
    Run(15);
    clock->Stop();
    clock->Add(2);
    // 5 s are left when the clock stops. The second Add comes before the first has had a frame to
    // play out, and both must count: 5 + 2 + 3 = 10.
    clock->Add(3);
    Run(1);
    EXPECT_NEAR(clock->Progress()->TimeLeft(), 10, 0.05);

    const Ref<UITimer_AddTime> bubble = clock->Add({0.5f, 0, 0}, nullptr);
    EXPECT_EQ(bubble->Object().Parent()->Name(), "Level");
    Run(2);
    EXPECT_FALSE(bubble->Object().IsActiveSelf());
    // A finished bubble is switched off, not destroyed, and the next Add hands out the same one.
    EXPECT_EQ(clock->Add({0, 0, 0}, nullptr), bubble);
    // However much is added, the clock stops at its full m_time of 20.
    clock->Add(100);
    Run(1);
    EXPECT_EQ(clock->Progress()->TimeLeft(), 20);
}

TEST_F(Widgets, ABarShrinksAsItsHandTurnsAndItsClockWobbles) {
    const auto root = Make(R"({"name": "Bar",
        "SpriteRenderer": {"sprite": "framework/flow/cover", "drawMode": "sliced"},
        "UITimer_ProgressBar": {"_transformArrow": "Hand", "_transformClock": "Body", "_curveClock": [[0, 0], [1, 1]]},
        "children": [{"name": "Hand"}, {"name": "Body"}]})");
    const auto picture = root->Get<SpriteRenderer>();
    const auto bar = root->Get<UITimer_Progress>();
    picture->SetSize({2, 0.1f});
    bar->Init(32);
    bar->Play();
    Run(1);
    // After 1 of 32 s the bar keeps 31/32 of its width of 2, which is 1.9375.
    EXPECT_NEAR(picture->Size().x, 2 * 31.0 / 32, 0.002);
    // Directions are compared instead of angles, so full turns and the sign of the angle make no
    // difference.
    EXPECT_LT(Distance(Direction(root->Find("Hand")->Angle()), Vec2{0, -1}), 0.05f);
    EXPECT_NEAR(root->Find("Body")->Angle(), 2.5, 0.15);
}

TEST_F(Widgets, ArcadeTimeRunsOutOnceAndDoesNotComeBack) {
    const auto arcade = Ready<Score_Main>("Arcade");
    int ends = 0;
    arcade->OnScore_PlayComplete = [&] { ++ends; };
    arcade->Play();
    arcade->Play();
    arcade->Add("score", true);
    // The 3 s of play time become 5. After 4.5 s half a second is left and shows as 001, so this
    // field rounds up, unlike the clock.
    arcade->Change("time", 2, true);
    Run(4.5f);
    EXPECT_EQ(Text("TimeField/Number"), "001");
    Run(2);
    // The game is over by now, so added time must neither revive the counter nor bring a second
    // end.
    arcade->Change("time", 5, true);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(arcade->Get("time"), 0);
    EXPECT_EQ(arcade->Get("score"), 1);
    EXPECT_EQ(arcade->Get("lives"), -1);
}

TEST_F(Widgets, AThoughtGrowsShrinksAndNeverRepeatsItsPicture) {
    const auto thought = Ready<Mound_Main>("Thought");
    std::string reports;
    thought->OnMound_ShowComplete = [&] { reports += "shown "; };
    thought->OnMound_HideComplete = [&] { reports += "hidden "; };
    SpritePtr last;
    for (int round = 0; round < 6; ++round) {
        reports.clear();
        thought->Show(0);
        Run(1);
        // The exchange yields the previous round's picture and stores the current one. In the
        // first round the previous one is null, so the check passes as soon as a sprite is set.
        EXPECT_NE(std::exchange(last, Get<SpriteRenderer>("Ico")->sprite),
                  Get<SpriteRenderer>("Ico")->sprite);
        EXPECT_EQ(Named("Cloud").LocalScale().x, 1);
        thought->Hide(0);
        Run(1);
        EXPECT_EQ(reports, "shown hidden ");
        EXPECT_FALSE(Named("Ico").IsActiveSelf());
    }
}

TEST_F(Widgets, TheHandRepeatsItsGestureUntilHidden) {
    const auto isVisible = [&] { return Named("Glove").IsActiveSelf(); };
    const auto isAt = [&](Vec2 place) { return Distance(Vec2(Named("Finger").Position()), place) < 1e-3f; };
    TutorialController& tutorial = *TutorialController::instance;

    tutorial.Show();
    for (int repetition = 0; repetition < 2; ++repetition) {
        ASSERT_TRUE(RunUntil(isVisible));
        // From is at (-1, 0) while Away sits at the default origin, so this start also shows that
        // the inactive point was passed over.
        EXPECT_TRUE(isAt({-1, 0}));
        EXPECT_TRUE(RunUntil([&] { return isAt({0, 0}) && isVisible(); }, 2));
        ASSERT_TRUE(RunUntil([&] { return !isVisible(); }, 1));
    }

    tutorial.Hide();
    tutorial.Show("Unusable");
    EXPECT_FALSE(RunUntil(isVisible, 5));

    tutorial.Show("Circle");
    // The circle has radius 0.5 around From at x = -1, so it starts at -0.5 and half a turn ends
    // at -1.5.
    EXPECT_TRUE(isAt({-0.5f, 0}));
    EXPECT_TRUE(RunUntil([&] { return isAt({-1.5f, 0}) && isVisible(); }, 4));
    tutorial.Steep(0);
    tutorial.Hide();
    EXPECT_FALSE(RunUntil(isVisible, 5));
}

TEST_F(Widgets, TheHandFindsItsPointUnderAMovedAndZoomedCamera) {
    CameraController::instance->Main()->size = 2;
    CameraController::instance->MainTransform()->SetXY({1, 1});
    TutorialController::instance->Show("Point");
    // From lies (-2, -1) from the camera's centre. Divided by the camera's size of 2, that gives
    // (-1, -0.5) on the UI.
    EXPECT_EQ(Vec2(Named("Finger").Position()), Vec2(-1, -0.5f));
    // With size 2 and its centre at y = 1 the camera sees down to -1. From is at y = 0, so a
    // margin of 1 just fits and 1.1 does not.
    EXPECT_TRUE(TutorialController_Info::CheckCameraView(Named("From"), {0, 1}));
    EXPECT_FALSE(TutorialController_Info::CheckCameraView(Named("From"), {0, 1.1f}));

    // A point on the UI layer is already in UI units, so the main camera has no part in its place.
    Named("From").SetLayer(Layer::ui);
    TutorialController::instance->Show();
    EXPECT_EQ(Vec2(Named("Finger").Position()), Vec2(-1, 0));
}

TEST_F(Widgets, ADragThatIsPlayedTwiceEndsOnceAtItsLastPoint) {
    const auto drag = Get<TutorialFinger_MoveDrag>("MoveDrag");
    int ends = 0;
    drag->OnMove_Complete = [&] { ++ends; };
    drag->SetParams({&Named("From"), &Named("To")});
    drag->Play();
    Run(0.5f);
    // The drag is restarted midway; the first run must not go on beside it and report an end of
    // its own.
    drag->Play();
    Run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Vec2(Named("Finger").Position()), Vec2(0, 0));
}

TEST_F(Widgets, TheHandSurvivesASecondShowAndAPointThatIsDestroyed) {
    TutorialController::instance->Show();
    TutorialController::instance->Show();
    Run(1.2f);
    TutorialController::instance->Show();
    Run(8);
    // To is the sole target of Drag, so from here on that gesture has nowhere to go while the
    // tutorial keeps running.
    Named("To").Destroy();
    Run(8);
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
}

}  // namespace
}  // namespace kibu
