/*
 * Fills one suggestion row with a game and arranges its parts from a table of sizes for the
 * orientation. The game and the layout may come in either order: text fitting and icon placement
 * wait until a Look is set, and LayOut then does both. The picture arrives later through a
 * callback, which redraws the icon and resizes the touch area to match.
 */
#include "sdk/offers/my_games/like_game_item.h"

#include "sdk/ads/rules.h"
#include "sdk/api/catalogue.h"
#include "sdk/offers/game_offers.h"
#include "sdk/ui/db_texture.h"

namespace kibu {

/// The densities are in pixels per unit.
struct LikeGameItem::Look {
    // A higher density makes a smaller sprite: 720 pixels span 1 unit at a density of 720, and 2
    // units at 360.
    float backdropDensity;
    Vec2 outlineScale;
    float outlineX;
    int titleFont;
    float titleY;
    float iconDensity;
    float discDensity, arrowDensity;
    Vec2 badge;  // the middle of its right edge
    Vec2 stars;
    float starDensity, starStep;
};

namespace {

// The pivot of the backdrop and the icon. Both extend to the left of their position, so the row's
// x coordinates run from 0 at its right end into the negative.
constexpr Vec2 kRightEdge{1, 0.5f};
constexpr float kTitleShare = 0.9f;  // of the backdrop's width
constexpr float kMiddleStar = 2;

const ComponentType<LikeGameItem> kLikeGameItem{"LikeGameItem"};

}  // namespace

void LikeGameItem::Describe(Fields& f) {
    f.Own("mh_trans", mh_trans).Own("mh_collider", mh_collider);
    f("mh_textTitle", mh_textTitle)("mh_spRenBg", mh_spRenBg)("mh_spRenBgOut", mh_spRenBgOut);
    f("mh_spRenIcon", mh_spRenIcon)("mh_transStars", mh_transStars)("mmh_stars", mmh_stars);
    f("mh_spRenInstallFon", mh_spRenInstallFon)("mh_spRenInstallIcon", mh_spRenInstallIcon);
}

void LikeGameItem::Init() {
    Object().SetActive(false);
    // Gives SetTexture something to draw until a game's own picture has loaded.
    m_textureIconApp = dbTexture::_dbTextureResource().front()._240_256();
}

void LikeGameItem::Init(std::shared_ptr<RuleGameAll> ruleGameAll) {
    Object().SetActive(ruleGameAll != nullptr);
    if (!ruleGameAll) {
        return;
    }
    m_ruleGamesAll = std::move(ruleGameAll);
    SetLanguage();
    // The callback remembers which game it was started for. If the row has been given another game
    // by the time the picture arrives, the picture is dropped; a null picture likewise leaves the
    // present texture in place.
    const auto onLoaded = [this, game = m_ruleGamesAll](const TexturePtr& picture) {
        if (picture && game == m_ruleGamesAll) {
            m_textureIconApp = picture;
        }
        SetTexture();
    };
    IdbTexture::_this->LoadMax(m_ruleGamesAll->_urlScreenSquare(), {this, onLoaded});
}

void LikeGameItem::SetLanguage() {
    if (m_ruleGamesAll) {
        mh_textTitle->text = m_ruleGamesAll->_title();
        TextReSize();
    }
}

void LikeGameItem::Click() { IViewGoMyGames::_this->ClickLikeItem(m_ruleGamesAll->_urlClick()); }

void LikeGameItem::SetPortrait(float posY) {
    // Static because LayOut keeps the address in _look, and later calls to SetTexture and
    // TextReSize read it long after this method has returned.
    static constexpr Look kLook{.backdropDensity = 720,
                                .outlineScale = {1.014f, 1.03f},
                                .outlineX = 0.004f,
                                .titleFont = 40,
                                .titleY = 0.065f,
                                .iconDensity = 920,
                                .discDensity = 920,
                                .arrowDensity = 840,
                                .badge = {-0.034f, -0.03f},
                                .stars = {-0.3f, -0.04f},
                                .starDensity = 760,
                                .starStep = 0.06f};
    LayOut(kLook);
    // The origin is the right end, so moving it by half the width centres the row on its parent: a
    // row 1.2 wide is put at 0.6 and spans -0.6 to 0.6. This must follow LayOut, which sets the
    // collider's size.
    mh_trans->SetLocalXY({mh_collider->size.x / 2, posY});
}

void LikeGameItem::SetLandscape(float posY, bool isSquare) {
    static constexpr Look kSquare{.backdropDensity = 590,
                                  .outlineScale = {1.018f, 1.04f},
                                  .outlineX = 0.006f,
                                  .titleFont = 80,
                                  .titleY = 0.08f,
                                  .iconDensity = 754,
                                  .discDensity = 660,
                                  .arrowDensity = 610,
                                  .badge = {-0.022f, -0.044f},
                                  .stars = {-0.35f, -0.056f},
                                  .starDensity = 623,
                                  .starStep = 0.08f};
    static constexpr Look kWide{.backdropDensity = 360,
                                .outlineScale = {1.018f, 1.04f},
                                .outlineX = 0.008f,
                                .titleFont = 80,
                                .titleY = 0.1f,
                                .iconDensity = 460,
                                .discDensity = 460,
                                .arrowDensity = 420,
                                .badge = {-0.037f, -0.08f},
                                .stars = {-0.6f, -0.08f},
                                .starDensity = 380,
                                .starStep = 0.12f};
    LayOut(isSquare ? kSquare : kWide);
    mh_trans->SetLocalXY({0, posY});
}

void LikeGameItem::LayOut(const Look& look) {
    // Set before anything else, as the helpers below read their sizes from it. The backdrop's
    // sprite comes next, because the title, the icon and the collider are measured against its
    // width.
    _look = &look;
    mh_spRenBg->sprite = mh_spRenBgOut->sprite =
        ViewResources::CreateSprite(ILikeGames::_this->_panelLike(), kRightEdge, look.backdropDensity);
    // Scaling about the right edge widens the outline on the left only, so it is then shifted to
    // the right to show there too. For a backdrop 1 unit wide in portrait, 0.014 is added on the
    // left; the shift leaves 0.010 there and 0.004 on the right.
    mh_spRenBgOut->Object().SetLocalScaleXY(look.outlineScale);
    mh_spRenBgOut->Object().SetLocalXY({look.outlineX, 0});
    TextReSize();
    mh_spRenIcon->Object().SetLocalXY({-mh_spRenBg->Size().x, 0});
    SetTexture();
    PlaceBadge();
    PlaceStars();
}

void LikeGameItem::PlaceBadge() {
    mh_spRenInstallFon->sprite =
        ViewResources::CreateSprite(IViewResources::_this->_circle_68(), _look->discDensity);
    // The look gives the disc's right edge, while the disc is placed by its middle, hence the half
    // width.
    mh_spRenInstallFon->Object().SetLocalXY(_look->badge - Vec2(mh_spRenInstallFon->Size().x / 2, 0));
    mh_spRenInstallIcon->sprite =
        ViewResources::CreateSprite(GameOffers::_thisResources->_butInstallMyGames(), _look->arrowDensity);
}

void LikeGameItem::PlaceStars() {
    mh_transStars->SetLocalXY(_look->stars);
    const SpritePtr star = ViewResources::CreateSprite(ILikeGames::_this->_star(), _look->starDensity);
    for (std::size_t i = 0; i < mmh_stars.size(); ++i) {
        mmh_stars[i]->sprite = star;
        // Stars are spread around the middle one: with a step of 0.06, star 0 sits at -0.12, star
        // 2 at 0 and star 4 at 0.12.
        mmh_stars[i]->Object().SetLocalX((static_cast<float>(i) - kMiddleStar) * _look->starStep);
    }
}

void LikeGameItem::SetTexture() {
    if (!_look) {
        return;
    }
    mh_spRenIcon->sprite = ViewResources::CreateSpriteWithin(m_textureIconApp, kRightEdge, _look->iconDensity,
                                                             GamePicture::kSquare / _look->iconDensity);
    // The touch area covers the backdrop and the icon. Get() measures the sprite assigned just
    // above, so the order matters. A backdrop of 0.9 and an icon of 0.3 give a width of 1.2,
    // centred at -0.6.
    mh_collider->size = mh_spRenBg->Size() + Vec2(Get(), 0);
    mh_collider->offset = {-mh_collider->size.x / 2, 0};
}

void LikeGameItem::TextReSize() {
    if (!_look) {
        return;
    }
    const float width = mh_spRenBg->Size().x;
    AView::SetTextMeshInfo(*mh_textTitle, TextAnchor::MiddleCenter, _look->titleFont, -width / 2,
                           _look->titleY);
    AView::FitText(*mh_textTitle, width * kTitleShare);
}

}  // namespace kibu
