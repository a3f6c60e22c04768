/*
 * Makes the scroll tile of one game. Init looks for a stored picture and, if there is none, hands
 * its caller a function that downloads it. A download only stores the picture; it takes a later
 * CreateSprite to draw it.
 */
#include "sdk/offers/my_games/item.h"

#include "sdk/ads/rules.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/view_resources.h"

namespace kibu::MyGames {
namespace {

constexpr float kPictureWidth = GamePicture::kHorizontal.x;  // pixels
constexpr float kCornerRadius = 64;

}  // namespace

// Pixels of the picture per unit of the tile: 900 pixels on a width of 1.5 would give 600. A width
// of 0 gives 0, which CreateSprite turns away.
void Item::_pixelPerUnitForLandscape(float width) {
    *m_pixelPerUnit = width != 0 ? kPictureWidth / width : 0;
}

TexturePtr Item::Fallback() { return dbTexture::_dbTextureResource().front()._888_500(); }

std::pair<Ref<IScrollRowOrItem>, Item::DL_LoadTextureWWW> Item::Init(std::shared_ptr<RuleGameAll> ruleItem,
                                                                     const Material& material) {
    AddPictureAndCollider();
    mh_spRenIcon->material = material;
    mh_spRenIcon->material._CornerRadius = kCornerRadius;
    m_ruleItem = std::move(ruleItem);
    mr_texture2D = IdbTexture::_this->LoadLocal(m_ruleItem->_urlScreenHorizontal());
    // An empty function tells the caller that there is nothing to download.
    return {Ref<IScrollRowOrItem>(this),
            mr_texture2D ? DL_LoadTextureWWW() : DL_LoadTextureWWW(this, &Item::LoadTextureWWW)};
}

void Item::LoadTextureWWW(DL_OnDone onDone) { StartTask(this, Download(std::move(onDone))); }

Routine Item::Download(DL_OnDone onDone) {
    const Pending<TexturePtr> picture = IdbTexture::_this->LoadWWW(m_ruleItem->_urlScreenHorizontal());
    co_await picture.Arrival();
    // Stored even if null, in which case CreateSprite draws the fallback; onDone runs either way.
    mr_texture2D = *picture;
    onDone();
}

void Item::CreateSprite() {
    Object().SetLocalScale(Vec3(1));  // a tile that has grown would be measured too large
    if (*m_pixelPerUnit < 1) {
        INetRequest::_this->CrashError("Kibu.SDK.UI.GameOffer.MyGames.Item", "IScrollRowOrItem.CreateSprite",
                                       "m_pixelPerUnit", "< 0");
        // Clearing the sprite also shrinks the tap area to nothing, so an undrawn tile takes no
        // taps.
        SetSprite(nullptr);
        return;
    }
    SetSprite(ViewResources::CreateSpriteWithin(mr_texture2D ? mr_texture2D : Fallback(), *m_pixelPerUnit,
                                                GamePicture::kHorizontal / *m_pixelPerUnit));
}

void Item::Click() { IViewGoMyGames::_this->ClickItem(m_ruleItem->_package()); }

}  // namespace kibu::MyGames
