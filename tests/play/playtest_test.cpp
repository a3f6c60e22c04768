// The driver and its scripts, in a small level of their own.
#include <sstream>

#include "framework/flow/level_manager.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/button_bar.h"
#include "platform/input/text_entry.h"
#include "platform/render/image.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "play/play_test.h"
#include "playtest/script.h"

namespace kibu {
namespace {

using testing::HasSubstr;

// A unit is 360 pixels, and the origin lies at 640,360.
constexpr const char* kLevel = R"({
  "name": "Yard",
  "GameMainClass": {"_levelCur": "Kitchen", "_levelPrev": "Kitchen", "_gameButtonsClass": "Bar"},
  "children": [
    {"name": "Bar", "include": "framework/widgets/button_bar"},
    {"name": "Ball", "position": [0, 5]},
    {"name": "Shelf", "children": [{"name": "Ball", "position": [-1, 0], "children": [
      {"name": "Touch", "CircleCollider": {"radius": 0.2},
       "TouchObject": {"_touchRegType": "collider2D", "_isCanMove": true}}]}]},
    {"name": "Basket", "position": [1, 0.5]},
    {"name": "Cloud", "position": [0, 3], "TextMesh": {"text": "far away"}},
    {"name": "Sign", "TextMesh": {"text": "\"Hello\""}}]})";

class PlaytestTest : public PlayTest {
protected:
    // Puts the yard in place of the game's own levels. The change to the level manager's template
    // has to come after Launch and before Start, which builds the game from it.
    void StartInYard() {
        Launch();
        const Ref<LevelManager> manager = Templates::Load<LevelManager>(App::kGameScene);
        manager->_prefabs = {Templates::Parse(kLevel)->Get<GameMainClass>()};
        manager->_isLevelList = false;
        Start(LEVEL_TYPE::Kitchen);
        // The yard has no game code to switch on its ball and its bar, so this is done by hand.
        Find<TouchObject>("Shelf")->SetTouchable(true);
        Find<GameButtonsClass>("Bar")->Show();
        WaitForTouchable("BtnBack");
    }

    /// What the script prints, or why it fails.
    std::string Play(std::string_view script) {
        // A failing step gives only its message: what the script printed before it is dropped,
        // though the steps already played keep their effect.
        try {
            std::ostringstream out;
            Script(script).Run(*this, out);
            return out.str();
        } catch (const PlayError& error) {
            return error.what();
        }
    }
};

TEST_F(PlaytestTest, AScriptPlaysByRealTouchesAndReportsWhatHappened) {
    StartInYard();
    // Two objects are called Ball, and the one at height 5 is out of view; the drag takes the one
    // on the shelf.
    const Json state = Json::Parse(Play("drag Ball Basket 0.3; wait 0.5\n state"));
    EXPECT_EQ(state["level"].AsString(), "Kitchen");
    // The basket at (1, 0.5) lies 360 pixels right of the origin and 180 above it, so 640 + 360 =
    // 1000 and 360 - 180 = 180.
    EXPECT_THAT(state["touchable"].Dump(), HasSubstr(R"({"name":"Ball","x":1000,"y":180})"));
    EXPECT_THAT(state["touchable"].Dump(), HasSubstr("BtnBack"));
    // The cloud at height 3 is outside the view, which ends one unit above the origin, so its text
    // is not listed.
    EXPECT_THAT(state["texts"].Dump(), testing::AllOf(HasSubstr("Hello"), testing::Not(HasSubstr("far"))));
    EXPECT_THAT(state["requests"].Dump(), HasSubstr("/init"));

    Play("down Shelf/Ball; move 640,540 0.1; up");
    // The pixel 640,540 is 180 below the origin, which is half a unit.
    EXPECT_LT(Distance(Vec2(Find("Shelf/Touch")->Position()), {0, -0.5f}), 0.01f);

    const Json leaving = Json::Parse(Play("tap BtnBack; wait 0.2; state"));
    EXPECT_THAT(leaving["sounds"].Dump(), HasSubstr("click"));
    EXPECT_THAT(leaving["touchable"].Dump(), testing::Not(HasSubstr("Ball")));
    // The first state has listed the start's request already; a later one tells only what came
    // since.
    EXPECT_THAT(leaving["requests"].Dump(), testing::Not(HasSubstr("/init")));
}

TEST_F(PlaytestTest, TheKeyboardTheScreenAndTheClockAreDriven) {
    StartInYard();
    const auto entry = TextEntry::Open("", TextEntry::Kind::plain);
    const double before = Time::RealSinceStart();
    const std::string file = Files::InDataFolder("shot.png");
    // The script gets a backslash and an n, which end the entry and set it to done. The empty
    // result means that no step failed or printed anything.
    EXPECT_EQ(Play("type two words\\n; background 100; resize 180x320; shot " + file), "");

    EXPECT_EQ(entry->Text(), "two words");
    EXPECT_EQ(entry->GetStatus(), TextEntry::Status::done);
    // The 100 seconds in the background count on the real clock; the half second leaves room for
    // the other steps.
    EXPECT_NEAR(Time::RealSinceStart() - before, 100, 0.5);
    EXPECT_EQ(Image::Decode(Files::Read(file).value()).value().height, 320);
}

TEST_F(PlaytestTest, AStepThatCannotBeDoneSaysWhy) {
    StartInYard();
    const std::pair<const char*, const char*> cases[] = {
        {"tap Nobody; jump", R"("jump": unknown step)"},
        {"wait soon", "no number of seconds"},
        {"wait 1e30", "no number of seconds"},
        {"drag Ball Basket", "missing"},
        {"state now", "too many"},
        {"tap Nobody", "there is no object Nobody"},
        {"tap Basket/Ball", "there is no object"},
        {"tap Cloud", "off screen"},
        {"up", "not down"},
        {"type hello", "nothing is asking"},
        {"shot /no/such/folder.png", "cannot write"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT(Play(script), HasSubstr(message));
    }
    // The fault is logged outside any script, and the next step, which is valid in itself, fails
    // with its message. Printing is off to keep the expected fault out of the output.
    Log::SetPrintLevel(LogLevel::off);
    Templates::Load("no/such/template");
    EXPECT_THAT(Play("wait 1"), HasSubstr("no/such/template"));
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameRunAndTheDataFolderIsKept) {
    const auto run = [this](std::uint32_t seed) {
        // The seed must be set before the app launches, as the whole run depends on it.
        options.seed = seed;
        StartInYard();
        Preferences::SetInt("runs", Preferences::GetInt("runs") + 1);
        const Ref<SceneObject> ball = Find("Shelf/Touch");
        Monkey(*this).Play(15, Monkey::Range::inLevel);
        return Vec2(ball->Position());  // it throws if the monkey has left by the back button
    };
    const Vec2 first = run(1);
    // Compared exactly, without a tolerance: the same seed must give the same touches at the same
    // moments.
    EXPECT_EQ(run(1), first);
    EXPECT_NE(run(2), first);
    // One for each of the three runs, so the stored number outlived two relaunches.
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
}

TEST_F(PlaytestTest, TheBenchMeasuresDrawnFrames) {
    options.width = 320;
    options.height = 180;
    // Set before the start, because loading happens there and the bench can only report it
    // afterwards.
    measuresLoading = true;
    StartInYard();
    const Json bench = Json::Parse(Play("bench 0.2"));
    for (const char* figure : {"load_ms", "frame_p99_ms", "draw_calls_max", "peak_rss_mb"}) {
        EXPECT_GT(bench[figure].AsDouble(), 0) << figure;
    }
    // The update is one part of a frame, so its time must stay below the whole frame's.
    EXPECT_LT(bench["update_p99_ms"].AsDouble(), bench["frame_p99_ms"].AsDouble());
}

}  // namespace
}  // namespace kibu
