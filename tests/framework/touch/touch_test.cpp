/*
 * Feeds finger positions to the simulated input and checks what the touch hub passes on to objects
 * and to listeners for the whole screen. Both kinds of listener write into the one list `heard`,
 * so the order between them can be checked as well, and reading the list through Heard empties it
 * for the next step. The helpers Down, Move and Up each end with a frame. Where several finger
 * events have to fall into the same frame, a test calls Input directly and lets the next helper
 * run that frame.
 */
#include "framework/touch/touch_test.h"

#include <string>
#include <utility>
#include <vector>

namespace kibu {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down what its object hears.
class Ear final : public Component,
                  public ITouchObject_Down,
                  public ITouchObject_Up,
                  public ITouchObject_Update,
                  public ITouchObject_Swipe,
                  public ITouchObject_Lifter {
public:
    explicit Ear(Lines& lines) : _lines(lines) {}

    bool keepsLevel = false;
    // The sum of all shifts reported by a lifter, so it shows the whole lift however many frames
    // it took.
    Vec3 lifted;

    void OnTouch_Down(TouchObject&, Touches) override { Note("down"); }
    void OnTouch_Up(TouchObject&, Touches) override { Note("up"); }
    void OnTouch_UpOutside(TouchObject&, Touches) override { Note("outside"); }
    // Comes after "up" or "outside" when a finger is lifted, so an ordinary release writes two
    // lines.
    void OnTouch_UpUniversal(TouchObject&, Touches) override { Note("end"); }
    void OnTouch_DownMove_Update(TouchObject&, Touches) override { Note("move"); }
    void OnTouch_DownStay_Update(TouchObject&, Touches) override { Note("stay"); }
    // Kept apart from the lines, so a swipe does not disturb tests that compare `heard`.
    void OnTouch_Swipe(TouchObject&, SWIPE_DIRECTION direction) override { swipes.push_back(direction); }
    void OnTouch_LifterUpdate(TouchObject&, Vec3 shift) override { lifted += shift; }
    // The returned position is where the object goes, so an ear can bend a drag. With `keepsLevel`
    // a move to (1.2, 1) ends at (1.2, 0).
    Vec3 OnTouch_DownPosition(TouchObject&, Vec3 to) override { return {to.x, keepsLevel ? 0 : to.y, to.z}; }

    std::vector<SWIPE_DIRECTION> swipes;

private:
    void Note(const std::string& what) { _lines.push_back(Name() + " " + what); }

    Lines& _lines;
};

/// Writes down what the whole screen hears, with the counts.
class ScreenEar final : public Component, public ITouchController {
public:
    explicit ScreenEar(Lines& lines) : _lines(lines) {}

    void OnTouch_Down(const TouchedObjects&) override { _lines.push_back("hit"); }
    void OnTouch_Up(const TouchedObjects&) override { _lines.push_back("released"); }
    // The count is of objects that took the touch, not of fingers: a press on empty ground gives
    // "down 0".
    void OnTouchSimple_Down(Touches, int count) override {
        _lines.push_back("down " + std::to_string(count));
    }
    void OnTouchSimple_Up(Touches, int inside, int outside) override { Note("up", inside, outside); }
    void OnTouchSimple_DownUpdate(Touches, int moving, int staying, EVENT_SENDING_POSITION when) override {
        Note(when == EVENT_SENDING_POSITION::update_start ? "before" : "after", moving, staying);
    }

private:
    void Note(const std::string& what, int first, int second) {
        // The two counts are written without a gap: "up 10" is one release inside and none
        // outside, "before 01" is none moving and one staying.
        _lines.push_back(what + " " + std::to_string(first) + std::to_string(second));
    }

    Lines& _lines;
};

class Touching : public TouchTest {
protected:
    /// A registered square, 0.5 wide. `fields` and `components` are pieces of template that begin with a
    /// comma.
    Ref<TouchObject> Square(const std::string& name, Vec3 position = {}, const std::string& fields = "",
                            const std::string& components = "") {
        // `fields` lands inside the TouchObject record and `components` beside it, which is why
        // each has to bring its own leading comma.
        const Ref<SceneObject> object = Make(R"({"name": ")" + name + R"(", "BoxCollider": {"size": 0.5},
            "TouchObject": {"_touchRegType": "collider2D")" +
                                             fields + "}" + components + "}");
        object->SetPosition(position);
        object->Add<Ear>(heard);
        object->Get<TouchObject>()->SetTouchable(true);
        return object->Get<TouchObject>();
    }

    Ref<ScreenEar> ListenToScreen() {
        const Ref<ScreenEar> ear = SceneObject::Create("Screen")->Add<ScreenEar>(heard);
        hub->AddEventReceiver(ear);
        return ear;
    }

    Lines Heard() { return std::exchange(heard, {}); }

    // Any line counts, including those of a ScreenEar. The list is cleared first, so leftovers of
    // earlier steps cannot pass for an answer.
    bool TakesTapAt(Vec2 point) {
        heard.clear();
        Tap(point);
        return !Heard().empty();
    }

    const std::string movable = R"(, "_isCanMove": true)";
    Lines heard;
};

TEST_F(Touching, ObjectsAndTheScreenHearATouchInOrder) {
    Square("A");
    const auto screen = ListenToScreen();
    // Adding the same receiver again must change nothing. A second entry would write each screen
    // line twice.
    hub->AddEventReceiver(screen);

    Down({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("hit", "A down", "down 1"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("before 01", "A stay", "after 01"));
    Up({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("released", "A up", "A end", "up 10"));

    Down({0, 0});
    heard.clear();
    // The square reaches only to x = 0.25, so this finger is well outside when it is lifted. The
    // object was made without `movable`, and is told "stay" although the finger moves.
    Move({1, 0});
    Up({1, 0});
    EXPECT_THAT(Heard(), ElementsAre("before 01", "A stay", "after 01", "A outside", "A end", "up 01"));

    Tap({1, 0});
    EXPECT_THAT(Heard(), ElementsAre("down 0", "up 00"));
    hub->EnableEventReceiver(screen, false);
    EXPECT_FALSE(TakesTapAt({1, 0}));
}

TEST_F(Touching, APressAndReleaseWithinOneFrameKeepsItsRelease) {
    Square("A");
    // Goes straight to Input, without a frame, so the press and the release below reach the hub
    // together. The release has to wait for the next frame rather than be lost.
    Input::Press(0, Pixel({0, 0}));
    Up({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("A down"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("A up", "A end"));
}

TEST_F(Touching, AFrameTakesNewFingersFirstThenHeldThenLifted) {
    hub->_isUseMultitouch = true;
    Square("A");
    Square("B", {1, 0, 0});
    ListenToScreen();
    Down({0, 0}, 0);
    Down({1, 0}, 1);
    heard.clear();
    Input::Release(0, Pixel({0, 0}));  // the oldest finger comes first from the platform
    // Pressed after the release, yet it has to be reported first. It hits nothing, hence "down 0",
    // and the lifted finger of A is no longer counted among those held.
    Input::Press(2, Pixel({2, 0}));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("down 0", "before 01", "B stay", "after 01", "released", "A up", "A end",
                                     "up 10"));
}

TEST_F(Touching, ADragKeepsItsGripInEverySpaceAndUnderAZoomedCamera) {
    // Makes one unit of finger travel worth two units of the main camera's world. From 0.1 to 0.6
    // the finger goes 0.5, so the object moves 1.
    CameraController::instance->Main()->size = 2;
    for (const std::string space : {"worldPoint", "screenPoint", "viewportPoint"}) {
        SCOPED_TRACE(space);
        const auto thing = Square("A", {}, movable + R"(, "_moveCoordUsing": ")" + space + '"');
        Down({0.1f, 0});
        // The object is brought forward in z at once, but x and y stay: being gripped off its
        // centre must not make it jump to the finger.
        EXPECT_EQ(thing->Object().Position(), Vec3(0, 0, -50));
        EXPECT_EQ(hub->GetMovingObjectCount(), 1);
        Move({0.6f, 0.25f});
        EXPECT_THAT(thing->Object().Position(), IsAt(1, 0.5f));
        thing->Object().Get<Ear>()->keepsLevel = true;
        Move({0.7f, 0.5f});
        EXPECT_THAT(thing->Object().Position(), IsAt(1.2f, 0));
        // Destroyed while held, so the lift that follows has nobody to tell and must do no harm.
        thing->Object().Destroy();
        Step();
        heard.clear();
        Up({0.7f, 0.5f});
        EXPECT_THAT(Heard(), IsEmpty());
    }
}

TEST_F(Touching, ASecondFingerCountsOnlyWithMultitouch) {
    const auto thing = Square("A", {}, movable);
    Down({0, 0}, 0);
    Down({0.1f, 0}, 1);
    Up({0, 0}, 0);
    Move({0.5f, 0}, 1);
    EXPECT_THAT(thing->Object().Position(), IsAt(0, 0));
    // Without multitouch the second finger is not followed at all, not even after the first has
    // gone.
    EXPECT_THAT(hub->GetSimpleTouchStruct(1)->Shift().worldPos, IsAt(0, 0));
    Up({0.5f, 0}, 1);

    hub->_isUseMultitouch = true;
    Down({0, 0}, 0);
    Down({0, 0}, 1);
    // Sent without a frame of its own, so both fingers move in the same one. The object follows
    // their average: (0.2 + 0.6) / 2 = 0.4.
    Input::Move(0, Pixel({0.2f, 0}));
    Move({0.6f, 0}, 1);
    EXPECT_THAT(thing->Object().Position(), IsAt(0.4f, 0));
}

TEST_F(Touching, OverlapsGoToOneObject) {
    using enum TouchController_ObjectSort::OBJECT_RETURN_MODE;
    Square("Front", {0.2f, 0, -1});
    Square("Later", {-0.2f, 0, -1});
    Square("Back", {0, 0, 0});
    const auto winners = [&](TouchController_ObjectSort::OBJECT_RETURN_MODE mode, float x) {
        hub->_objectSort->objectReturnMode = mode;
        Down({x, 0});
        const Lines downs = Heard();
        Up({x, 0});
        // Each object that took the press writes "up" and "end". More lines than that would come
        // from an object that lost the choice but still held the finger.
        EXPECT_EQ(Heard().size(), 2 * downs.size()) << "a loser kept the finger";
        return downs;
    };
    // At 0.08 only Front and Back are hit, as Later ends at 0.05, and the smaller z wins.
    EXPECT_THAT(winners(z_order_front, 0.08f), ElementsAre("Front down"));
    // At 0 all three are hit. Front and Later share z = -1, and the tie goes to the one registered
    // last.
    EXPECT_THAT(winners(z_order_front, 0), ElementsAre("Later down"));
    // Back's centre is 0.08 away and Front's 0.12, so the nearer one wins in spite of its greater
    // z.
    EXPECT_THAT(winners(distance_min, 0.08f), ElementsAre("Back down"));
    EXPECT_THAT(winners(all, 0), ElementsAre("Front down", "Later down", "Back down"));
}

TEST_F(Touching, AWinnerOfTwoFingersKeepsTheFirst) {
    hub->_isUseMultitouch = true;
    const auto front = Square("Front", {0, 0, -1});
    const auto back = Square("Back", {0.3f, 0, 0});
    Input::Press(0, Pixel({-0.1f, 0}));
    // Both presses fall into one frame. The first finger touches Front alone, the second touches
    // both squares. Front wins there too but already has a finger, and the second must not fall
    // through to Back.
    Down({0.1f, 0}, 1);
    EXPECT_THAT(front->GetTouchesFingerID(), ElementsAre(0));
    EXPECT_THAT(back->GetTouchesFingerID(), IsEmpty());
}

TEST_F(Touching, LocksFollowTagsAndReachLaterObjects) {
    const auto thing = Square("Thing", {}, movable);
    Down({0, 0});
    heard.clear();
    // Locking in the middle of a drag cuts the object off: it hears neither the move nor the
    // release, and stays where it was.
    hub->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    Move({0.1f, 0});
    Up({0.1f, 0});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(thing->Object().Position(), IsAt(0, 0));

    // Created after the lock on all tags, and locked nevertheless: the lock is remembered for
    // objects that come later. Unlocking "popup" then frees this one and leaves Thing locked.
    Square("Popup", {1, 0, 0}, R"(, "_touchObjectTag": "popup")");
    EXPECT_FALSE(TakesTapAt({1, 0}));
    hub->LockWatchObject(TOUCH_OBJECT_TAG::popup, false);
    EXPECT_TRUE(TakesTapAt({1, 0}));
    EXPECT_FALSE(TakesTapAt({0, 0}));

    hub->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    hub->LockWatchObject(TOUCH_OBJECT_TAG::all, false);
    hub->RemoveObjects(TOUCH_OBJECT_TAG::all);
    Square("Late", {-1, 0, 0});
    EXPECT_TRUE(TakesTapAt({0, 0}));
    EXPECT_TRUE(TakesTapAt({-1, 0}));
}

TEST_F(Touching, AnObjectLockedByItsOwnTouchDownIsLeftAlone) {
    const auto thing = Square("A", {}, movable, R"(, "TouchObject_Swipe": {})");
    // The handler changes the hub's objects while the hub is still handing out this touch. The
    // object must hear nothing more, and Newcomer, made at the same spot, must not get the finger
    // that is already down.
    thing->OnTouchObject_TouchDown.Add([&](TouchObject& object, Touches) {
        hub->LockWatchObject(TOUCH_OBJECT_TAG::def, true);
        object.SetTouchable(false);
        Square("Newcomer");
    });
    Tap({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("A down"));
}

TEST_F(Touching, AnObjectRemovedWhileHeldKeepsItsFingerOnlyUntilThatIsLifted) {
    const auto thing = Square("A", {}, movable);
    Down({0, 0});
    thing->SetTouchable(false);
    // Registered again before the finger is lifted, so the object still has its grip and follows
    // the next move.
    thing->SetTouchable(true);
    Move({0.2f, 0});
    thing->SetTouchable(false);
    Up({0.2f, 0});
    // This time the finger was lifted while the object was out. The new press at x = 1 misses the
    // square, which now ends at 0.45, so the move must not drag it along by the old grip.
    thing->SetTouchable(true);
    Down({1, 0});
    Move({1.2f, 0.5f});
    Up({1.2f, 0.5f});
    EXPECT_THAT(thing->Object().Position(), IsAt(0.2f, 0));
    EXPECT_THAT(Heard(), ElementsAre("A down", "A move"));
}

TEST_F(Touching, LosingTheFocusReleasesOnceEvenWhileNotWatching) {
    const auto thing = Square("A", {}, movable);
    Down({0, 0});
    Move({0.5f, 0});
    heard.clear();
    hub->SetWatchEnable(false);
    Move({0.9f, 0});
    // The release has to come from the loss of focus itself, although watching is off and the move
    // just before was ignored. The real lift later must not produce a second one.
    engine->SetFocused(false);
    EXPECT_THAT(Heard(), ElementsAre("A up", "A end"));
    engine->SetFocused(true);
    hub->SetWatchEnable(true);
    Up({0.9f, 0});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(thing->Object().Position(), IsAt(0.5f, 0));
}

TEST_F(Touching, CodeCanHandOverReleaseAndPress) {
    const auto napkin = Square("A", {1, 0.5f, 0}, movable);
    napkin->SetTouchable(false);
    Down({-0.5f, 0});
    const TouchSample finger[] = {{0, Pixel({-0.5f, 0}), TouchSamplePhase::Began}};
    // The object gets the finger without lying under it, and is placed on the finger instead of
    // keeping a grip. An ordinary drag by 0.3 would have ended at (1.3, 0.5), not at (-0.2, 0).
    hub->AddObjectWithTouch(napkin, finger);
    Move({-0.2f, 0});
    EXPECT_THAT(napkin->Object().Position(), IsAt(-0.2f, 0));
    EXPECT_THAT(Heard(), ElementsAre("A down", "A move"));

    EXPECT_NE(hub->TouchObjectUp_Manual(*napkin), nullptr);
    // Null, because the object no longer holds a finger to release.
    EXPECT_EQ(hub->TouchObjectUp_Manual(*napkin), nullptr);
    hub->TouchObjectDown_Manual(*napkin, 0, Pixel({-0.2f, 0}));
    // Ends the touch with "outside" alone, without an "end", and the real lift after it adds
    // nothing.
    napkin->SetTouchUpOutsideManual();
    Up({-0.2f, 0});
    EXPECT_THAT(Heard(), ElementsAre("A up", "A end", "A down", "A outside"));
}

TEST_F(Touching, EveryKindOfHitAreaCountsOnlyWhileSwitchedOn) {
    const Ref<SceneObject> object = Make(R"({"name": "A",
        "TouchObject": {"_spriteRenderer": "Part", "_collider2D": "Part", "_sizeGetter": "Part",
                        "_spritesRenderer": ["Part"], "_colliders2D": ["Part"], "_sizesGetter": ["Part"]},
        "children": [{"name": "Part", "position": [1, 0], "BoxCollider": {"size": 0.5},
                      "SpriteRenderer": {"sprite": "framework/widgets/button_faces/red"},
                      "ObjectSize": {"objectType": "boxCollider2D"}}]})");
    const auto touch = object->Get<TouchObject>();
    // No kind of area has been chosen yet, so nothing is hit although every reference is filled
    // in.
    EXPECT_FALSE(touch->CheckContainsPos({1, 0}, false));
    using enum TouchObject::TOUCH_REGESTRATION_TYPE;
    for (const auto kind :
         {spriteRenderer, collider2D, list_spriteRenderer, list_collider2D, list_objectSize, objectSize}) {
        SCOPED_TRACE(EnumName(kind));
        touch->_touchRegType = kind;
        object->Find("Part")->SetActive(false);
        EXPECT_FALSE(touch->CheckContainsPos({1, 0}, false));
        object->Find("Part")->SetActive(true);
        // With `true` the point is taken as a screen position in pixels, with `false` as a world
        // position.
        EXPECT_TRUE(touch->CheckContainsPos(Pixel({1.1f, 0.1f}), true));
        EXPECT_FALSE(touch->CheckContainsPos({1.3f, 0}, false));
    }
    // `objectSize` is the last kind of the loop and still in force. Part spans 0.75 to 1.25, with
    // the lower edge inside and the upper one outside, so two areas side by side do not share
    // their border.
    EXPECT_TRUE(touch->CheckContainsPos({0.75f, 0}, false));
    EXPECT_FALSE(touch->CheckContainsPos({1.25f, 0}, false));
}

TEST_F(Touching, TargetsAreWhatATapWouldReach) {
    Square("Buried", {0, 0, 2});
    // Front covers it from -0.05 to 0.25, its own centre included. The point reported for it
    // therefore has to lie in the free strip between 0.25 and 0.45. Buried has no such strip and
    // is left out.
    Square("HalfCovered", {0.2f, 0, 1});
    Square("Front");
    Square("AtTheEdge", {0, 1.2f, 0});
    Square("OffScreen", {5, 0, 0});
    Square("Locked", {-1, 0, 0})->SetLockToCheck(true);
    Square("Inactive", {1, 0, 0})->Object().SetActive(false);

    Lines names;
    for (const auto& [object, screenPos] : hub->GetTouchTargets()) {
        names.push_back(object->Name());
        // Taps the reported point itself, so a target counts only if the touch really gets through
        // to that object.
        Tap(CameraController::instance->UI()->ScreenToWorld(screenPos));
        EXPECT_THAT(Heard(), Contains(object->Name() + " up"));
    }
    EXPECT_THAT(names, ElementsAre("HalfCovered", "Front", "AtTheEdge"));
    hub->SetActive(false);
    EXPECT_THAT(hub->GetTouchTargets(), IsEmpty());
    EXPECT_FALSE(TakesTapAt({0, 0}));
}

TEST_F(Touching, VelocityFollowsTheLatestDirectionAndForgetsOldSteps) {
    const auto thing = Square("A", {}, movable, R"(, "TouchObject_Velocity": {})");
    Vec2 finger;
    const auto slide = [&](float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // `finger` carries on from one slide to the next, so a change of speed comes without a
            // jump in position.
            Move(finger += Vec2{speed, 0.2f} * kFrame);
        }
    };
    Down(finger);
    slide(2, 10);
    EXPECT_THAT(thing->GetShiftVelocity(), IsAt(2, 0));
    EXPECT_NEAR(hub->GetScrollVelocity(), 2, 0.001f);
    // Long enough for the fast steps to be forgotten. An average over all 50 frames would give (10
    // * 2 + 40 * 0.5) / 50 = 0.8 instead of 0.5.
    slide(0.5f, 40);
    EXPECT_THAT(thing->GetShiftVelocity(), IsAt(0.5f, 0));
    // A single step back is enough to turn the velocity round: the forward steps before it must
    // not be averaged in.
    slide(-1, 1);
    EXPECT_THAT(thing->GetShiftVelocity(), IsAt(-1, 0));
    // A frame without movement brings the velocity to zero at once.
    Step();
    EXPECT_EQ(thing->GetShiftVelocityMagnitude(), 0);
}

TEST_F(Touching, ASwipeIsQuickLongEnoughAndReportedOnce) {
    using enum SWIPE_DIRECTION;
    struct Case {
        Vec2 way;
        float after;
        std::vector<SWIPE_DIRECTION> swipes;
    };
    // The cases close in on the limits: 0.12 is too short and 0.13 long enough, 0.25 seconds is
    // quick and 0.4 too slow. When both axes move, the longer one decides, so (0.2, 0.21) is Up.
    const Case cases[] = {{{0.12f, 0}, 0.1f, {}},   {{0.13f, 0}, 0.25f, {Right}}, {{0.5f, 0}, 0.4f, {}},
                          {{0.2f, 0.21f}, 0, {Up}}, {{-0.3f, 0.1f}, 0, {Left}},   {{0.1f, -0.6f}, 0, {Down}}};
    const auto thing = Square("A", {}, "", R"(, "TouchObject_Swipe": {})");
    auto& swipes = thing->Object().Get<Ear>()->swipes;
    for (const auto mode :
         {TouchObject_Swipe::DETECT_TYPE::touch_update, TouchObject_Swipe::DETECT_TYPE::touch_up}) {
        thing->_swipe->_detectType = mode;
        for (const Case& c : cases) {
            swipes.clear();
            // Qualified because the enum's Down and Up, brought in above, hide the helpers of the
            // same name.
            TouchTest::Down({0, 0});
            Run(c.after);
            Move(c.way);
            Step();
            // On update the swipe is known before the lift, on touch-up not yet. The comparison
            // after the lift then shows that neither mode reports it twice.
            EXPECT_EQ(swipes.size(), mode == TouchObject_Swipe::DETECT_TYPE::touch_up ? 0 : c.swipes.size());
            TouchTest::Up(c.way);
            EXPECT_EQ(swipes, c.swipes) << c.way.x << ", " << c.way.y;
        }
    }
}

TEST_F(Touching, ALiftIsHandedToTheObjectWithoutAJump) {
    const auto thing =
        Square("A", {}, movable + R"(, "_lifter": "Body")",
               R"(, "scale": 2, "children": [{"name": "Body", "TouchObject_Lifter": {"_speed": 1}}])");
    const auto body = thing->Object().Find("Body");
    Down({0.4f, 0});
    Run(0.1f);
    // Only under way after 0.1 seconds: the body glides to the finger instead of jumping there.
    EXPECT_THAT(body->Position().x, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.3f)));
    Run(0.15f);
    EXPECT_THAT(body->Position(), IsAt(0.4f, 0));
    // The shifts are in the object's own units. At scale 2, a lift of 0.4 in the world is 0.2
    // here.
    EXPECT_THAT(thing->Object().Get<Ear>()->lifted, IsAt(0.2f, 0));
    Up({0.4f, 0});
    // The object takes over the 0.4 and the body's own offset returns to 0, so what is seen on the
    // screen stays in place.
    EXPECT_THAT(thing->Object().Position(), IsAt(0.4f, 0));
    EXPECT_THAT(body->LocalPosition(), IsAt(0, 0));
}

TEST_F(Touching, AReleaseEndsALiftUnderWayWhereverTheLifterSits) {
    // Here the lifter sits on the touched object itself and moves Body through
    // `_transformContainer`, while in the test above it sat on the moving child.
    const auto thing = Square("A", {}, movable, R"(, "children": [{"name": "Body"}],
        "TouchObject_Lifter": {"_transformContainer": "Body", "_speed": -0.3})");
    const auto body = thing->Object().Find("Body");
    Down({0.2f, 0});
    Run(0.15f);
    // Taken in mid-lift. After the release the body must neither finish its way nor slide back,
    // even half a second later.
    const Vec3 seen = body->Position();
    EXPECT_GT(seen.x, 0.05f);
    Up({0.2f, 0});
    Run(0.5f);
    EXPECT_THAT(body->Position(), IsAt(seen.x, seen.y));
}

}  // namespace
}  // namespace kibu
