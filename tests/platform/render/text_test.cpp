/*
 * Checks text from code points to pixels. Tests that draw capture the screen and compare the
 * rectangle of lit pixels with the sizes the mesh reports, which holds measuring and drawing to
 * each other. The others look at layouts, styles and code points directly.
 */
#include "platform/render/pixel_test.h"
#include "platform/storage/assets.h"
#include "platform/text/font_library.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_mesh.h"
#include "platform/text/unicode.h"

namespace kibu {
namespace {

class TextTest : public PixelTest {
protected:
    TextTest() { mesh->fontSize = 300; }

    /// The world rectangle round the pixels whose red is above a half.
    Rect Ink() const {
        // A pixel is placed by its upper left corner, so the rectangle comes out one pixel, 0.01,
        // short each way. With no lit pixel, min and max stay infinite.
        const Image image = Display::Capture();
        Vec2 min(INFINITY), max(-INFINITY);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.At(x, y).r > 0.5f) {
                    const Vec3 point = camera->ScreenToWorld(Vec2(x, image.height - y));
                    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
                }
            }
        }
        return Rect::Between(min, max);
    }

    Ref<TextMesh> mesh = SceneObject::Create("Text")->Add<TextMesh>();
};

TEST_F(TextTest, InkFillsTheMeasuredBoxAtEveryAnchorAndScale) {
    mesh->text = "HIGH";
    EXPECT_NEAR(Length(Ink().Center()), 0, 0.02f);
    for (const float scale : {0.5f, 1.0f, 1.13f}) {
        mesh->Object().SetLocalScaleXY(scale);
        mesh->anchor = TextAnchor::UpperLeft;
        EXPECT_NEAR(Distance(Ink().Center(), mesh->Bounds().Center()), 0, 0.02f);
        EXPECT_NEAR(Ink().width, mesh->Bounds().width, 0.08f);
        EXPECT_GE(Ink().x, 0);
        mesh->anchor = TextAnchor::LowerRight;
        EXPECT_TRUE(Ink().Max().x <= 0 && Ink().y >= 0);
    }
}

TEST_F(TextTest, OutlineSurroundsTheLetters) {
    mesh->text = "80";
    const Rect plain = Ink();
    mesh->outlineWidth = 40;
    // An outline of 40 adds 0.04, or 4 pixels, on each side.
    EXPECT_NEAR(Ink().width, plain.width + 0.08f, 0.015f);
    EXPECT_NEAR(Distance(Ink().Center(), plain.Center()), 0, 0.011f);
}

TEST_F(TextTest, EveryScriptHasAFaceAndDraws) {
    FontLibrary fonts(Assets::PathOf("fonts"));
    for (const char* word : {"Việt", "Игры", "Παιχνίδι", "เกมส์", "游戏", "ゲーム", "게임", "ألعاب"}) {
        for (const char32_t code : Unicode::Decode(word)) {
            EXPECT_TRUE(fonts.FaceFor(code, false).Has(code) && fonts.FaceFor(code, true).Has(code)) << word;
        }
        mesh->text = word;
        EXPECT_NEAR(Ink().width, mesh->Width(), 0.12f) << word;
    }
}

TEST_F(TextTest, ArabicIsJoinedAndOrderedFromTheRight) {
    FontLibrary fonts(Assets::PathOf("fonts"));
    const auto layOut = [&](const char* text) { return LayOut(PlainText(text, {}), {}, fonts); };
    // Unjoined, three letters would be three times as wide as one.
    EXPECT_LT(layOut("ببب").size.x, 2 * layOut("ب").size.x);
    std::vector<std::string> fromTheLeft;
    for (const TextRun& run : layOut("من 12 إلى Kibu").runs) {
        fromTheLeft.push_back(Unicode::Encode(run.shaping.text));
    }
    // The line starts in Arabic, so its runs stand in reverse, while each keeps its own text in
    // reading order.
    EXPECT_EQ(fromTheLeft, (std::vector<std::string>{"Kibu", "إلى ", " ", "12", "من "}));
}

TEST_F(TextTest, WrapsWithinItsWidth) {
    mesh->text = "x";
    const float line = mesh->PreferredHeight();
    mesh->wrapWidth = 1;
    for (const char* text : {"one two three", "unbreakable", "游戏游戏游戏", "a\n\nb"}) {
        mesh->text = text;
        // The width is the wrapping's, not the letters'. Breaks fall at spaces, inside a long
        // word, between Chinese characters and at newlines, where an empty line counts.
        EXPECT_FLOAT_EQ(mesh->Width(), 1) << text;
        EXPECT_GT(mesh->PreferredHeight(), 1.9f * line) << text;
        EXPECT_LT(mesh->PreferredHeight(), 3.1f * line) << text;
    }
}

TEST_F(TextTest, TagsCountOnlyInRichText) {
    const char* text = "<b>a<size=50%><color=#FF0000>b</b>c</size></color><x></i><";
    EXPECT_EQ(PlainText(text, {}).size(), std::string_view(text).size());
    // Tags may close out of order: b is bold, red and 50% of 40, so 20; c loses only the bold.
    // Unknown or unmatched tags stay as text.
    const StyledText rich = RichText(text, {.size = 40});
    ASSERT_EQ(rich.size(), std::string_view("abc<x></i><").size());
    EXPECT_EQ(rich[1].style, (TextStyle{.size = 20, .bold = true, .color = kRed}));
    EXPECT_EQ(rich[2].style, (TextStyle{.size = 20, .color = kRed}));
    EXPECT_EQ(rich[3].style, (TextStyle{.size = 40}));
}

TEST(UnicodeTest, WorksOnCodePoints) {
    // The division sign lies 32 above the multiplication sign, as small Latin letters do above
    // their capitals, yet must stay.
    EXPECT_EQ(Unicode::ToUpper("añž ёж λόγος việt ÷ 游😀"), "AÑŽ ЁЖ ΛΌΓΟΣ VIỆT ÷ 游😀");
    EXPECT_EQ(Unicode::Mask("aж游😀"), "****");
    // An overlong form, a surrogate and a cut-off sequence give one replacement character each,
    // not one per byte.
    EXPECT_EQ(Unicode::Decode("\xC0\x80z\xED\xA0\x80\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace kibu
