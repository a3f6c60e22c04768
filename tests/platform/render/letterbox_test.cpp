#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

namespace kibu {
namespace {

struct Fitting {
    glm::ivec2 window;
    glm::ivec2 screen;
    /// x, y from the bottom left, width, height.
    glm::ivec4 view;
};

// A landscape app: wide windows are the screen, narrower ones show it at 4:3 between bars.
const Fitting kLandscapeFittings[] = {
    {{1280, 720}, {1280, 720}, {0, 0, 1280, 720}},    {{1680, 720}, {1680, 720}, {0, 0, 1680, 720}},
    {{2560, 1080}, {2560, 1080}, {0, 0, 2560, 1080}}, {{1024, 768}, {1024, 768}, {0, 0, 1024, 768}},
    {{720, 1280}, {720, 540}, {0, 370, 720, 540}},    {{1000, 1000}, {1000, 750}, {0, 125, 1000, 750}},
    {{1280, 1024}, {1280, 960}, {0, 32, 1280, 960}},
};

TEST(LetterboxTest, ALandscapeScreenFillsWideWindowsAndSitsAt4To3BetweenBarsInNarrowerOnes) {
    for (const Fitting& fitting : kLandscapeFittings) {
        SCOPED_TRACE(testing::Message() << fitting.window.x << "x" << fitting.window.y);
        const glm::ivec2 screen = Letterbox::ScreenFor(fitting.window, true);
        EXPECT_EQ(screen, fitting.screen);
        EXPECT_GT(screen.x * 10, screen.y * 13);
        EXPECT_EQ(Letterbox(fitting.window, screen).View(), fitting.view);
    }
}

TEST(LetterboxTest, AScreenOfAnyShapeIsItsWindowUnlessKeptLandscape) {
    for (const glm::ivec2& window : {glm::ivec2(720, 1280), glm::ivec2(200, 200), glm::ivec2(1280, 720)}) {
        EXPECT_EQ(Letterbox::ScreenFor(window, false), window);
    }
    // A window shrunk to nothing still has a screen to lay out and to divide by.
    EXPECT_EQ(Letterbox::ScreenFor({0, 0}, true), glm::ivec2(1, 1));
    EXPECT_EQ(Letterbox({0, 0}, {0, 0}).View(), glm::ivec4(0, 0, 1, 1));
}

TEST(LetterboxTest, TouchesMapBetweenWindowAndScreenAndTheBarsShowNothing) {
    // A portrait window: bars above and below a 720 x 540 screen.
    const Letterbox portrait({720, 1280}, {720, 540});
    EXPECT_EQ(portrait.ToScreen({0, 370}), Vec2(0, 540));  // the screen's top left
    EXPECT_EQ(portrait.ToScreen({720, 910}), Vec2(720, 0));
    EXPECT_EQ(portrait.ToScreen({360, 640}), Vec2(360, 270));
    EXPECT_TRUE(portrait.Shows({360, 640}));
    EXPECT_FALSE(portrait.Shows({360, 300}));
    EXPECT_FALSE(portrait.Shows({360, 1000}));

    // A wide window showing a 4:3 screen, in touch units that are half its pixels: bars at the sides.
    const Letterbox wide({800, 300}, {1024, 768});
    EXPECT_EQ(wide.View(), glm::ivec4(200, 0, 400, 300));
    EXPECT_EQ(wide.ToScreen({200, 300}), Vec2(0, 0));
    EXPECT_EQ(wide.ToScreen({600, 0}), Vec2(1024, 768));
    EXPECT_FALSE(wide.Shows({100, 150}));
    EXPECT_FALSE(wide.Shows({700, 150}));

    for (const Letterbox& letterbox : {portrait, wide, Letterbox({1280, 720}, {1280, 720})}) {
        for (const Vec2& point : {Vec2(0, 0), Vec2(123.5f, 321), Vec2(720, 300)}) {
            const Vec2 back = letterbox.ToWindow(letterbox.ToScreen(point));
            EXPECT_NEAR(back.x, point.x, 1e-3f);
            EXPECT_NEAR(back.y, point.y, 1e-3f);
        }
    }
    EXPECT_EQ(Letterbox({1280, 720}, {1280, 720}).ToScreen({10, 20}), Vec2(10, 700));
}

}  // namespace
}  // namespace kibu
