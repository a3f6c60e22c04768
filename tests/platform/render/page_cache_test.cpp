/*
 * Checks how large pictures from outside reach the card: a bounded share per frame, with the rest
 * waiting and drawn once they arrive. The fixture puts eight of them on a grid with a probe at
 * each centre. Tests alternate Step, which makes pictures ready, with Show, which uploads and
 * draws, and then count the probes that have their colour. A capture is the exception, as it must
 * hold everything at once.
 */
#include "platform/render/page_cache.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/render/page.h"
#include "platform/render/pixel_test.h"

namespace kibu {
namespace {

/// Pictures from outside of the largest page that is kept, each a colour of its own, in a grid of four by
/// two.
class OutsidePages : public PixelTest {
protected:
    static constexpr int kSide = Texture::kLargestOutsidePage;
    static constexpr int kPictures = 8;

    OutsidePages() {
        for (int i = 0; i < kPictures; ++i) {
            // From one picture to the next red rises and green falls by 0.1, a distance of about
            // 0.14. That is well beyond the 0.03 allowed in CountShown, so a picture in the wrong
            // place is not counted.
            const Color color(0.1f * static_cast<float>(i + 1), 1 - 0.1f * static_cast<float>(i), 0.5f);
            const Vec2 at(-0.75f + 0.5f * static_cast<float>(i % 4), i < 4 ? 0.5f : -0.5f);
            // A fifth of a unit across.
            const SpriteCut cut{.pixelsPerUnit = kSide / 0.2f};
            const Ref<SpriteRenderer> picture = Put("white", kWhite, Vec3(at, 0));
            picture->sprite =
                Sprite::Create(Texture::FromOutside(Image::Filled(kSide, kSide, color).EncodePng()), cut);
            pictures.push_back(picture);
            probes.push_back({at, color});
        }
        // The pictures are equally large, so one page's bytes serve for the whole set.
        pageBytes = pictures.front()->sprite->GetTexture()->GetSource().page->Bytes();
    }

    /// What the screen holds at each probe after the last `Show`: the colour, or black.
    int CountShown(std::span<const Probe> of) const {
        const Image image = Display::ReadBack();
        return static_cast<int>(std::ranges::count_if(of, [&](const Probe& probe) {
            const glm::ivec2 pixel(camera->WorldToScreen(probe.at));
            // Screen points count from the bottom and image rows from the top, hence the flip.
            const Color found = image.At(pixel.x, image.height - 1 - pixel.y);
            return Distance(Vec3(found.r, found.g, found.b),
                            Vec3(probe.color.r, probe.color.g, probe.color.b)) < 0.03f;
        }));
    }

    /// Shows frames until none waits, checking each frame's share; gives the frames that took.
    int ShowUntilNoneWaits() {
        for (int frame = 1; frame <= kMostFrames; ++frame) {
            Step();
            const FrameStats stats = Display::Show();
            // A single page may be larger than the share and must still go, or it would wait for
            // ever; the larger of the two is therefore the limit.
            EXPECT_LE(static_cast<std::size_t>(stats.pagesUploaded) * pageBytes,
                      std::max(PageCache::kOutsideBytesAtOnce, pageBytes))
                << "frame " << frame;
            if (stats.callsWaiting == 0) {
                return frame;
            }
        }
        ADD_FAILURE() << "pictures from outside still wait";
        return kMostFrames;
    }

    static constexpr int kMostFrames = 30;
    std::vector<Ref<SpriteRenderer>> pictures;
    std::vector<Probe> probes;
    std::size_t pageBytes = 0;
};

TEST_F(OutsidePages, GoToTheCardABoundedShareAFrameAndAreDrawnAsTheyCome) {
    const Ref<SpriteRenderer> own = Put("white", kRed, {0, 0, 0});
    own->Object().SetLocalScaleXY(0.2f);
    // Shown without a Step before it, so no picture from outside is ready yet: eight calls wait
    // while the app's own page goes up at once.
    const FrameStats first = Display::Show();
    EXPECT_EQ(first.pagesUploaded, 1) << "the app's own page, and no picture from outside";
    EXPECT_EQ(first.callsWaiting, kPictures);
    EXPECT_EQ(CountShown(probes), 0);
    EXPECT_EQ(CountShown(std::vector<Probe>{{{0, 0}, kRed}}), 1);

    EXPECT_GT(ShowUntilNoneWaits(), 2);
    EXPECT_EQ(CountShown(probes), kPictures);
    // Calls left out while waiting must not have upset the order or left gaps: the shown picture
    // equals a full capture byte for byte.
    EXPECT_TRUE(Display::ReadBack().pixels == Display::Capture().pixels)
        << "what came later was drawn where it shows";
}

TEST_F(OutsidePages, ThatAreNoLongerDrawnGiveWayToThoseThatAre) {
    Display::Show();
    Step();  // the first are made ready
    // The first half is switched off after a frame has asked for it. The other half must still
    // arrive, whatever was made ready for pictures no longer drawn.
    for (int i = 0; i < kPictures / 2; ++i) {
        pictures[i]->Object().SetActive(false);
    }
    ShowUntilNoneWaits();
    EXPECT_EQ(CountShown(std::span(probes).last(kPictures / 2)), kPictures / 2);
}

// No Step or Show comes first, so the capture itself has to bring in all eight pages, without the
// share per frame.
TEST_F(OutsidePages, AreAllInACapture) { EXPECT_TRUE(Shows(probes)); }

}  // namespace
}  // namespace kibu
