// One category of the catalogue: its title over a strip of tiles that scrolls sideways.
#pragma once

#include <utility>
#include <vector>

#include "sdk/offers/category/item.h"

namespace kibu {

class Row final : public Component, public IOnRow, public IScrollRowOrItem {
public:
    /// The width of a row in the present orientation.
    static float StripWidth();

    /// Gives the row, and the app ids that no known game has.
    std::pair<Ref<IScrollRowOrItem>, std::vector<int>> Init(Ref<ScrollMain> rows,
                                                            const TGameOfferCategory& category);

    float _pixelPerUnit() const override { return m_pixelPerUnit; }
    TexturePtr _textureDefault() const override { return m_textureDefault; }

    Ref<SceneObject> _trans() const override { return &Object(); }
    float _height() const override { return mi_scrollRowItems ? mi_scrollRowItems->_heightItem() : 0; }
    float _width() const override { return mi_scrollRowItems ? mi_scrollRowItems->_widthItem() : 0; }
    void CreateSprite() override;
    void SetLanguage() override;
    void SetStatusCollider(bool /*status*/) override {}

private:
    void CreateScroll(Ref<ScrollMain> rows);
    std::vector<int> FindGames(const std::vector<int>& appIds);
    void CreateTextCategory();
    void CreateTiles();
    void SetPixelPerUnit();

    Ref<TextMesh> m_textMeshCategoryName;
    Ref<IScrollMain> mi_scrollRowItems;
    float m_pixelPerUnit = 1;
    TexturePtr m_textureDefault;
    int m_categoryId = 1;
    EResourceFormat me_resourceFormat = EResourceFormat::_VIDEO;
    std::vector<std::shared_ptr<RuleGameAll>> mm_rules;
};

}  // namespace kibu
