// The scroll areas under a finger: a vertical list of four rows, each a horizontal list of five tiles.
#include "platform/input/input.h"
#include "sdk/api/fader.h"
#include "sdk/api/views.h"
#include "sdk/kit_test.h"
#include "sdk/ui/scroll_main.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kNear = 1e-3f;
constexpr Vec2 kTile{0.5f, 0.5f};
constexpr Vec2 kRow{2, 0.5f};
constexpr Vec2 kPage{2, 1.6f};
// Half the page height of 1.6. The content hangs from its top edge, so at the start its origin
// lies 0.8 above the middle of the area.
constexpr float kPageStart = 0.8f;
// In total the content is 2.6 high, 1.0 more than the page, so it can travel from 0.8 up to 1.8.
constexpr float kPageEnd = 1.8f;  // margins of 0.1 and 0.2, four rows and three gaps of 0.1
constexpr float kRowStart = -1;
// Five tiles of 0.5 make 2.5, which is 0.5 wider than the row, so the content can travel left from
// -1 to -1.5.
constexpr float kRowEnd = -1.5f;

// Serves as a tile in a row and also as a whole row in the page, since a list asks both for the
// same things: an object, a size and a collider to switch.
struct Item final : Component, IScrollRowOrItem, IScrollItemCliker {
    explicit Item(Vec2 itemSize) : size(itemSize) {}
    Ref<SceneObject> _trans() const override { return &Object(); }
    float _height() const override { return size.y; }
    float _width() const override { return size.x; }
    void CreateSprite() override {}
    void SetLanguage() override {}
    // Switches the real collider. Tiles are created with theirs disabled, so a tile can be hit
    // only after something has enabled it through here.
    void SetStatusCollider(bool status) override { Object().Get<Collider>()->SetEnabled(status); }
    void Click() override { ++clicks; }

    Vec2 size;
    int clicks = 0;
};

class Scrolls : public KitTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        IFader::_this->Set_0();
    }

    // The parent is passed for rows only; it ties a row to the page, so that a drag begun on the
    // row can go to either of them.
    Ref<ScrollMain> MakeList(bool isVertical, bool isClamped, Ref<ScrollMain> parent = nullptr) {
        const Ref<SceneObject> object = Make(
            std::string(R"({"name": "List", "BoxCollider": {}, "children": [{"name": "Content", "z": -1}],
                "ScrollMain": {"mh_transScrolling": "Content", "m_isNotOutOfRect": )") +
            (isClamped ? "true}}" : "false}}"));
        object->SetParentKeepingLocal(&Layer());
        const Ref<ScrollMain> list = object->Get<ScrollMain>();
        // Buttons clicked inside the list end up in `clicked`, while tiles count their own clicks.
        list->Init<IScrollMain>([this](AButton& button) { clicked.push_back(button._eButton()); }, true,
                                parent)
            ->_isVertical(isVertical);
        return list;
    }

    // Needs `page` to exist, because the row takes it as its parent. The row is filled and laid
    // out before the page receives it as an item of size kRow.
    void MakeRow(bool isClamped) {
        const Ref<ScrollMain> row = rows.emplace_back(MakeList(false, isClamped, page));
        for (int i = 0; i < 5; ++i) {
            const Ref<SceneObject> tile =
                Make(R"({"name": "Tile", "BoxCollider": {"size": 0.5, "enabled": false}})");
            // Tiles of all rows share one flat vector, five to a row, so tiles[6] is the second
            // tile of rows[1].
            row->AddItem(tiles.emplace_back(tile->Add<Item>(kTile)));
        }
        row->ApplyPosition();
        row->SetParams({0, 0}, kRow);
        page->AddItem(row->Object().Add<Item>(kRow));
    }

    // The margins and the padding are set before ApplyPosition, and the limits kPageStart and
    // kPageEnd hold only with these values.
    void Build(bool isClamped) {
        page = MakeList(true, isClamped);
        for (int i = 0; i < 4; ++i) {
            MakeRow(isClamped);
        }
        page->_marginAtStart(0.1f);
        page->_marginAtEnd(0.2f);
        page->_paddingBetweenItems(0.1f);
        page->ApplyPosition();
        page->SetParams({0, 0}, kPage);
    }

    static SceneObject& Layer() { return IKibuViews::_this.As<Component>()->Object(); }
    // Input takes screen pixels while the tests think in the layer's units, so each point goes
    // through the camera first.
    static Vec2 Pixel(Vec2 point) {
        return IKibuViews::_this->_camera()->WorldToScreen(Layer().LocalToWorld({point, 0}));
    }
    static Vec3 ContentOf(const Ref<ScrollMain>& list) { return list->_transScrolling()->LocalPosition(); }

    // The page's own update is called by hand after each step of the kit. The rows get no such
    // call from here.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            page->UpdaterLocal();
        }
    }
    /// The finger stays down.
    void Pull(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        // The way is split into ten equal moves with a frame after each, so a pull of 0.3 advances
        // 0.03 per frame and looks like a steady finger.
        Input::Press(0, Pixel(from));
        Frames(1);
        for (int i = 1; i <= kSteps; ++i) {
            Input::Move(0, Pixel(Lerp(from, to, static_cast<float>(i) / kSteps)));
            Frames(1);
        }
    }
    void Flick(Vec2 from, Vec2 to) {
        // Lets go straight after the last move, so the speed of that move is still there for the
        // glide.
        Pull(from, to);
        Input::Release(0, Pixel(to));
        Frames(1);
    }
    /// Rests before it lets go, so that nothing glides.
    void Drag(Vec2 from, Vec2 to) {
        Pull(from, to);
        Frames(1);
        Input::Release(0, Pixel(to));
        Frames(1);
    }

    Ref<ScrollMain> page;
    std::vector<Ref<ScrollMain>> rows;
    std::vector<Ref<Item>> tiles;
    std::vector<EButton> clicked;
};

TEST_F(Scrolls, ADragGoesToTheListOfItsAxisAndStopsAtClampedLimits) {
    Build(true);
    // Margin 0.1, first row 0.5, gap 0.1 and half of the second row 0.25 add up to 0.95 below the
    // top of the content.
    EXPECT_NEAR(rows[1]->Object().LocalPosition().y, -0.95f, kNear);

    // Row 0 has its middle at 0.8 - 0.35 = 0.45, so the finger lands on it. A sideways pull moves
    // the row and leaves the page where it was.
    Drag({0, 0.45f}, {-0.3f, 0.45f});
    EXPECT_NEAR(ContentOf(rows[0]).x, kRowStart - 0.3f, kNear);
    EXPECT_NEAR(ContentOf(page).y, kPageStart, kNear);
    // From -1.3 a pull of -1.6 would reach -2.9; the clamped row stops at -1.5.
    Drag({0.8f, 0.45f}, {-0.8f, 0.45f});
    EXPECT_NEAR(ContentOf(rows[0]).x, kRowEnd, kNear);

    // The finger starts on row 1, yet the page takes the whole drag and the row does not move at
    // all.
    Drag({0, -0.2f}, {0.3f, 0.1f});  // both axes at once
    EXPECT_NEAR(ContentOf(page).y, kPageStart + 0.3f, kNear);
    EXPECT_NEAR(ContentOf(rows[1]).x, kRowStart, kNear);
    Drag({0, -0.7f}, {0, 0.7f});
    EXPECT_NEAR(ContentOf(page).y, kPageEnd, kNear);
    Drag({0, 0.7f}, {0, -0.7f});
    EXPECT_NEAR(ContentOf(page).y, kPageStart, kNear);
}

TEST_F(Scrolls, LooseContentSpringsBackAndIgnoresPressesMeanwhile) {
    Build(false);
    // Pulled to the right from the start, loose content follows the finger out of its limits, to
    // -0.6.
    Drag({0, 0.45f}, {0.4f, 0.45f});
    EXPECT_NEAR(ContentOf(rows[0]).x, kRowStart + 0.4f, kNear);
    // Begins while row 0 is still springing back. Had this press counted, the page would stay at
    // 1.1, which is within its limits; it must be found at 0.8 instead.
    Drag({0, 0}, {0, 0.3f});
    Frames(10);
    EXPECT_EQ(ContentOf(rows[0]).x, kRowStart);
    EXPECT_EQ(ContentOf(page).y, kPageStart);

    // The pull of 1.4 ends at 2.2, which is 0.4 past the end, and 20 frames bring the content back
    // to 1.8.
    Drag({0, -0.7f}, {0, 0.7f});
    EXPECT_NEAR(ContentOf(page).y, kPageStart + 1.4f, kNear);
    Frames(20);
    EXPECT_NEAR(ContentOf(page).y, kPageEnd, kNear);
}

TEST_F(Scrolls, AFlickGlidesOnUntilItFadesMeetsALimitOrTheListIsLaidOut) {
    Build(false);
    Flick({0, 0}, {0, 0.1f});
    Frames(55);
    const float rest = ContentOf(page).y;
    // The finger itself moved the content only to 0.9, so anything past 0.95 was covered by the
    // glide.
    EXPECT_GT(rest, kPageStart + 0.15f);
    Frames(5);
    EXPECT_EQ(ContentOf(page).y, rest);

    float furthest = 0;
    // Keeps the highest position of the whole glide. If the content overshot the end and came
    // back, the final position alone would not show it.
    page->_eventMoving([&] { furthest = std::max(furthest, ContentOf(page).y); });
    Flick({0, -0.3f}, {0, 0.4f});
    Frames(55);
    EXPECT_NEAR(furthest, kPageEnd, kNear);
    EXPECT_EQ(ContentOf(page).y, furthest);

    page->SetParams({0, 0}, kPage);
    Flick({0, 0}, {0, 0.2f});
    // Laying out in the middle of the glide puts the content back to the start, and the five
    // frames after it show that no speed is left.
    page->SetParams({0, 0}, kPage);
    Frames(5);
    EXPECT_EQ(ContentOf(page).y, kPageStart);
}

TEST_F(Scrolls, OnlyAPressThatNeverBecameADragClicks) {
    Build(true);
    // Moves 0.01 each way on tiles[6], which counts as a click. The next drag of 0.05 scrolls the
    // row to -1.05 and adds no click.
    Drag({-0.25f, -0.15f}, {-0.26f, -0.16f});
    Drag({-0.25f, -0.15f}, {-0.3f, -0.15f});
    EXPECT_EQ(tiles[6]->clicks, 1);
    EXPECT_NEAR(ContentOf(rows[1]).x, kRowStart - 0.05f, kNear);

    Make(R"({"name": "Item", "z": -5, "AButton": {"me_button": "_ITEM"}, "BoxCollider": {"size": 0.4}})")
        ->SetParentKeepingLocal(&page->Object());
    // The button reaches 0.2 from its middle, so the finger is still on it after 0.15. The click
    // is lost through the distance, not by leaving the button.
    Drag({0, 0}, {0, 0.15f});
    Frames(20);
    EXPECT_THAT(clicked, IsEmpty());
    Drag({0, 0}, {0, 0.05f});
    Frames(20);
    EXPECT_THAT(clicked, ElementsAre(EButton::_ITEM));
    EXPECT_EQ(ContentOf(page).y, kPageStart);
}

TEST_F(Scrolls, AListHiddenInMidDragDoesNotJumpAtTheNextPress) {
    Build(true);
    Pull({0, -0.5f}, {0, -0.3f});
    page->Object().SetActive(false);
    // The finger lifts while the list is inactive, so the list has to drop the drag by itself.
    Input::Release(0, Pixel({0, -0.3f}));
    Run(0.1f);
    page->Object().SetActive(true);
    // A press that rests 0.8 above the old finger position. Measured from that old position it
    // would push the content from 1.0 to its end.
    Drag({0, 0.5f}, {0, 0.5f});
    EXPECT_NEAR(ContentOf(page).y, kPageStart + 0.2f, kNear);
}

TEST_F(Scrolls, TheMaskCoversTheAreaAndAFlatAreaHasNone) {
    page = MakeList(true, true);
    const Ref<SpriteMask> mask = page->Object().Get<SpriteMask>();
    for (const Vec2& flat : {Vec2{0, 1}, Vec2{1, 0}}) {
        // Each round starts from a real area, so the flat size has an existing sprite to take
        // away.
        page->SetParams({0, 0}, kPage);
        EXPECT_LT(Distance(mask->sprite->Size(), kPage), 0.01f);
        page->SetParams({0, 0}, flat);
        EXPECT_FALSE(mask->sprite);
    }
}

TEST_F(Scrolls, AnEmptyListHasNoItemSizeAndDoesNotGlide) {
    page = MakeList(true, false);
    page->ApplyPosition();
    page->SetParams({0, 0}, kPage);
    EXPECT_THAT(page->_items(), IsEmpty());
    EXPECT_EQ(page->_widthItem(), 0);
    EXPECT_EQ(page->_heightItem(), 0);
    EXPECT_EQ(ContentOf(page).y, kPageStart);
    Drag({0, 0}, {0, 0});

    // Flat, its start meets its end: the one case in which a release is within the limits.
    page->SetParams({0, 0}, {2, 0});
    // The collider is enlarged by hand, since a flat area would leave the finger nothing to touch.
    page->_colliderScroll()->size = kPage;
    Pull({0, 0}, {0, 0.2f});
    Input::Release(0, Pixel({0, 0}));
    Frames(1);
    int moves = 0;
    // Subscribed after the release frame, so only later movement is counted: one event, and no
    // glide after it.
    page->_eventMoving([&] { ++moves; });
    Frames(5);
    EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace kibu
