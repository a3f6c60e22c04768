/*
 * Builds small scenes, renders them and compares colours at chosen world points, numbers of draw
 * calls or whole captures. Put adds a picture to the scene and Shows checks a list of points, so a
 * test usually alternates between changing the scene and probing it. Several tests draw one scene
 * in two ways and demand the same pixels, which guards the shortcuts in drawing. The tests at the
 * end need no scene: they check decoding, size limits and the shrinking of pictures from outside.
 */
#include <algorithm>

#include "platform/render/line_renderer.h"
#include "platform/render/page.h"
#include "platform/render/page_cache.h"
#include "platform/render/pixel_test.h"
#include "platform/render/screen.h"

namespace kibu {
namespace {

using DrawingTest = PixelTest;

TEST_F(DrawingTest, OrdersByCameraThenDepthThenHierarchy) {
    // The smaller z is in front, even by 0.0001 and although green was added later. Blue then
    // shares red's depth and wins by coming later in the hierarchy.
    Put("white", kRed, {0, 0, -50.0001f});
    Put("white", kGreen, {0, 0, -50});
    EXPECT_TRUE(Shows({{{0, 0}, kRed}}));
    Put("white", kBlue, {0, 0, -50.0001f});
    const Ref<SpriteRenderer> button = Put("white", kWhite, {0, 0, 100});
    button->Object().SetLayer(Layer::ui);
    EXPECT_TRUE(Shows({{{0, 0}, kBlue}}));
    // The camera of higher order draws over the first one's result, so the button shows in spite
    // of its z of 100. At half alpha it blends with the blue below, to (0.5, 0.5, 1), which proves
    // that the second camera does not clear the picture.
    Make(R"({"name": "UiCamera", "Camera": {"layers": ["ui"], "order": 1}})");
    EXPECT_TRUE(Shows({{{0, 0}, kWhite}}));
    button->SetAlpha(0.5f);
    EXPECT_TRUE(Shows({{{0, 0}, {0.5f, 0.5f, 1}}}));
}

TEST_F(DrawingTest, JoinsDrawCallsOnlyWhereOrderCannotShow) {
    // The pictures alternate between two kinds but stand 0.2 apart at a tenth of their size. Since
    // none overlaps, they can be regrouped into two calls instead of eight.
    for (int i = 0; i < 8; ++i) {
        const Vec3 place(-0.9f + 0.2f * static_cast<float>(i), 0.8f, 0);
        Put(i % 2 == 0 ? "white" : "stripes_alone", kWhite, place)->Object().SetLocalScaleXY(0.1f);
    }
    EXPECT_EQ(Display::Draw().drawCalls, 2);
    // Here order does show: joined to the earlier white pictures, the green one would be drawn
    // before the stripes and vanish beneath them.
    Put("stripes_alone");
    Put("white", kGreen, {0.1f, 0.1f, 0})->Object().SetLocalScaleXY(0.1f);
    EXPECT_TRUE(Shows({{{0.1f, 0.1f}, kGreen}, {{0.3f, 0.1f}, kBlue}}));
}

TEST_F(DrawingTest, SkipsWhatAnOpaqueCoverHides) {
    Put("stripes_alone");
    const Ref<SpriteRenderer> cover = Put("white", kGreen);
    // Opaque and three times as large, the cover hides the stripes, so their call is left out. At
    // half alpha they must come back, as the mix of red and green shows.
    cover->Object().SetLocalScaleXY(3);
    EXPECT_EQ(Display::Draw().drawCalls, 1);
    cover->SetAlpha(0.5f);
    EXPECT_TRUE(Shows({{{0.1f, 0.1f}, {0.5f, 0.5f, 0}}}));
}

TEST_F(DrawingTest, BakedPicturesKeepPivotSizeAndShape) {
    const Ref<SpriteRenderer> flag = Put("flag");
    EXPECT_NEAR(Distance(flag->Bounds().Min(), {-0.2f, -0.1f}), 0, 1e-5);
    EXPECT_NEAR(Distance(flag->Bounds().Size(), {1, 1}), 0, 1e-5);
    // The last point lies within the bounds but in a clear part of the flag, so it stays black.
    EXPECT_TRUE(Shows({{{0.3f, 0.5f}, kRed}, {{0.3f, 0.3f}, kGreen}, {{0.17f, 0.5f}, kBlack}}));
    // Flipping mirrors about the pivot, not the middle: bounds from -0.2 to 0.8 become -0.8 to
    // 0.2, which leaves x 0.3 empty.
    flag->flipX = true;
    EXPECT_TRUE(Shows({{{-0.3f, 0.5f}, kRed}, {{0.3f, 0.5f}, kBlack}}));
    EXPECT_EQ(flag->sprite->GetTexture()->ToImage().At(50, 40), kRed);

    // Without patches the probes below would prove nothing about how they join. One probe per
    // degree finds a gap between two of them.
    ASSERT_FALSE(Put("ring")->sprite->GetTexture()->GetSource().patches.empty());
    std::vector<Probe> round;
    for (int degrees = 0; degrees < 360; ++degrees) {
        round.push_back({Direction(static_cast<float>(degrees)) * 0.9f, kWhite});
    }
    EXPECT_TRUE(Shows(round));
    EXPECT_THROW(Sprite::Load("shapes/none"), ContentError);
}

TEST_F(DrawingTest, ShrunkPicturesHaveNoFringeFromClearPixelsOrNeighbours) {
    // White on white: a darker byte can only come from clear pixels around the disc or from a
    // neighbour on its page. The uneven scales and places make samples fall between texels, and
    // 253 leaves room for rounding.
    camera->clearColor = kWhite;
    Put("disc")->Object().SetLocalScaleXY(0.37f);
    Put("white", kWhite, {0.503f, 0.503f, 0})->Object().SetLocalScaleXY(0.07f);
    EXPECT_GE(std::ranges::min(Display::Capture().pixels), 253);
}

// Between a half and a quarter of its size, a picture reads its half-size level alone, with the pixels of
// its mipmaps.
TEST_F(DrawingTest, ShrunkPicturesLookAsWithMipmapsWhicheverLevelTheyRead) {
    const Ref<SpriteRenderer> picture = Put("ring");
    picture->Object().SetXY({0.013f, -0.021f});
    // A page of odd sides, whose half-size level is less than half, with no two neighbours alike.
    Image odd = Image::Filled(301, 203, kWhite);
    for (std::size_t i = 0; i < odd.pixels.size(); ++i) {
        // Every fourth byte is alpha and stays at 255, so the page remains opaque. In the others,
        // a channel differs by 148 or 103 from the same channel one pixel to the right.
        if (i % Image::kChannels != 3) {
            odd.pixels[i] = static_cast<std::uint8_t>(i * 37 % 251);
        }
    }
    // The ring has three texels to a pixel at its own size, the odd page one; squeezed, each is shrunk
    // most from top to bottom.
    for (const float texelsAtOwnSize : {3.0f, 1.0f}) {
        // The ring has to come first, because the sprite is not put back afterwards.
        if (texelsAtOwnSize == 1) {
            picture->sprite = Sprite::Create(Texture::FromImage(odd));
        }
        for (const float height : {1.0f, 0.8f}) {
            // The values crowd around 2 and 4, where the choice of level changes.
            for (const float texelsPerPixel :
                 {1.9f, 2.01f, 2.05f, 2.1f, 2.5f, 3.0f, 3.5f, 3.9f, 3.99f, 4.2f}) {
                // For the ring, 1.9 texels a pixel needs a scale of 3 / 1.9, about 1.58. A height
                // of 0.8 squeezes that to 1.9 / 0.8, about 2.4 texels a pixel from top to bottom,
                // so the two directions can fall on different sides of 2.
                picture->Object().SetLocalScaleXY(Vec2(1, height) * texelsAtOwnSize / texelsPerPixel);
                // The same scene is captured with the shortcuts off and then on. This order leaves
                // them on when the loop ends.
                Display::SkipUnseenWork(false);
                const Image before = Display::Capture();
                Display::SkipUnseenWork(true);
                const Image after = Display::Capture();
                int largest = 0;
                for (std::size_t i = 0; i < before.pixels.size(); ++i) {
                    largest = std::max(largest, std::abs(int{before.pixels[i]} - int{after.pixels[i]}));
                }
                EXPECT_LE(largest, 1) << texelsPerPixel << " texels a pixel, " << height << " as high, "
                                      << texelsAtOwnSize << " at its own size";
            }
        }
    }
}

// Two pages of 20 MB fit the budget of the card's pages, but not once the card keeps copies of their
// half-size levels beside them: then the older one makes room.
TEST_F(DrawingTest, CopiesOfHalfSizeLevelsCountInThePagesBudget) {
    Display::Capture();  // opens the card
    for (const std::uint8_t firstLevel : {0, 1}) {
        // A new card and cache for each round keep the first round's pages out of the second's
        // budget.
        Gpu gpu;
        PageCache cache(gpu);
        std::vector<std::shared_ptr<const Page>> pages;
        for (int page = 0; page < 2; ++page) {
            // The frame holds a plain pointer, so the vector keeps the pages alive until both are
            // asked about. 2048 x 2048 pixels of four bytes are 16 MiB, and a half-size level adds
            // 4.
            pages.push_back(std::make_shared<const Page>(Image::Filled(2048, 2048, kWhite), 2));
            GpuFrame frame;
            frame.calls.resize(1);
            frame.calls[0].state.page = pages.back().get();
            // Reading from level 0 uses the page as it is; reading from level 1 calls for the copy
            // that tips the budget.
            frame.calls[0].state.firstLevel = firstLevel;
            cache.Prepare(frame, {});
        }
        EXPECT_EQ(cache.IsLoaded(*pages[0]), firstLevel == 0) << int{firstLevel};
        EXPECT_TRUE(cache.IsLoaded(*pages[1]));
    }
}

TEST_F(DrawingTest, MaskShowsOnlyItsOpaquePart) {
    // With no mask in the scene, a picture visible inside masks shows nowhere.
    Put("white", kRed)->maskMode = MaskMode::visibleInside;
    EXPECT_TRUE(Shows({{{0, 0}, kBlack}}));
    const Ref<SceneObject> mask = Make(R"({"name": "Mask", "SpriteMask": {"sprite": "shapes/disc"}})");
    // The point (0.35, 0.35) is 0.495 from the centre, inside the mask's square but outside its
    // disc: clear pixels of a mask let nothing through.
    EXPECT_TRUE(Shows({{{0, 0}, kRed}, {{0.35f, 0.35f}, kBlack}}));
    mask->SetXY({0.5f, 0.5f});
    // After the move the last point is well inside the mask, but the red picture itself ends at
    // 0.5.
    EXPECT_TRUE(Shows({{{0, 0}, kBlack}, {{0.35f, 0.35f}, kRed}, {{0.6f, 0.6f}, kBlack}}));
}

TEST_F(DrawingTest, APlainPictureDrawsAsOneMadeOfAllItsPixels) {
    const Ref<SpriteRenderer> masked = Put("white", kRed);
    masked->maskMode = MaskMode::visibleInside;
    const Ref<SceneObject> mask = Make(R"({"name": "Mask", "SpriteMask": {"sprite": "shapes/disc"}})");
    mask->SetXY({0.13f, -0.21f});
    mask->SetLocalScaleXY({0.7f, 1.3f});
    const Ref<SpriteRenderer> tinted = Put("white", kWhite, {-0.3f, 0.4f, 0});
    tinted->Object().SetLocalAngle(20);
    const Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    // Odd sides, at a scale that puts no edge on a whole pixel.
    const SpriteCut cut{.rect = {}, .pixelsPerUnit = 173};
    std::vector<Image> pictures;
    // The first round builds both sprites from pixels, the second from a plain colour of the same
    // size. Mask and tinted picture are swapped together, so both uses are compared.
    for (const bool isPlain : {false, true}) {
        const auto make = [&](Color each) {
            return Sprite::Create(
                isPlain ? Texture::Plain({101, 67}, each) : Texture::FromImage(Image::Filled(101, 67, each)),
                cut);
        };
        mask->Get<SpriteMask>()->sprite = make(kWhite);
        tinted->sprite = make(colour);
        pictures.push_back(Display::Capture());
    }
    // Makes sure that the mask really cuts, since two equally empty captures would also match. Its
    // upper edge is at -0.21 + 67 / 173 * 1.3 / 2, about 0.04, so y 0.3 is outside.
    EXPECT_TRUE(Shows({{{0.13f, -0.21f}, kRed}, {{0.13f, 0.3f}, kBlack}}));
    ASSERT_EQ(pictures[0].pixels.size(), pictures[1].pixels.size());
    int largest = 0;
    for (std::size_t i = 0; i < pictures[0].pixels.size(); ++i) {
        largest = std::max(largest, std::abs(pictures[0].pixels[i] - pictures[1].pixels[i]));
    }
    EXPECT_LE(largest, 1);
}

TEST_F(DrawingTest, NineSliceKeepsItsBorderUntilItMustShrink) {
    const Ref<SpriteRenderer> frame = Put("frame");
    frame->drawMode = DrawMode::sliced;
    frame->SetSize({1.8f, 1});
    // The frame ends at x 0.9 and its border turns blue between 0.72 and 0.64, so the border was
    // not stretched with the width.
    EXPECT_TRUE(Shows({{{0.72f, 0}, kRed}, {{0.64f, 0}, kBlue}, {{0, -0.32f}, kRed}, {{0.92f, 0}, kBlack}}));
    // Now the width is less than the two side borders together. They share it, and nothing sticks
    // out beyond 0.1.
    frame->SetSize({0.2f, 1});
    EXPECT_TRUE(
        Shows({{{0.05f, 0}, kRed}, {{-0.05f, 0}, kRed}, {{0.12f, 0}, kBlack}, {{-0.12f, 0}, kBlack}}));
}

TEST_F(DrawingTest, TilesRepeatAndShift) {
    for (const char* shape : {"stripes", "stripes_alone"}) {
        const Ref<SpriteRenderer> pattern = Put(shape, kWhite, {-0.5f, -0.5f, 0});
        pattern->drawMode = DrawMode::tiled;
        pattern->SetSize({1, 1});
        EXPECT_TRUE(Shows({{{0, 0}, kRed}, {{0.2f, -0.4f}, kBlue}, {{0.4f, 0}, kRed}, {{0.6f, 0}, kBlack}}))
            << shape;
        // The shift counts in repeats: two whole ones change nothing, and the remaining half swaps
        // red and blue. The picture's own edges stay where they were.
        pattern->material._OffSet = {2.5f, 0};
        EXPECT_TRUE(Shows({{{0, 0}, kBlue}, {{0.2f, 0}, kRed}, {{-0.6f, 0}, kBlack}})) << shape;
        // Otherwise this pattern would still be in the scene when the next shape is probed.
        pattern->SetEnabled(false);
    }
}

TEST_F(DrawingTest, RoundsTheChosenCornersAndOutlinesThem) {
    const Ref<SpriteRenderer> panel = Put("white", kRed);
    panel->material = {
        ._CornerRadius = 30, ._OutlineThickness = 6, ._OutlineColor = kBlue, ._RoundBottomLeft = 0};
    // The radius of 30 acts as 0.3 units and the outline as 0.06. The point (0.39, 0.39) is 0.27
    // from the corner's centre at (0.2, 0.2), so it lies in the outline between 0.24 and 0.3. The
    // bottom left corner is not rounded and keeps its outline right into the tip.
    EXPECT_TRUE(Shows({{{0.47f, 0.47f}, kBlack},
                       {{-0.47f, 0.47f}, kBlack},
                       {{0.47f, -0.47f}, kBlack},
                       {{-0.47f, -0.47f}, kBlue},
                       {{0.39f, 0.39f}, kBlue},
                       {{0.47f, 0}, kBlue},
                       {{0.41f, 0}, kRed},
                       {{0, 0}, kRed}}));
}

TEST_F(DrawingTest, GreysAndSweeps) {
    Put("stripes", kWhite, {-1, -1, 0})->material._ColorMode = 0;
    Put("white")->material._Arc2 = 90;
    // Red turns into a grey of 0.3, its share of brightness, not a third. The arc of 90 takes away
    // the upper right quarter.
    EXPECT_TRUE(Shows({{{-0.9f, -0.9f}, {0.3f, 0.3f, 0.3f}},
                       {{0.2f, 0.2f}, kBlack},
                       {{0.2f, -0.2f}, kWhite},
                       {{-0.2f, 0.2f}, kWhite}}));
}

TEST_F(DrawingTest, LineKeepsItsBandsRoundACorner) {
    const Ref<LineRenderer> line = SceneObject::Create("Line")->Add<LineRenderer>();
    // The doubled point makes a piece of no length and so of no direction, which must not spoil
    // the corner.
    line->points = {{-1, 0}, {0, 0}, {0, 0}, {0, -1}};
    line->width = 0.4f;
    line->bands = {kRed, kBlue};
    // The first band stays on the left of the direction of travel: above on the way right, to the
    // right on the way down. The point (0.15, 0.15) is 0.21 from the corner, more than half the
    // width, so the outer corner is pointed, not round.
    EXPECT_TRUE(Shows({{{-0.7f, 0.1f}, kRed},
                       {{-0.7f, -0.1f}, kBlue},
                       {{0.1f, -0.7f}, kRed},
                       {{0.15f, 0.15f}, kRed},
                       {{-0.7f, 0.23f}, kBlack}}));
}

TEST_F(DrawingTest, ShowsReplacedPixelsAndFollowsATurnedScreen) {
    const TexturePtr texture = Texture::FromImage(Image::Filled(50, 50, kRed));
    Put("white")->sprite = Sprite::Create(texture);
    EXPECT_TRUE(Shows({{{0, 0}, kRed}}));
    // The sprite is left alone: it must show the new pixels through the texture it already holds.
    texture->Replace(Image::Filled(50, 50, kGreen));
    EXPECT_TRUE(Shows({{{0, 0}, kGreen}}));
    Screen::Resize(100, 300);
    EXPECT_EQ(Display::Capture().height, 300);
    // Fifty pixels make half a unit, so the picture still ends at x 0.25 and is not stretched by
    // the new shape.
    EXPECT_TRUE(Shows({{{0.2f, 0.2f}, kGreen}, {{0.3f, 0.2f}, kBlack}}));
}

TEST(ImageTest, DecodesWhatItEncodesAndRefusesTheRest) {
    const Image image = Image::Filled(5, 3, {0.2f, 0.4f, 0.6f, 0.8f});
    const std::string png = image.EncodePng();
    // PNG gives back the exact bytes, whereas JPG loses some detail and is held to a tolerance.
    EXPECT_EQ(Image::Decode(png).value().pixels, image.pixels);
    EXPECT_NEAR(Image::Decode(image.EncodeJpg()).value().At(4, 2).b, 0.6f, 0.02f);
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), png.substr(0, png.size() / 2)}) {
        EXPECT_FALSE(Image::Decode(bytes));
    }
}

TEST(ImageTest, TellsTheSizeFromTheHeaderAndRefusesTooLargePicturesBeforeDecodingThem) {
    const Image image = Image::Filled(5, 3, kWhite);
    const std::string png = image.EncodePng();
    const std::string jpg = image.EncodeJpg();
    for (const std::string& bytes : {png, jpg}) {
        EXPECT_EQ(Image::SizeOf(bytes), glm::ivec2(5, 3));
        // The second argument is the longest side allowed, and the limit itself still passes.
        EXPECT_TRUE(Image::Decode(bytes, 5));
        EXPECT_FALSE(Image::Decode(bytes, 4));
    }
    std::string claimsMore = png;
    // In a PNG the width is the four bytes from offset 16, highest first. Set to 0xffffffff, it is
    // reported as INT32_MAX rather than wrapping round to -1.
    claimsMore.replace(16, 4, "\xff\xff\xff\xff");
    EXPECT_EQ(Image::SizeOf(claimsMore)->x, INT32_MAX);
    EXPECT_FALSE(Image::Decode(claimsMore));
    // The cut at 20 bytes falls right after the width, so the height is missing and there is no
    // size to tell.
    for (const std::string& bytes : {std::string(), std::string("\xff\xd8\xff"), png.substr(0, 20)}) {
        EXPECT_FALSE(Image::SizeOf(bytes));
    }
}

TEST(ImageTest, AServerPictureOfOver1024PixelsKeepsItsSizeOnASmallerPageAndOneOfOver4096IsRefused) {
    const std::string picture = Image::Filled(3000, 10, {0.2f, 0.4f, 0.6f, 1}).EncodePng();
    const TexturePtr texture = Texture::FromOutside(picture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3000);
    // Divided by four, 3000 becomes 750, which fits in 1024, and 10 becomes 2. The texture still
    // reports 3000, and ToImage can be read up to the old last pixel.
    EXPECT_EQ(texture->GetSource().page->Size(), glm::ivec2(750, 2));
    EXPECT_NEAR(texture->ToImage().At(2999, 9).g, 0.4f, 0.01f);
    EXPECT_FALSE(Texture::FromOutside(Image::Filled(4097, 1, kWhite).EncodePng()));
    // The limit of 4096 belongs to FromOutside; FromBytes takes the same picture.
    EXPECT_TRUE(Texture::FromBytes(Image::Filled(4097, 1, kWhite).EncodePng()));
}

}  // namespace
}  // namespace kibu
