#include <gmock/gmock.h>

#include <functional>

#include "platform/render/damage.h"
#include "platform/render/pixel_test.h"
#include "platform/render/screen.h"
#include "platform/text/text_mesh.h"

namespace kibu {
namespace {

class ShowTest : public PixelTest {
protected:
    ShowTest() {
        // Before the others in the hierarchy, so that they are drawn among them.
        for (int i = 0; i < 12; ++i) {
            crowd.push_back(Put("white", kGreen, {-0.9f + 0.02f * static_cast<float>(i), -0.9f, 0}));
            crowd.back()->Object().SetLocalScaleXY(0.01f);
            crowd.back()->Object().SetActive(false);
        }
        for (int i = 0; i < 4; ++i) {
            sprites.push_back(Put("white", kWhite, {-0.6f + 0.4f * static_cast<float>(i), 0.5f, 0}));
            sprites.back()->Object().SetLocalScaleXY(0.2f);
        }
        text->fontSize = 100;
        text->text = "ab";
        text->Object().SetLocalXY({0, -0.5f});
    }

    /// Shows the next frame, checks that the screen then holds the whole picture, and tells what was drawn.
    std::vector<glm::ivec4> ShowAndCompare() {
        const FrameStats stats = Display::Show();
        const Image shown = Display::ReadBack();
        EXPECT_TRUE(shown.pixels == Display::Capture().pixels);
        return stats.areas;
    }

    static int Pixels(const std::vector<glm::ivec4>& areas) {
        int pixels = 0;
        for (const glm::ivec4& area : areas) {
            pixels += area.z * area.w;
        }
        return pixels;
    }

    static constexpr int kWhole = 200 * 200;
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<SpriteRenderer>> crowd;
    Ref<TextMesh> text = SceneObject::Create("Text")->Add<TextMesh>();
};

TEST_F(ShowTest, AStillScreenDrawsNothingAfterItsFirstFrame) {
    EXPECT_EQ(Pixels(ShowAndCompare()), kWhole);
    for (int frame = 0; frame < 3; ++frame) {
        const FrameStats stats = Display::Show();
        EXPECT_THAT(stats.areas, testing::IsEmpty());
        EXPECT_EQ(stats.drawCalls, 0);
    }
    Display::ShowAllAgain();
    const std::vector<glm::ivec4> first = Display::Show().areas;
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first.front(), glm::ivec4(0, 0, Screen::Size()));
}

TEST_F(ShowTest, TheSmallestChangeDrawsAgainAndOnlyAroundIt) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a sprite moved by a pixel",
         [&] { sprites[1]->Object().SetLocalX(sprites[1]->Object().Position().x + 0.01f); }},
        {"a colour",
         [&] {
             sprites[2]->color = {1, 1, 254 / 255.0f};
         }},
        {"a text", [&] { text->text = "ac"; }},
        {"a sprite hidden", [&] { sprites[0]->Object().SetActive(false); }},
        {"a crowd shown",
         [&] {
             for (const auto& each : crowd) {
                 each->Object().SetActive(true);
             }
         }},
        {"two far apart",
         [&] {
             sprites[0]->Object().SetActive(true);
             sprites[3]->color = kRed;
         }},
    };
    ShowAndCompare();
    for (const auto& [change, make] : changes) {
        make();
        const std::vector<glm::ivec4> areas = ShowAndCompare();
        EXPECT_GT(Pixels(areas), 0) << change;
        EXPECT_LT(Pixels(areas), kWhole / 4) << change;
        EXPECT_THAT(Display::Show().areas, testing::IsEmpty()) << change;
    }
}

TEST_F(ShowTest, ChangesSideBySideDrawApartThoughTheirCornersOverlap) {
    // Joined, the rectangle round them would be most of the view.
    std::vector<Ref<SpriteRenderer>> diagonal;
    for (int i = 0; i < 3; ++i) {
        const float at = -0.6f + 0.58f * static_cast<float>(i);
        // See-through, so that a part drawn twice would show it.
        diagonal.push_back(Put("white", {1, 1, 1, 0.5f}, {at, at, 0}));
        diagonal.back()->Object().SetLocalScaleXY(0.6f);
    }
    ShowAndCompare();
    for (const auto& each : diagonal) {
        each->color = {0, 0, 1, 0.5f};
    }
    const std::vector<glm::ivec4> areas = ShowAndCompare();
    EXPECT_GE(Pixels(areas), 3 * 60 * 60);
    EXPECT_LT(Pixels(areas), kWhole / 3);
}

TEST_F(ShowTest, WhatChangesUnderAnOpaquePictureDrawsOnlyWhereItShows) {
    // Sliced: its pieces hide what is below them together.
    const Ref<SpriteRenderer> cover = Put("frame", kWhite, {-0.45f, -0.45f, -1});
    cover->drawMode = DrawMode::sliced;
    cover->SetSize({0.9f, 0.9f});
    constexpr int kCoverEnd = 100;  // in pixels of the view, across and up
    const Ref<SpriteRenderer> below = Put("white", kRed, {-0.5f, -0.5f, 0});
    below->Object().SetLocalScaleXY(0.2f);
    ShowAndCompare();

    below->Object().SetLocalXY({-0.65f, -0.65f});  // across the edges of the pieces
    EXPECT_THAT(ShowAndCompare(), testing::IsEmpty());
    below->color = kGreen;
    EXPECT_THAT(ShowAndCompare(), testing::IsEmpty());
    below->Object().SetPosition({-0.6f, -0.6f, -2});
    EXPECT_GT(Pixels(ShowAndCompare()), 0) << "in front of it";
    below->Object().SetPosition({-0.5f, -0.5f, 0});
    ShowAndCompare();

    below->Object().SetLocalXY({0.05f, -0.5f});  // half out on the right
    const std::vector<glm::ivec4> areas = ShowAndCompare();
    EXPECT_GT(Pixels(areas), 0);
    for (const glm::ivec4& area : areas) {
        EXPECT_GE(area.x, kCoverEnd);
    }

    cover->color.a = 0.5f;
    ShowAndCompare();
    below->Object().SetLocalXY({-0.5f, -0.5f});
    EXPECT_GT(Pixels(ShowAndCompare()), 0) << "under a picture that lets it show through";
    cover->color.a = 1;
    ShowAndCompare();
    cover->Object().SetLocalX(0.4f);
    EXPECT_GT(Pixels(ShowAndCompare()), 0) << "where the cover was";
}

TEST_F(ShowTest, AMaskMovedOverAnOpaquePictureDrawsWhatItNowShows) {
    const Ref<SpriteRenderer> cover = Put("white", kWhite, {0, 0, -1});
    cover->Object().SetLocalScaleXY(1.2f);  // opaque and large: drawn without blending
    const Ref<SpriteRenderer> inside = Put("white", kRed, {0, 0, -2});
    inside->Object().SetLocalScaleXY(1.2f);
    inside->maskMode = MaskMode::visibleInside;
    Make(R"({"name": "StillMask", "SpriteMask": {"sprite": "shapes/disc"}})")->SetXY({-0.8f, 0.8f});
    const Ref<SceneObject> moving = Make(R"({"name": "Mask", "SpriteMask": {"sprite": "shapes/disc"}})");
    ShowAndCompare();
    moving->SetXY({0.2f, 0.2f});
    EXPECT_GT(Pixels(ShowAndCompare()), 0);
}

TEST_F(ShowTest, AMovedCameraDrawsAllItShowsAndAnotherBackgroundAllTheView) {
    ShowAndCompare();
    camera->Object().SetLocalX(0.01f);
    constexpr int kSpritePixels = 20 * 20;
    EXPECT_GT(Pixels(ShowAndCompare()), 4 * kSpritePixels);
    camera->clearColor = kBlue;
    EXPECT_EQ(Pixels(ShowAndCompare()), kWhole);
}

TEST_F(ShowTest, ALetterboxedPictureChangesInItsPlaceAfterATurnDrewAll) {
    options.keepsLandscape = true;
    RestartEngine();
    camera = SceneObject::Create("Camera")->Add<Camera>();
    const Ref<SpriteRenderer> sprite = Put("white", kWhite, {0.5f, 0, 0});
    sprite->Object().SetLocalScaleXY(0.2f);
    Screen::Resize(200, 400);  // bars above and below
    const std::vector<glm::ivec4> first = Display::Show().areas;
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first.front(), glm::ivec4(0, 0, Screen::Size()));
    sprite->Object().SetLocalX(0.51f);
    const Image before = Display::ReadBack();
    EXPECT_GT(Pixels(ShowAndCompare()), 0);
    EXPECT_EQ(Display::ReadBack().height, 400);
    EXPECT_FALSE(Display::ReadBack().pixels == before.pixels);
}

/// A picture that covers the view, four still ones over it, and one that moves by a pixel every frame.
class LayerTest : public ShowTest {
protected:
    LayerTest() {
        background->Object().SetLocalScaleXY(2);  // the whole view
        mover->Object().SetLocalScaleXY(0.2f);
    }

    /// Moves the mover by a pixel, to and fro, and shows the frame, which must be the whole picture.
    FrameStats Step() {
        direction = -direction;
        mover->Object().SetLocalX(mover->Object().Position().x + kPixel * direction);
        if (eachFrame) {
            eachFrame();
        }
        const FrameStats stats = Display::Show();
        const Image shown = Display::ReadBack();
        EXPECT_TRUE(shown.pixels == Display::Capture().pixels);
        return stats;
    }

    /// Steps until a layer is built; false when none was.
    bool StepUntilBuilt() {
        for (int frame = 0; frame < kPatience; ++frame) {
            if (Step().layer == StillLayer::Step::build) {
                return true;
            }
        }
        return false;
    }

    static constexpr float kPixel = 0.01f;
    static constexpr int kPatience = 3 * ShownFrame::kSteadyFrames + 60;
    const Ref<SpriteRenderer> background = Put("white", {0.2f, 0.3f, 0.4f}, {0, 0, 5});
    const Ref<SpriteRenderer> mover = Put("white", kRed, {-0.6f, 0.3f, -1});  // over the first sprite
    float direction = 1;
    std::function<void()> eachFrame;
};

TEST_F(LayerTest, KeepsThePicturesThatStandStillAndDrawsOnlyWhatMovesOverThem) {
    ASSERT_TRUE(StepUntilBuilt());
    for (int frame = 0; frame < 5; ++frame) {
        const FrameStats stats = Step();
        EXPECT_EQ(stats.layer, StillLayer::Step::use);
        ASSERT_FALSE(stats.areas.empty());
        // Neither the background nor the sprite below the mover is drawn again.
        EXPECT_EQ(stats.quadsDrawn, static_cast<int>(stats.areas.size()));
    }
}

TEST_F(LayerTest, IsDroppedWhenAPictureInItChangesAndTheChangeIsDrawn) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved by a pixel",
         [&] { sprites[0]->Object().SetLocalX(sprites[0]->Object().Position().x + kPixel); }},
        {"another colour",
         [&] {
             sprites[3]->color = {1, 1, 254 / 255.0f};
         }},
        {"gone", [&] { sprites[2]->Object().SetActive(false); }},
        {"a text", [&] { text->text = "ac"; }},
        {"the background", [&] { background->color = kBlue; }},
        {"the camera moved by a pixel",
         [&] { camera->Object().SetLocalX(camera->Object().Position().x + kPixel); }},
        {"all shown again", [] { Display::ShowAllAgain(); }},
    };
    for (const auto& [change, make] : changes) {
        ASSERT_TRUE(StepUntilBuilt()) << change;
        EXPECT_EQ(Step().layer, StillLayer::Step::use) << change;
        make();
        EXPECT_EQ(Step().layer, StillLayer::Step::none) << change;  // and the picture is right
        EXPECT_EQ(Step().layer, StillLayer::Step::none) << change;
    }
}

TEST_F(LayerTest, IsDroppedWhenTheColourSeenRoundItsPicturesChanges) {
    background->color.a = 0.5f;  // the camera's colour shows through
    ASSERT_TRUE(StepUntilBuilt());
    EXPECT_EQ(Step().layer, StillLayer::Step::use);
    camera->clearColor = kBlue;
    EXPECT_EQ(Step().layer, StillLayer::Step::none);  // and the picture is right
}

TEST_F(LayerTest, StaysWhenAPictureComesBeforeItsOwnAwayFromThemAndGoesWhenOneComesUnderThem) {
    ASSERT_TRUE(StepUntilBuilt());
    crowd[0]->Object().SetActive(true);  // drawn before the four still sprites, away from them
    EXPECT_EQ(Step().layer, StillLayer::Step::use);
    crowd[1]->Object().SetLocalXY(sprites[2]->Object().Position());
    crowd[1]->Object().SetActive(true);               // under the third, which the layer holds
    EXPECT_EQ(Step().layer, StillLayer::Step::none);  // and the picture is right
}

// A picture shrunk so much that it reads a copy of its page's half-size level, which it first needs in a
// frame drawn in parts over the layer: the copy, made in that frame, gives the pixels of the mipmaps.
TEST_F(LayerTest, DrawsAShrunkPictureThatComesOverItAsWithMipmaps) {
    const Ref<SpriteRenderer> ring = Put("ring", kWhite, {0.4f, -0.4f, -2});
    ring->Object().SetLocalScaleXY(3 / 2.5f);  // 2.5 texels a pixel
    ring->Object().SetActive(false);
    ASSERT_TRUE(StepUntilBuilt());
    ring->Object().SetActive(true);
    eachFrame = [&] { ring->Object().SetLocalX(ring->Object().Position().x + kPixel * direction); };
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Step().layer, StillLayer::Step::use) << "frame " << frame;
    }
    const Image shown = Display::ReadBack();
    Display::SkipUnseenWork(false);
    const Image withMipmaps = Display::Capture();
    Display::SkipUnseenWork(true);
    int largest = 0;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        largest = std::max(largest, std::abs(int{shown.pixels[i]} - int{withMipmaps.pixels[i]}));
    }
    EXPECT_LE(largest, 1);
}

// While a picture from outside waits for its page, the frame is drawn without it, and the layer stands in for
// the same pictures as before: a half-clear one drawn after those, under the mover, is drawn once.
TEST_F(LayerTest, StandsInForTheSamePicturesWhileOneFromOutsideDrawnBeforeThemWaits) {
    const Ref<SpriteRenderer> under = Put("white", kWhite.WithAlpha(0.5f), {-0.6f, 0.3f, -0.5f});
    under->Object().SetLocalScaleXY(0.3f);
    const Ref<SpriteRenderer> outside = Put("white", kWhite, {0.8f, -0.8f, 1});  // away from the others
    outside->sprite = Sprite::Create(Texture::FromOutside(Image::Filled(64, 64, kGreen).EncodePng()),
                                     SpriteCut{.pixelsPerUnit = 64 / 0.1f});
    outside->Object().SetActive(false);
    ASSERT_TRUE(StepUntilBuilt());
    outside->Object().SetActive(true);
    mover->Object().SetLocalX(mover->Object().Position().x + kPixel);
    const FrameStats stats = Display::Show();
    ASSERT_EQ(stats.callsWaiting, 1);
    EXPECT_EQ(stats.layer, StillLayer::Step::use);
    const Image shown = Display::ReadBack();
    outside->Object().SetActive(false);
    EXPECT_TRUE(shown.pixels == Display::Capture().pixels);
}

TEST_F(LayerTest, GrowsByWhatHasStoodStillLongButNotByAPictureThatRestsBetweenItsMoves) {
    // A sixteenth of the view, away from the others, which hops for a moment every few seconds.
    const Ref<SpriteRenderer> hopper = Put("white", kBlue, {0.7f, -0.75f, -1});
    hopper->Object().SetLocalScaleXY(0.5f);
    auto hop = [&, frame = 0]() mutable {
        hopper->Object().SetLocalY(-0.75f + kPixel * static_cast<float>(++frame % 2));
    };
    eachFrame = hop;
    ASSERT_TRUE(StepUntilBuilt());
    eachFrame = nullptr;
    // Frames in which only the mover moves, shown one by one without a whole drawing beside them.
    const auto rest = [&](int frames) {
        int builds = 0;
        for (int frame = 0; frame < frames; ++frame) {
            direction = -direction;
            mover->Object().SetLocalX(mover->Object().Position().x + kPixel * direction);
            builds += Display::Show().layer == StillLayer::Step::build ? 1 : 0;
        }
        return builds;
    };
    for (int round = 0; round < 2; ++round) {
        for (int frame = 0; frame < 10; ++frame) {
            hop();
            EXPECT_EQ(Step().layer, StillLayer::Step::use) << "hop " << round;
        }
        EXPECT_EQ(rest(200), 0) << "rest " << round;
    }
    // Standing still for longer, it is taken in.
    EXPECT_EQ(rest(200), 1);
    EXPECT_EQ(Step().layer, StillLayer::Step::use);
}

TEST_F(LayerTest, LeavesOutAStillPictureThatSomethingMovesUnder) {
    const Ref<SpriteRenderer> under = Put("white", kGreen, {-0.6f, -0.5f, 1});
    under->Object().SetLocalScaleXY(0.2f);
    sprites[1]->color.a = 0.5f;  // so that what is below it shows
    // It moves all the time, at first out of the way of the still sprites.
    eachFrame = [&, frame = 0]() mutable {
        under->Object().SetLocalX(under->Object().Position().x + kPixel * (++frame % 2 == 0 ? 1 : -1));
    };
    ASSERT_TRUE(StepUntilBuilt());
    EXPECT_EQ(Step().layer, StillLayer::Step::use);
    under->Object().SetLocalXY({-0.15f, 0.45f});  // under the second sprite, which the layer holds
    EXPECT_EQ(Step().layer, StillLayer::Step::none);
    for (int frame = 0; frame < kPatience; ++frame) {
        if (Step().layer == StillLayer::Step::use) {
            return;  // without that sprite, or the picture would be wrong
        }
    }
    ADD_FAILURE() << "no layer without the sprite over the one that moves";
}

}  // namespace
}  // namespace kibu
