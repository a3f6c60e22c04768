/*
 * Sets up a game's tile and keeps its picture up to date. `Init` picks the path and size for the
 * row's format and tries the local store; failing that, it registers the tile with the catalogue,
 * and `LoadTexture` fetches the picture later. Until then `CreateSprite` draws the row's default
 * picture in the same box.
 */
#include "sdk/offers/category/item.h"

#include "sdk/ads/rules.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/view_resources.h"

namespace kibu::Category {
namespace {

const std::string& PicturePath(const RuleGameAll& game, EResourceFormat kind) {
    switch (kind) {
        case EResourceFormat::_888_500_MAX: return game._urlScreenHorizontal();
        case EResourceFormat::_288_512_MAX: return game._urlScreenVertical();
        // Formats other than the two above, the round one among them, use the square screenshot.
        default: return game._urlScreenSquare();
    }
}

Vec2 PictureSize(EResourceFormat kind) {
    switch (kind) {
        case EResourceFormat::_888_500_MAX: return GamePicture::kHorizontal;
        case EResourceFormat::_288_512_MAX: return GamePicture::kVertical;
        default: return GamePicture::kSquare;
    }
}

}  // namespace

Ref<IScrollRowOrItem> Item::Init(Ref<IOnRow> row, std::shared_ptr<RuleGameAll> rule, EResourceFormat kind,
                                 const Style& style, bool isMask) {
    mi_onRow = row;
    m_rule = std::move(rule);
    m_is888_500 = style.is888_500;
    AddPictureAndCollider();
    mh_spRenIcon->maskMode = isMask ? MaskMode::visibleInside : MaskMode::none;
    if (style.material) {
        mh_spRenIcon->material = *style.material;
        mh_spRenIcon->material._CornerRadius = style.radius;
    }
    m_urlSelected = PicturePath(*m_rule, kind);
    _pictureSize = PictureSize(kind);
    // A game without a path for this format is never queued and keeps the default picture.
    if (!m_urlSelected.empty()) {
        mr_texture2D = IdbTexture::_this->LoadLocal(m_urlSelected);
        if (!mr_texture2D) {
            IScrollCategories::_this->OnAddItemForLoad(*this);
        }
    }
    CreateSprite();
    return this;
}

void Item::CreateSprite() {
    const float pixelPerUnit = mi_onRow->_pixelPerUnit();
    // The density is asked of the row anew on each call, so a repeated call follows a turn of the
    // screen. At 1000 pixels per unit, 888 by 500 fits a box of 0.888 by 0.5.
    SetSprite(ViewResources::CreateSpriteWithin(mr_texture2D ? mr_texture2D : mi_onRow->_textureDefault(),
                                                pixelPerUnit, _pictureSize / pixelPerUnit));
}

Routine Item::LoadTexture() {
    const Pending<TexturePtr> picture = IdbTexture::_this->LoadWWW(m_urlSelected);
    co_await picture.Arrival();
    // A failed load leaves the tile as it is, and this routine does not try again.
    if (*picture) {
        mr_texture2D = *picture;
        CreateSprite();
    }
}

bool Item::IsStored() const { return IdbTexture::_this->IsStored(m_urlSelected); }

// With a picture the detail shows just that; with null, also when this tile's own has not arrived,
// it loads the screenshot and plays the video.
void Item::Click() { IViewGoCategory::_this->ShowDetail(m_rule, m_is888_500 ? mr_texture2D : nullptr); }

}  // namespace kibu::Category
