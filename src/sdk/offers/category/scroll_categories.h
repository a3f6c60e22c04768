// The catalogue's list of rows, built once from the first categories that the server names.
#pragma once

#include <optional>
#include <vector>

#include "sdk/offers/category/item.h"

namespace kibu {

class ScrollCategories final : public Component, public IScrollCategories {
public:
    void Describe(Fields& f) override;

    /// `onClick` hears of every button that is tapped while the page shows.
    void Init(DL_OnClick onClick);
    void UpdateLocal() { mi_scrollMainRows->UpdaterLocal(); }
    void SetLanguage();
    void SetPortrait();
    void SetLandscape();

    void SetData(const std::vector<TGameOfferCategory>& categories) override {
        mm_tGameOfferCategory = categories;
    }
    void CreateRows() override;
    void OnAddItemForLoad(Category::Item& item) override { ml_items.emplace_back(&item); }
    const Material& _materialPerfectRoundedCorners() const override {
        return mr_materialPerfectRoundedCorners;
    }

private:
    struct Look;

    bool HasRows() const { return !mi_scrollMainRows->_items().empty(); }
    void LayOut(const Look& look);
    /// Reads the stored pictures that were not read when the tiles were made, then downloads the missing
    /// ones, one at a time.
    Routine Load();

    Ref<ScrollMain> mc_scrollMain;
    Ref<SceneObject> mc_scrolling;
    Material mr_materialPerfectRoundedCorners;

    Ref<IScrollMain> mi_scrollMainRows;
    std::optional<std::vector<TGameOfferCategory>> mm_tGameOfferCategory;
    std::vector<Ref<IItemLoader>> ml_items;
};

}  // namespace kibu
