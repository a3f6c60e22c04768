#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/render/pixel_test.h"
#include "platform/scene/templates.h"
#include "platform/text/text_mesh.h"

namespace kibu {
namespace {

/// A level that waits hidden, with one picture in each kind of draw: upright and small, shrunk with mipmaps,
/// with an outline, masked, and tiled.
class PrepareTest : public PixelTest {
protected:
    PrepareTest() {
        level->SetActive(false);
        Add("white", {-0.5f, 0.5f}, 0.1f);
        Add("ring", {0.3f, 0.3f}, 0.3f);
        Add("white", {0, 0}, 0.8f)->material = {._CornerRadius = 20, ._OutlineThickness = 4};
        Add("white", {-0.5f, -0.5f}, 0.4f)->maskMode = MaskMode::visibleInside;
        const Ref<SceneObject> mask = Make(R"({"name": "Mask", "SpriteMask": {"sprite": "shapes/disc"}})");
        mask->SetParent(level);
        mask->SetXY({-0.5f, -0.5f});
        const Ref<SpriteRenderer> tiles = Add("stripes", {0.5f, -0.6f}, 1);
        tiles->drawMode = DrawMode::tiled;
        tiles->SetSize({0.6f, 0.3f});
    }

    Ref<SpriteRenderer> Add(const std::string& shape, Vec2 at, float scale) {
        const Ref<SpriteRenderer> renderer = Put(shape);
        renderer->Object().SetParent(level);
        renderer->Object().SetXY(at);
        renderer->Object().SetLocalScaleXY(scale);
        pictures.push_back(renderer);
        return renderer;
    }

    /// Shows frames until one prepares nothing; each must prepare one state at most and change no pixel of
    /// the picture on the screen, which stays as it is.
    static int ShowWhilePreparing() {
        const Image still = Display::ReadBack();
        int prepared = 0;
        for (int frame = 0; frame < 50; ++frame) {
            const FrameStats stats = Display::Show();
            EXPECT_LE(stats.statesPrepared, 1);
            EXPECT_EQ(Display::ReadBack().pixels, still.pixels);
            if (stats.statesPrepared == 0) {
                break;
            }
            prepared += stats.statesPrepared;
        }
        return prepared;
    }

    Ref<SceneObject> level = SceneObject::Create("Level");
    std::vector<Ref<SpriteRenderer>> pictures;
};

TEST_F(PrepareTest, TheStatesPreparedForALevelCoverThoseOfItsFirstFrame) {
    Display::Show();
    Display::Preload(*level);
    EXPECT_GE(ShowWhilePreparing(), 4);
    level->SetActive(true);
    const FrameStats first = Display::Show();
    EXPECT_GE(first.drawCalls, 5);
    EXPECT_EQ(first.newStates, 0);
    // What the driver has drawn in is not prepared again.
    Display::Preload(*level);
    EXPECT_EQ(ShowWhilePreparing(), 0);
}

TEST_F(PrepareTest, WithoutPreloadingTheFirstFrameDrawsInNewStates) {
    Display::Show();
    level->SetActive(true);
    EXPECT_GE(Display::Show().newStates, 4);
}

// Each of a level's objects may be preloaded on its own: its pictures are then drawn as in the whole level,
// with the masks of the whole.
TEST_F(PrepareTest, APartOfALevelIsPreparedWithTheMasksOfTheWhole) {
    for (const Ref<SpriteRenderer>& picture : pictures) {
        picture->SetEnabled(picture->maskMode == MaskMode::visibleInside);
    }
    SceneObject& part = pictures[3]->Object();
    Display::Show();
    Display::Preload(part);
    EXPECT_GE(ShowWhilePreparing(), 2);  // the mask and what it shows
    level->SetActive(true);
    const FrameStats first = Display::Show();
    EXPECT_EQ(first.drawCalls, 2);
    EXPECT_EQ(first.newStates, 0);
}

// With a level's template, what waits hidden in the scene is prepared too: here the fixture's level.
TEST_F(PrepareTest, WhatWaitsHiddenInTheSceneIsPreparedWithALevelsTemplate) {
    const Ref<SceneObject> next =
        Templates::Parse(R"({"name": "Next", "SpriteRenderer": {"sprite": "shapes/disc"}})");
    ASSERT_TRUE(next);
    Display::Show();
    Display::Preload(*next);
    EXPECT_GE(ShowWhilePreparing(), 4);
    level->SetActive(true);
    EXPECT_EQ(Display::Show().newStates, 0);
}

// Preparing leaves the driver as a frame needs it: the level's first picture, drawn after one state was
// prepared or after all, is the picture that a driver with nothing prepared draws.
TEST_F(PrepareTest, TheLevelsFirstPictureIsThatDrawnWithoutPreparing) {
    level->SetActive(true);
    EXPECT_GE(Display::Show().newStates, 4);
    const Image unprepared = Display::ReadBack();
    for (const bool preparesAll : {false, true}) {
        Display::Open({});  // a driver that knows no state
        level->SetActive(false);
        Display::Show();
        Display::Preload(*level);
        if (preparesAll) {
            ShowWhilePreparing();
        } else {
            EXPECT_EQ(Display::Show().statesPrepared, 1);
        }
        level->SetActive(true);
        Display::Show();
        EXPECT_EQ(Display::ReadBack().pixels, unprepared.pixels) << preparesAll;
    }
}

// A frame whose own draw makes a new state prepares nothing besides.
TEST_F(PrepareTest, AFrameThatDrawsInANewStatePreparesNothing) {
    Display::Show();
    Display::Preload(*level);
    Put("ring", kWhite, {0.7f, 0.7f, 0})->Object().SetLocalScaleXY(0.2f);
    const FrameStats stats = Display::Show();
    EXPECT_GT(stats.newStates, 0);
    EXPECT_EQ(stats.statesPrepared, 0);
    EXPECT_EQ(Display::Show().statesPrepared, 1);
}

// What waits hidden in the scene is looked at with the first template only, and each tree once.
TEST_F(PrepareTest, LaterTemplatesAndCallsLookAtNothingAgain) {
    const auto parse = [](const std::string& name) {
        return Templates::Parse(
            fmt::format(R"({{"name": "{}", "SpriteRenderer": {{"sprite": "shapes/disc"}}}})", name));
    };
    const Ref<SceneObject> first = parse("First");
    Display::Show();
    Display::Preload(*first);
    EXPECT_GE(ShowWhilePreparing(), 4);
    Add("white", {0.5f, 0.5f}, 0.3f)->material = {._OutlineThickness = 8};
    const Ref<SceneObject> second = parse("Second");
    ASSERT_TRUE(first && second && first != second);
    Display::Preload(*second);
    EXPECT_EQ(ShowWhilePreparing(), 0);
    level->SetActive(true);
    EXPECT_EQ(Display::Show().newStates, 1);  // the new picture in the hidden level
}

// Once the level shows, what is left to make ready would compile in its first frames: it is let go.
TEST_F(PrepareTest, WhatIsLeftToPrepareIsLetGoOnceTheLevelShows) {
    const Ref<SceneObject> next =
        Templates::Parse(R"({"name": "Shown", "SpriteRenderer": {"sprite": "shapes/disc"}})");
    ASSERT_TRUE(next);
    Display::Show();
    Display::Preload(*next);
    EXPECT_EQ(Display::Show().statesPrepared, 1);
    Display::Preload(Put("disc")->Object());
    EXPECT_EQ(Display::Show().statesPrepared, 0);
    EXPECT_EQ(ShowWhilePreparing(), 0);
}

// Looking at templates neither makes their texts nor counts frames of the screen's own: however many are
// preloaded in a frame, the texts on the screen keep their pictures on the card.
TEST_F(PrepareTest, PreloadingKeepsTheTextsOnTheScreen) {
    const Ref<TextMesh> text = SceneObject::Create("Text")->Add<TextMesh>();
    text->text = "HIGH";
    text->fontSize = 100;
    Put("disc", kWhite, {0.5f, 0.5f, 0})->Object().SetLocalScaleXY(0.2f);
    Display::Show();
    Display::Show();
    std::vector<Ref<SceneObject>> templates;
    for (int each = 0; each < 40; ++each) {
        templates.push_back(Templates::Parse(fmt::format(
            R"({{"name": "Next{}", "SpriteRenderer": {{"sprite": "shapes/disc"}}, "TextMesh": {{"text": "LOW"}}}})",
            each)));
        ASSERT_TRUE(templates.back());
        Display::Preload(*templates.back());
    }
    text->Object().SetXY({0.01f, 0});
    EXPECT_EQ(Display::Show().pagesUploaded, 0);
}

}  // namespace
}  // namespace kibu
