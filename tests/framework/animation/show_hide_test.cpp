/*
 * Drives objects that appear and disappear through engines for scale, fade and slide, and checks
 * the order of their events, their state and their look at chosen moments. Load builds the object,
 * notes its four events in one list and initialises the animation; callbacks passed to Show or
 * Hide write to the same list, so the two can be compared in order. The later tests cover what the
 * slide rests on: where an object is placed when shown or hidden, and how its size is measured.
 */
#include <gmock/gmock.h>

#include "framework/animation/object_animation.h"
#include "framework/animation/object_position.h"
#include "framework/animation/object_size.h"
#include "framework/game_scene_test.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {
namespace {

using testing::ElementsAre;

constexpr float kNear = 1e-3f;
constexpr float kHalfView = 16.0f / 9;

class ShowHideTest : public GameSceneTest {
protected:
    // The events are subscribed before Init, so a report made during Init would end up in the list
    // too.
    void Load(std::string_view text) {
        object = Make(text);
        animation = object->Get<ObjectAnimation>();
        animation->OnObjectAnimation_ShowStart.Add(Note("ShowStart"));
        animation->OnObjectAnimation_ShowComplete.Add(Note("ShowComplete"));
        animation->OnObjectAnimation_HideStart.Add(Note("HideStart"));
        animation->OnObjectAnimation_HideComplete.Add(Note("HideComplete"));
        animation->Init();
    }

    // Two engines work on one object: the pop on the object itself, named ".", and the one on the
    // child Alpha, which fades its parent's sprite through "..".
    void LoadPopAndFade() {
        Load(R"({"name": "Subject", "include": "framework/animation/pop", "SpriteRenderer": {},
            "ObjectAnimation": {"_engines": [".", "Alpha"], "_showParam": {"_speed": 2, "_delay": 0.2}},
            "children": [{"name": "Alpha", "ObjectAnimation_EngineAlpha": {"_spriteRenderers": [".."]}}]})");
    }

    Callback<ObjectAnimation&> Note(const std::string& event) {
        return [this, event](ObjectAnimation&) { events.push_back(event); };
    }
    float Alpha() const { return object->Get<SpriteRenderer>()->Alpha(); }

    Ref<SceneObject> object;
    Ref<ObjectAnimation> animation;
    std::vector<std::string> events;
};

TEST_F(ShowHideTest, EnginesShareTheFirstOnesDurationAndReportOnce) {
    LoadPopAndFade();
    // Speed 2 makes the change last 1 / 2 s; the delay of 0.2 s is not part of this time.
    EXPECT_FLOAT_EQ(animation->GetAnimationTime(VISIBLE_STATE::show), 0.5f);
    animation->Show(Note("start"), Note("done"));
    Run(0.1f);
    // The delay still runs at 0.1 s, and the start is reported only when it is over.
    EXPECT_TRUE(events.empty());
    Run(0.5f);
    // At 0.6 s, 0.4 of the 0.5 s have passed. The fade stands at 0.8, while the pop has overshot
    // its final size and has yet to settle back to 1.
    EXPECT_GT(object->LocalScale().x, 1);
    EXPECT_NEAR(Alpha(), 0.8f, 0.04f);
    EXPECT_EQ(animation->AnimationState(), ANIMATION_STATE::show_progress);
    Run(0.2f);
    EXPECT_THAT(events, ElementsAre("ShowStart", "start", "ShowComplete", "done"));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(animation->AnimationState(), ANIMATION_STATE::show);
    EXPECT_TRUE(animation->GetEngine<ObjectAnimation_EngineAlpha>());
    // Asking for the common base type finds nothing, although two engines derived from it are
    // present.
    EXPECT_FALSE(animation->GetEngine<ObjectAnimation_Engine>());
}

TEST_F(ShowHideTest, AHideReversesAShowWhichThenNeverCompletes) {
    LoadPopAndFade();
    animation->Show();
    // This is 0.2 s into the movement, after the delay. The hide takes over from there, and the
    // show's completion is dropped rather than reported late.
    Run(0.4f);
    animation->Hide();
    Run(1);
    EXPECT_THAT(events, ElementsAre("ShowStart", "HideStart", "HideComplete"));
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(ShowHideTest, AStoppedShowStaysPutUntilItIsSet) {
    Load(R"({"name": "Subject", "include": "framework/animation/fade"})");
    animation->Show(Note("done"));
    Run(0.15f);
    animation->Stop();
    // A second Show neither resumes nor restarts the stopped one: a second later the alpha is
    // still about 0.5. SetShow then finishes it, and the callback from the first Show still runs.
    animation->Show();
    Run(1);
    EXPECT_NEAR(Alpha(), 0.5f, 0.06f);
    animation->SetShow();
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(events.back(), "done");
}

TEST_F(ShowHideTest, WithoutEnginesEverythingHappensInsideTheCall) {
    Load(R"({"name": "Subject", "ObjectAnimation": {}})");
    // Without engines there is nothing to wait for, so no frame runs between the call and the
    // check. Each event comes before the matching callback, and the Hide called from the
    // completion callback runs to its end inside Show.
    animation->Show(Note("start"), [this](ObjectAnimation& shown) { shown.Hide(Note("hidden")); });
    EXPECT_THAT(events,
                ElementsAre("ShowStart", "start", "ShowComplete", "HideStart", "HideComplete", "hidden"));
}

TEST_F(ShowHideTest, AHideStartedByAnInstantShowKeepsAllEngines) {
    LoadPopAndFade();
    animation->SetShow();
    animation->SetHide();
    // Makes the show instant, so its completion callback calls Hide while Show is still running.
    // If Show went on to set either engine to its shown state after that, the alpha would not end
    // at 0.
    animation->SetParam(VISIBLE_STATE::show, 0, -1);
    animation->Show([](ObjectAnimation& shown) { shown.Hide(); });
    Run(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(events.back(), "HideComplete");
}

TEST_F(ShowHideTest, AHideBegunAtTheStartOfAnInstantShowRunsItsCourse) {
    Load(R"({"name": "Subject", "include": "framework/animation/fade"})");
    animation->SetParam(VISIBLE_STATE::show, 0, -1);
    // The second argument selects the form with two callbacks, so the lambda runs at the start and
    // not at the end. Once it has begun the hide, the rest of Show must neither jump to the shown
    // look nor report completion.
    animation->Show([](ObjectAnimation& showing) { showing.Hide(); }, nullptr);
    EXPECT_EQ(animation->AnimationState(), ANIMATION_STATE::hide_progress);
    EXPECT_EQ(Alpha(), 0);
    Run(1);
    EXPECT_THAT(events, ElementsAre("ShowStart", "HideStart", "HideComplete"));
}

TEST_F(ShowHideTest, SlidesAlongOneAxisAndLeavesTheOtherFree) {
    Load(
        R"({"name": "Subject", "include": "framework/animation/slide", "position": [1, 0.5, 3], "BoxCollider": {},
        "ObjectSize": {"objectType": "boxCollider2D"}, "ObjectPosition": {"_hideMarginType": "Right"}})");
    // Hidden, the box lies just past the right edge: half its width, 0.5, plus a margin of 0.1.
    EXPECT_NEAR(object->Position().x, kHalfView + 0.6f, kNear);
    animation->Show();
    Run(0.4f);
    // The object comes from the right, so an x below 1 means that the slide has run past its
    // target before settling.
    EXPECT_LT(object->Position().x, 1);
    // Moves the object across the slide while it runs. The final y of 0 shows that the slide
    // writes x alone and does not restore the 0.5 it began with.
    object->SetLocalY(0);
    Run(0.3f);
    EXPECT_EQ(object->Position(), Vec3(1, 0, 3));

    animation->SetHide();
    // The state still says hide_progress straight after SetHide; it takes one frame to become
    // hide.
    EXPECT_EQ(animation->AnimationState(), ANIMATION_STATE::hide_progress);
    Step();
    EXPECT_EQ(animation->AnimationState(), ANIMATION_STATE::hide);
}

using PlacementTest = GameSceneTest;

TEST_F(PlacementTest, MarginsAndFilters) {
    // Half the box is 0.25. For Right, the shown x is 1.78 - 0.25 - 0.1 of offset - 0.1 for the
    // box's centre, and the hidden x is 1.78 + 0.25 + 0.2 - 0.1. Top hides at y = 1 + 0.25 + 0.2 =
    // 1.45 and keeps the shown x. With outside_xy, x is corrected because the box lies beyond the
    // left edge, while y, which is in view, stays 0.3.
    struct Case {
        std::string fields;
        Vec2 shown;
        Vec2 hidden;
    };
    // The box is 0.5 square, and its centre lies 0.1 to the right of the object.
    const std::vector<Case> cases{
        {R"("_showMarginType": "Right", "_hideMarginType": "Right")",
         {kHalfView - 0.45f, 0.3f},
         {kHalfView + 0.35f, 0.3f}},
        {R"("_showMarginType": "Top_left", "_hideMarginType": "Top")",
         {0.25f - kHalfView, 0.65f},
         {0.25f - kHalfView, 1.45f}},
        {R"("_showMarginType": "Center", "_hideMarginType": "Bottom")", {0.1f, 0.1f}, {0.1f, -1.45f}},
        {R"("_showMarginType": "Current", "_hideMarginType": "Left", "_hideUsingType": "outside_x")",
         {-2.9f, 0.4f},
         {-2.9f, 0.4f}},
        {R"("_showMarginType": "Top_left", "_showUsingType": "outside_xy")",
         {0.25f - kHalfView, 0.3f},
         {0.25f - kHalfView, 0.3f}},
        {R"("_showMarginType": "Left", "_showUsingType": "never")", {-3, 0.3f}, {-3, 0.3f}},
        {R"("_showMarginType": "Left", "_isLocal": true)", {-2.9f, 0.4f}, {-2.8f, 0.5f}},
    };
    for (const Case& c : cases) {
        const auto object = Make(
            R"({"name": "Subject", "position": [-3, 0.3], "BoxCollider": {"size": 0.5, "offset": [0.1, 0]},
            "ObjectSize": {"objectType": "boxCollider2D"},
            "ObjectPosition": {"_showOffset": 0.1, "_hideOffset": 0.2, )" +
            c.fields + "}}");
        const auto position = object->Get<ObjectPosition>();
        position->Init();
        // A second Init must not add the offset again: Current has to give -3 + 0.1 = -2.9, not
        // -2.8.
        position->Init();
        EXPECT_LT(Distance(Vec2(object->Position()), c.shown), kNear) << c.fields;
        EXPECT_LT(Distance(Vec2(position->HidePos()), c.hidden), kNear) << c.fields;
    }
}

TEST_F(PlacementTest, TheBoxCoversScaledAndFlippedSprites) {
    const auto object = Make(
        R"({"name": "Subject", "position": [5, 0], "scale": 2, "ObjectSize": {"_spritesRender": ["A", "B"]},
        "children": [{"name": "A", "SpriteRenderer": {"flipX": true}},
                     {"name": "B", "position": [1, 0], "SpriteRenderer": {}}]})");
    const SpritePtr picture = Sprite::Load("framework/widgets/button_faces/green");
    // The 50 pixels make 0.5 units, doubled to 1 by the object's scale. The pivot is on the left
    // edge, so the flipped A covers 4 to 5, and B, at world x 7, covers 7 to 8; together they span
    // 4 to 8.
    const SpritePtr square =
        Sprite::Create(picture->GetTexture(), {.rect = {0, 0, 50, 50}, .pivot = {0, 0.5f}});
    for (const auto& renderer : object->GetAllInTree<SpriteRenderer>()) {
        renderer->sprite = square;
    }
    const auto size = object->Get<ObjectSize>();
    EXPECT_EQ(size->GetObjectRect(), (Rect{4, -0.5f, 4, 1}));

    // The measured box is kept: it follows the object's move by 1 but still includes B. With
    // _isUpdateCalculation set, the next request measures again and finds A alone.
    object->Find("B")->SetActive(false);
    object->SetLocalX(6);
    EXPECT_EQ(size->GetObjectRect(), (Rect{5, -0.5f, 4, 1}));
    size->_isUpdateCalculation = true;
    EXPECT_EQ(size->Size(), Vec2(1, 1));

    object->Find("A")->SetActive(false);
    // With no active sprite left the size is zero, and the log says so.
    EXPECT_EQ(size->Size(), Vec2(0, 0));
    EXPECT_TRUE(log.Contains("calccount == 0"));
}

TEST_F(PlacementTest, ACollidersOffsetIsScaledButNotItsSize) {
    const auto object = Make(
        R"({"name": "Subject", "scale": 2, "BoxCollider": {"offset": [1, 0]}, "ObjectSize": {"objectType": "boxCollider2D"}})");
    // The offset of 1 doubles to 2 while the width stays 1, so the box begins at 2 - 0.5 = 1.5.
    EXPECT_EQ(object->Get<ObjectSize>()->GetObjectRect(), (Rect{1.5f, -0.5f, 1, 1}));
}

}  // namespace
}  // namespace kibu
