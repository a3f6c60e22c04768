/*
 * Checks two cooperating pieces on small scenes built from JSON text: a pool that hands out copies
 * of templates and takes them back, and a layer that keeps a moving row of tiles across the view.
 * The pool tests share one object whose two templates are its own inactive children. The row tests
 * call Load first, then start the controller, move the row by time or by a set distance, and
 * mostly check its links and spacing through ExpectChain.
 */
#include "framework/animation/paralax.h"

#include <gmock/gmock.h>

#include "framework/game_scene_test.h"

namespace kibu {
namespace {

constexpr float kNear = 1e-3f;
// Half the view's width in units. The view is 2 units high, so at 16:9 it reaches about 1.78 to
// either side of its centre.
constexpr float kHalfView = 16.0f / 9;

class PoolTest : public EngineTest {
protected:
    Ref<SceneObject> object =
        Make(R"({"name": "Subject", "ObjectPool": {"_prefabs": ["A", "B"]}, "children": [
        {"name": "A", "active": false, "ObjectPoolItem": {}},
        {"name": "B", "active": false, "ObjectPoolItem": {}},
        {"name": "Chooser", "ObjectPool_DefGet": {"_idRarnge": [1, 2], "_prefabSingle": "B", "_prefabsList": ["B"]}}]})");
    Ref<ObjectPool> pool = object->Get<ObjectPool>();
};

TEST_F(PoolTest, ReusesTheLongestIdleItemOfATemplateAndOnlyOnce) {
    const auto a1 = pool->Get<ObjectPoolItem>(0);
    const auto a2 = pool->Get<ObjectPoolItem>(0);
    const auto b = pool->Get<ObjectPoolItem>(1);
    // The order leaves a1 idle for longer than a2, which decides the next request for template 0.
    // Item b is handed back twice on purpose.
    for (const auto& item : {b, a1, a2, b}) {
        item->SetPool();
    }
    EXPECT_FALSE(a1->Object().IsActiveSelf());
    EXPECT_EQ(pool->Get<ObjectPoolItem>(0), a1);
    EXPECT_TRUE(a1->Object().IsActiveSelf());
    EXPECT_EQ(pool->Get<ObjectPoolItem>(pool->_prefabs[1]), b);
    // Item b is out again by now. Had its double return queued it twice, this call would yield it
    // a second time.
    const auto fresh = pool->Get<ObjectPoolItem>(1);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(fresh->Object().Parent(), object);
    // An index beyond the two templates still yields an item, whereas a template without the
    // requested component throws.
    EXPECT_TRUE(pool->Get<ObjectPoolItem>(7));
    EXPECT_THROW(pool->Get<ParalaxItem>(0), ContentError);
}

TEST_F(PoolTest, Choosers) {
    using enum ObjectPool_DefGet::DEF_TYPE;
    const auto chooser = object->Find("Chooser")->Get<ObjectPool_DefGet>();
    for (const auto rule : {id_range, prefab_single, prefabs_list}) {
        chooser->_defType = rule;
        EXPECT_EQ(pool->Get<ObjectPoolItem>(chooser)->Prefab(), pool->_prefabs[1]);
    }
    // With this chooser the random rule finds nothing, and the request answers with an empty
    // reference instead of throwing. The pool's Get without arguments must still find an item when
    // the same chooser is its default.
    chooser->_defType = random;
    EXPECT_FALSE(pool->Get<ObjectPoolItem>(chooser));
    pool->_defGet = chooser;
    EXPECT_TRUE(pool->Get<ObjectPoolItem>());
}

class ParalaxTest : public GameSceneTest {
protected:
    /// Its items are one unit square.
    void Load(const std::string& layerFields = "") {
        object = Make(
            R"({"name": "Subject", "position": [0, 0, 4], "ParalaxController": {"_isStartFromAwake": false},
            "ObjectPool": {"_prefabs": ["Tile"]}, "ParalaxLayer": {)" +
            layerFields + R"(},
            "children": [{"name": "Tile", "active": false, "ParalaxItem": {}, "BoxCollider": {},
                          "ObjectSize": {"objectType": "boxCollider2D"}}]})");
        controller = object->Get<ParalaxController>();
        layer = object->Get<ParalaxLayer>();
    }

    /// The chain holds every item, one step apart, and reaches across the view.
    void ExpectChain(Vec3 step) const {
        // The walk starts at the foremost item and goes back against the motion, so step points
        // the opposite way to the movement. Comparing the count with Items() reveals an item that
        // has dropped out of the links.
        std::size_t count = 1;
        Ref<ParalaxItem> item = layer->ItemFirst();
        for (; item->ItemPrev(); item = item->ItemPrev(), ++count) {
            EXPECT_EQ(item->ItemPrev()->ItemNext(), item);
            EXPECT_LT(Distance(item->ItemPrev()->Object().Position(), item->Object().Position() + step),
                      kNear);
        }
        EXPECT_EQ(item, layer->ItemLast());
        EXPECT_EQ(count, layer->Items().size());
        EXPECT_EQ(layer->ItemFirst()->VisibleState(), ParalaxItem::VISIBLE_STATE::show);
        // The last item waits outside the view, so that no gap opens when the row moves on.
        EXPECT_EQ(item->VisibleState(), ParalaxItem::VISIBLE_STATE::not_show);
    }

    Ref<SceneObject> object;
    Ref<ParalaxController> controller;
    Ref<ParalaxLayer> layer;
};

TEST_F(ParalaxTest, FillsTheViewOnceInitialisedAndRecyclesItsItems) {
    Load();
    controller->SetDistance(1);
    EXPECT_TRUE(layer->Items().empty());
    controller->Init(1);
    // The view is 3.56 wide, so four tiles cover it and a fifth waits outside: centres at 1.28,
    // 0.28, -0.72, -1.72 and -2.72. Ten seconds at speed 1 bring ten more, one per unit travelled.
    EXPECT_EQ(layer->TotalGenItemsCount(), 5);
    EXPECT_LT(Distance(layer->ItemFirst()->Object().Position(), Vec3{kHalfView - 0.5f, 0, 4}), kNear);
    Run(10);
    ExpectChain({-1, 0, 0});
    EXPECT_EQ(layer->TotalGenItemsCount(), 15);
    // The total of 15 counts uses, not objects: with the template among at most seven children,
    // tiles must have been reused.
    EXPECT_LE(object->Children().size(), 7u);
}

TEST_F(ParalaxTest, TurnsRoundWithItsFactorOrTheSpeed) {
    Load();
    controller->Init(1);
    Run(0.3f);
    layer->_axisSpeedKoeff.x = -1;
    Run(3);
    ExpectChain({1, 0, 0});
    int arrivals = 0;
    // Speed -2 times the factor -1 moves the row to the right again, so the step returns to -1.
    controller->SetSpeed(-2, 0.5f, 0, EaseType::easeInSine, [&] { ++arrivals; });
    Run(3);
    ExpectChain({-1, 0, 0});
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ParalaxTest, GapsGoAgainstTheMotionAndShiftTheOtherAxis) {
    Load(R"("_axisDirection": "y", "_axisSpeedKoeff": [0, -1], "_itemBetweenOffsetY": 0.25,
        "_itemBetweenOffsetX": 0.3, "_firstItemAllignY": "center")");
    controller->Init();
    // The factor -1 sends the column down, so the first tile is centred on the lower edge, y = -1,
    // and the others stack upwards, 1 + 0.25 apart. The x gap lies across the motion and becomes a
    // sideways shift of 0.3.
    EXPECT_LT(Distance(layer->ItemFirst()->Object().Position(), Vec3{0.3f, -1, 4}), kNear);
    controller->SetDistance(7.6f);
    ExpectChain({0, 1.25f, 0});
}

TEST_F(ParalaxTest, ItemsThatLeaveMayBeSwitchedOffOrRemovedByHand) {
    Load(R"("_hideItemAction": "set_disable")");
    controller->Init();
    const auto first = layer->ItemFirst();
    // The first tile's left edge starts at 0.78 and ends at 1.88, past the view's edge at 1.78.
    // With set_disable the tile is switched off but keeps its place in the chain.
    controller->SetDistance(1.1f);
    EXPECT_EQ(layer->ItemFirst(), first);
    EXPECT_FALSE(first->Object().IsActiveSelf());

    const auto second = first->ItemPrev();
    const auto third = second->ItemPrev();
    second->RemoveManual();
    EXPECT_EQ(first->ItemPrev(), third);
    first->RemoveManual();
    // This item is out of the chain already; removing it again must not disturb the links.
    second->RemoveManual();
    ExpectChain({-1, 0, 0});
}

TEST_F(ParalaxTest, ItemsThatTakeNoRoomAreAFaultNotAHang) {
    // A gap of -1 cancels the tile's width of 1, so the step is 0 and no number of tiles would
    // reach across the view.
    Load(R"("_itemBetweenOffsetX": -1)");
    controller->Init();
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr("never fill the view")));
}

}  // namespace
}  // namespace kibu
