/*
 * Feeds presses, moves, typed text and SDL events into the input code and checks what a frame then
 * makes of them. Touches wait until the fixture's Step takes a frame, and Next turns the resulting
 * finger list into text, so a test sends its events first and asks afterwards. Text entries,
 * blockers, focus and pause are read directly, without a frame between. The last test goes the
 * whole way, from SDL's queue through the event pump to fingers.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include "platform/backends/sdl_events.h"
#include "platform/base/enum_names.h"
#include "platform/input/text_entry.h"
#include "platform/input/touch_blocker.h"
#include "platform/render/display.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class InputTest : public EngineTest {
protected:
    /// The next frame's fingers, as "0 Began, 1 Moved".
    std::string Next() {
        Step();
        std::string text;
        for (const Finger& finger : Input::Fingers()) {
            text += (text.empty() ? "" : ", ") + std::to_string(finger.id) + " ";
            text += EnumName(finger.phase);
        }
        return text;
    }
};

TEST_F(InputTest, FingersAreListedOldestFirstAndTheirIdsAreReused) {
    // The first argument is the platform's own key for the touch. Ids are handed out from 0 by
    // order of pressing, so key 70 gets 0 although 50 is smaller.
    Input::Press(70, {10, 10});
    Input::Press(50, {20, 20});
    EXPECT_EQ(Next(), "0 Began, 1 Began");

    Input::Move(50, {22, 20});
    // Moves within one frame add up: from (20, 20) to (25, 19) is a delta of (5, -1), not the last
    // step's (3, -1).
    Input::Move(50, {25, 19});
    EXPECT_EQ(Next(), "0 Stationary, 1 Moved");
    EXPECT_EQ(Input::Fingers()[1].delta, Vec2(5, -1));

    Input::Release(70, {10, 10});
    EXPECT_EQ(Next(), "0 Ended, 1 Stationary");
    EXPECT_TRUE(Input::PointerWentUp());

    // Id 0 is free once its end was shown, so the new press takes it but is listed last, being
    // younger. Key 70 no longer has a finger, so its move changes nothing. The pointer now follows
    // the oldest finger left, id 1.
    Input::Press(90, {30, 30});
    Input::Move(70, {0, 0});
    EXPECT_EQ(Next(), "1 Stationary, 0 Began");
    EXPECT_EQ(Input::PointerPosition(), Vec2(25, 19));
}

TEST_F(InputTest, EveryBeginningGetsItsEndInAFrameOfItsOwn) {
    // Four events arrive before one frame. They are spread over four frames, as a quick tap would
    // otherwise begin and end unseen.
    Input::Press(1, {10, 10});
    Input::Release(1, {40, 10});
    Input::Press(1, {50, 50});
    Input::Release(1, {50, 50});

    EXPECT_EQ(Next(), "0 Began");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(Next(), "0 Ended");
    EXPECT_EQ(Input::PointerPosition(), Vec2(40, 10));
    EXPECT_EQ(Next(), "0 Began");
    EXPECT_EQ(Next(), "0 Ended");
    EXPECT_EQ(Next(), "");

    Input::Press(1, {10, 10});
    EXPECT_EQ(Next(), "0 Began");
    // Pausing cancels the touch even when the engine resumes before the next frame.
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(Next(), "0 Canceled");
}

TEST_F(InputTest, WhereATouchBeginsDecidesWhetherItIsBlocked) {
    const Ref<SceneObject> scene = Make(R"({"name": "Scene", "children": [
        {"name": "World", "Camera": {"layers": ["world"]}},
        {"name": "Kit", "position": [50, 0], "Camera": {"layers": ["kit"], "order": 2}},
        {"name": "Panel", "layer": "kit", "position": [50, 0], "BoxCollider": {}, "TouchBlocker": {}}]})");
    const Vec2 inside{640, 360};
    const Vec2 outside{10, 10};

    Input::Press(1, inside);
    Input::Press(2, outside);
    Step();
    // The fingers change places. Id 0 began on the panel and stays blocked outside it, while id 1
    // began outside and stays free above it.
    Input::Move(1, outside);
    Input::Move(2, inside);
    Step();
    EXPECT_EQ(Input::Fingers().size(), 2u);
    ASSERT_EQ(Input::UnblockedFingers().size(), 1u);
    EXPECT_EQ(Input::UnblockedFingers()[0].id, 1);

    scene->Find("Panel")->Get<TouchBlocker>()->SetEnabled(false);
    EXPECT_FALSE(TouchBlocker::AnyCovers(inside));
}

TEST_F(InputTest, TypingGoesToTheOneOpenEntry) {
    const auto first = TextEntry::Open("a", TextEntry::Kind::plain);
    // Backspace takes a whole character: 日 is three bytes in UTF-8, and "aé" is left intact.
    TextEntry::Type("é日");
    TextEntry::Backspace();
    EXPECT_EQ(first->Text(), "aé");

    // Opening another entry finishes the first, which keeps its text. Backspace in the empty
    // second one does nothing.
    auto second = TextEntry::Open("", TextEntry::Kind::password);
    TextEntry::Backspace();
    TextEntry::Type("x");
    EXPECT_EQ(first->GetStatus(), TextEntry::Status::done);
    EXPECT_EQ(first->Text(), "aé");
    EXPECT_EQ(second->Text(), "x");

    second.reset();
    EXPECT_FALSE(TextEntry::IsAnyOpen());
}

TEST_F(InputTest, WindowEventsBecomeFingersFocusAndPause) {
    Display::Open({});
    SdlEvents events;
    // SDL copies the pushed event, so passing a local's address is fine. The result of Pump turns
    // true on SDL_QUIT.
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        return events.Pump();
    };
    const auto window = [&](Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); };
    const auto press = [&](Uint32 mouse, Uint8 button) {
        send({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, button, SDL_PRESSED, 1, 0, 100, 20}});
    };

    // None of these three may become a finger: a mouse press SDL made from a touch, which would
    // count that touch twice, a right click, and a touch at x 1.1, past the right edge at 1.
    press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    press(0, SDL_BUTTON_RIGHT);
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1, .x = 1.1f, .y = 0.5f}});
    EXPECT_EQ(Next(), "") << "nor does a press beside the picture count";
    press(0, SDL_BUTTON_LEFT);
    send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(Next(), "0 Began, 1 Began");
    // Positions count from the bottom left of a 1280 x 720 screen: the click 20 below the top is
    // at 700, the touch a quarter down at 540.
    EXPECT_LT(Distance(Input::Fingers()[0].position, {100, 700}), 1);
    EXPECT_LT(Distance(Input::Fingers()[1].position, {640, 540}), 1);

    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(engine->HasFocus());
    EXPECT_EQ(Next(), "0 Canceled, 1 Canceled");
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine->IsPaused());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_TRUE(send({.type = SDL_QUIT}));
}

}  // namespace
}  // namespace kibu
