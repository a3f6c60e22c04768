/*
 * Turns the category list handed over by SetData into rows of tiles inside one scroll, lays them
 * out for the present orientation and then loads the pictures that are still queued. Init has to
 * run first, since building rows, changing the language and laying out all go through the scroll
 * it creates. CreateRows uses the list up, so a later call does nothing until rows are gone and
 * new data has come.
 */
#include "sdk/offers/category/scroll_categories.h"

#include <algorithm>

#include "sdk/offers/category/row.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {

struct ScrollCategories::Look {
    float marginAtStart, marginAtEnd, gap;
    float y, height;
};

static const ComponentType<ScrollCategories> kScrollCategories{"ScrollCategories"};

void ScrollCategories::Describe(Fields& f) {
    f.Own("mc_scrollMain", mc_scrollMain);
    f("mc_scrolling", mc_scrolling)("mr_materialPerfectRoundedCorners", mr_materialPerfectRoundedCorners);
}

void ScrollCategories::Init(DL_OnClick onClick) {
    if (!_this) {
        _this = this;
    }
    if (!mi_scrollMainRows) {
        mi_scrollMainRows = mc_scrollMain->Init<IScrollMain>(std::move(onClick), false, nullptr);
    }
}

void ScrollCategories::CreateRows() {
    if (HasRows() || !mm_tGameOfferCategory) {
        return;
    }
    for (const TGameOfferCategory& category : *mm_tGameOfferCategory) {
        // The number is the count of rows already added, so the first is row_0 and the third
        // row_2.
        const std::string name = "row_" + std::to_string(mi_scrollMainRows->_items().size());
        const Ref<Row> row = SceneObject::Create(name, mc_scrolling)->Add<Row>();
        // Only the row of the pair is kept; the ids of unknown games are dropped here.
        mi_scrollMainRows->AddItem(row->Init(mc_scrollMain, category).first);
    }
    mm_tGameOfferCategory.reset();
    SetLanguage();
    if (KibuViews::_isScreenPortrait()) {
        SetPortrait();
    } else {
        SetLandscape();
    }
    StartTask(this, Load());
}

Routine ScrollCategories::Load() {
    // Taking the whole queue leaves the member empty, so an item added while a load is awaited
    // cannot disturb the loop below, and is not part of this pass.
    std::vector<Ref<IItemLoader>> queue = std::exchange(ml_items, {});
    // A stored picture is read within a few frames, where a download may take the request's whole time-out:
    // those go first, and the downloads keep their order.
    std::ranges::stable_partition(queue,
                                  [](const Ref<IItemLoader>& item) { return item && item->IsStored(); });
    for (const Ref<IItemLoader>& item : queue) {
        co_await item->LoadTexture();
    }
}

void ScrollCategories::SetLanguage() {
    for (const Ref<IScrollRowOrItem>& row : mi_scrollMainRows->_items()) {
        row->SetLanguage();
    }
}

void ScrollCategories::SetPortrait() {
    LayOut({.marginAtStart = 0, .marginAtEnd = 0, .gap = 0.13f, .y = -0.08f, .height = 1.66f});
}

void ScrollCategories::SetLandscape() {
    LayOut({.marginAtStart = 0.3f, .marginAtEnd = 0.15f, .gap = 0.34f, .y = 0, .height = 2});
}

void ScrollCategories::LayOut(const Look& look) {
    // Without rows a change of orientation does nothing here; CreateRows picks the layout itself
    // once they exist.
    if (!HasRows()) {
        return;
    }
    mi_scrollMainRows->_isVertical(true);
    mi_scrollMainRows->_marginAtStart(look.marginAtStart);
    mi_scrollMainRows->_marginAtEnd(look.marginAtEnd);
    mi_scrollMainRows->_paddingBetweenItems(look.gap);
    mi_scrollMainRows->ApplyPosition();
    mi_scrollMainRows->SetParams({0, look.y}, {Row::StripWidth(), look.height});
}

}  // namespace kibu
