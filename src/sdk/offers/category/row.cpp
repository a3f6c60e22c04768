/*
 * Builds one category's row: a title above a strip of game tiles that scrolls sideways. `Init`
 * looks up the games, reports those that are not found and creates the tiles, which ask the row
 * for its density and default picture while they are being set up. The format table decides the
 * picture, corners and density from the category's format. `CreateSprite` applies the sizes of the
 * current orientation, and `SetLanguage` fills in the title.
 */
#include "sdk/offers/category/row.h"

#include <array>

#include "sdk/ads/scenario_game_offer.h"
#include "sdk/offers/view_go.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

constexpr EResourceFormat kWide = EResourceFormat::_888_500_MAX;
constexpr EResourceFormat kTall = EResourceFormat::_288_512_MAX;
constexpr EResourceFormat kRound = EResourceFormat::_Circle_MAX;

// How the tiles of one format look. The eight formats share three kinds of picture and differ in
// corners, density and whether the detail may reuse the tile's picture.
struct Format {
    EResourceFormat kind;
    float radius;  // 0 leaves the picture as it is
    bool is888_500;
    float portraitDensity, landscapeDensity;  // pixels per unit
};

/// In the order of `EResourceFormat`.
constexpr std::array<Format, 8> kFormats{{
    {kWide, 64, false, 1000, 3125.0f / 7},
    {kWide, 64, true, 1000, 3125.0f / 7},
    {kWide, 64, true, 1250, 6250.0f / 11},
    {kTall, 30, false, 2560.0f / 3, 1600.0f / 3},
    {kTall, 30, false, 1024, 640},
    {kTall, 30, false, 1280, 6400.0f / 9},
    {kRound, 0, false, 6400.0f / 11, 320},
    {kRound, 0, false, 2560.0f / 3, 1280.0f / 3},
}};
// For a format outside the table: a wide picture with plain corners that the detail does not
// reuse.
constexpr Format kUnknownFormat{kWide, 0, false, 2560.0f / 3, 1280.0f / 3};

struct TitleLook {
    int fontSize;
    Vec2 offset;  // from the upper left corner of the first tile
};
constexpr TitleLook kPortraitTitle{40, {0.055f, 0.06f}};
constexpr TitleLook kLandscapeTitle{100, {0.15f, 0.15f}};
constexpr Color kTitleColor{0.5f, 0.5f, 0.5f, 1};
constexpr float kTileGap = 0.055f;
constexpr float kTilesZ = -0.1f;

const Format& FormatOf(EResourceFormat format) {
    // The cast makes a negative value a huge index, so the one comparison below catches both ends:
    // -1 and 8 both give `kUnknownFormat`.
    const auto index = static_cast<std::size_t>(format);
    return index < kFormats.size() ? kFormats[index] : kUnknownFormat;
}

TexturePtr FallbackOf(EResourceFormat kind) {
    const auto& pictures = dbTexture::_dbTextureResource().front();
    switch (kind) {
        case kTall: return pictures._288_512();
        case kRound: return pictures._240_256();
        default: return pictures._888_500();
    }
}

void ReportMissing(const std::vector<int>& appIds) {
    std::string list;
    for (const int appId : appIds) {
        list += (list.empty() ? "" : ", ") + std::to_string(appId);
    }
    // One report names all the missing games of the row, for example "appIds = 7, 12".
    INetRequest::_this->CrashError("Category.Row", "Init", "_listRuleEmpty", "appIds = " + list);
}

}  // namespace

float Row::StripWidth() {
    constexpr float kNarrowShare = 0.95f;
    constexpr float kWideMargins = 0.8f;
    const float screen = IKibuViews::_this->_screenFullSize().x;
    // A square screen counts as narrow even in landscape. A narrow screen of 1 gives a strip of
    // 0.95, and a wide one of 3.5 gives 2.7.
    const bool isNarrow = KibuViews::_isScreenPortrait() || IKibuViews::_this->_isSquare();
    return isNarrow ? screen * kNarrowShare : screen - kWideMargins;
}

std::pair<Ref<IScrollRowOrItem>, std::vector<int>> Row::Init(Ref<ScrollMain> rows,
                                                             const TGameOfferCategory& category) {
    CreateScroll(rows);
    m_categoryId = category.cat;
    me_resourceFormat = category._eResourceFormat();
    const std::vector<int> missing = FindGames(category.appid);
    if (!missing.empty()) {
        ReportMissing(missing);
    }
    // Must come before `CreateTiles`, because each tile builds its first sprite from this density.
    SetPixelPerUnit();
    CreateTextCategory();
    CreateTiles();
    // The missing ids go back to the caller as well. A row is returned even when none of its games
    // was found.
    return {Ref<IScrollRowOrItem>(this), missing};
}

void Row::CreateScroll(Ref<ScrollMain> rows) {
    const Ref<BoxCollider> collider = Object().Add<BoxCollider>();
    const Ref<ScrollMain> scroll = Object().Add<ScrollMain>();
    const Ref<SceneObject> scrolling = SceneObject::Create("scrolling", &Object());
    scrolling->SetLocalZ(kTilesZ);
    scroll->SetParams(IKibuViews::_this->_camera(), &Object(), collider, scrolling);
    // The strip gets the scroll of all rows as well as its own, since it lies inside it.
    mi_scrollRowItems = scroll->Init<IScrollMain>(nullptr, true, rows);
    mi_scrollRowItems->_isVertical(false);
    mi_scrollRowItems->_paddingBetweenItems(kTileGap);
}

std::vector<int> Row::FindGames(const std::vector<int>& appIds) {
    std::vector<int> missing;
    for (const int appId : appIds) {
        if (auto game = ScenarioGameOffer::_this->GetRule(appId)) {
            // Tiles follow the order of the category's ids, and an id listed twice gives two
            // tiles. The games are appended, so a second `Init` would repeat them.
            mm_rules.push_back(std::move(game));
        } else {
            missing.push_back(appId);
        }
    }
    return missing;
}

void Row::CreateTextCategory() {
    m_textMeshCategoryName = SceneObject::Create("textCategoryName", &Object())->Add<TextMesh>();
    m_textMeshCategoryName->alignment = TextAlignment::center;
    m_textMeshCategoryName->isBold = true;
    m_textMeshCategoryName->color = kTitleColor;
}

void Row::CreateTiles() {
    const Format& format = FormatOf(me_resourceFormat);
    // Set before the tiles are made: a tile whose picture is not stored asks for this one during
    // its `Init`.
    m_textureDefault = FallbackOf(format.kind);
    Category::Item::Style style{std::nullopt, format.radius, format.is888_500};
    // With a radius of 0 the style has no material, and the tile keeps the one it has.
    if (format.radius > 0) {
        style.material = IScrollCategories::_this->_materialPerfectRoundedCorners();
    }
    for (const auto& game : mm_rules) {
        const auto tile = SceneObject::Create(std::to_string(game->_appId()))->Add<Category::Item>();
        mi_scrollRowItems->AddItem(tile->Init(this, game, format.kind, style, true));
    }
}

void Row::SetPixelPerUnit() {
    const Format& format = FormatOf(me_resourceFormat);
    // In the first format, a picture of 888 by 500 is 0.888 by 0.5 units in portrait. In
    // landscape, at about 446 pixels per unit, it is roughly 1.99 by 1.12.
    m_pixelPerUnit = ByOrientation(format.portraitDensity, format.landscapeDensity);
}

// The title has no text until this runs, as `CreateTextCategory` sets only its look.
void Row::SetLanguage() { m_textMeshCategoryName->text = AViewGo::GetCategoryName(m_categoryId); }

void Row::CreateSprite() {
    // The density is renewed first, so that sprites built from here on have the size for the
    // current orientation.
    SetPixelPerUnit();
    mi_scrollRowItems->ApplyPosition();
    mi_scrollRowItems->SetParams({0, 0}, {StripWidth(), _height()});

    const TitleLook title = ByOrientation(kPortraitTitle, kLandscapeTitle);
    // Read after the strip has been laid out, because the title is placed from the strip's
    // position.
    const float left = mi_scrollRowItems->_transScrolling()->LocalPosition().x;
    // The title's upper left corner is the anchor. In a portrait row 0.5 high it lies at 0.25 +
    // 0.06 = 0.31 above the row's middle.
    AView::SetTextMeshInfo(*m_textMeshCategoryName, TextAnchor::UpperLeft, title.fontSize,
                           left + title.offset.x, _height() / 2 + title.offset.y);
}

}  // namespace kibu
