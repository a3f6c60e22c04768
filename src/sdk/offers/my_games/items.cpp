/*
 * Fills a scroll list with one tile for each installed game, lays it out for either orientation,
 * and makes tiles swell near a fixed point. SetMyGames adds the tiles and starts their downloads;
 * SetOrientation keeps the current layout as a callback, which the last download also runs. A
 * layout first sets the density that the tiles share, since Stack derives the spacing from it,
 * then places the list and measures the range that Grow works with.
 */
#include "sdk/offers/my_games/items.h"

#include "sdk/ads/rules.h"
#include "sdk/api/catalogue.h"
#include "sdk/api/views.h"
#include "sdk/core/net_request.h"
#include "sdk/offers/my_games/item.h"

namespace kibu {
namespace {

using MyGames::Item;

constexpr float kGrowth = 0.12f;

const ComponentType<Items> kItems{"Items"};

void ReportIfZero(float value, const std::string& method, const std::string& name) {
    if (value == 0) {
        INetRequest::_this->CrashError("Kibu.SDK.UI.GameOffer.MyGames.Items", method, name, "= 0");
    }
}

float PlaceOnAxis(const SceneObject& object, bool isVertical) {
    return isVertical ? object.Position().y : object.Position().x;
}

}  // namespace

void Items::Describe(Fields& f) {
    f.Own("mc_scrollMain", mc_scrollMain);
    f("mr_materialPerfectRoundedCorners", mr_materialPerfectRoundedCorners)("mac_scale", mac_scale);
}

void Items::Init(DL_OnClick onClick) {
    mi_scrollMain = mc_scrollMain->Init<IScrollMain>(std::move(onClick), false, nullptr);
}

void Items::SetMyGames(const std::vector<std::shared_ptr<RuleGameAll>>& games) {
    std::vector<Item::DL_LoadTextureWWW> downloads;
    for (const auto& game : games) {
        const Ref<Item> item = SceneObject::Create(std::to_string(game->_appId()))->Add<Item>();
        const auto [tile, download] = item->Init(game, mr_materialPerfectRoundedCorners);
        mi_scrollMain->AddItem(tile);
        if (download) {
            downloads.push_back(download);
        }
    }
    if (downloads.empty()) {
        _setOrientation();
        return;
    }
    // The downloads share one count, which holds the full number before the first of them starts,
    // so one that calls back at once cannot end the wait early. With three, the calls leave 2, 1
    // and 0, and the layout runs once.
    const DL_OnDone onDone{this, [this, left = std::make_shared<std::size_t>(downloads.size())] {
                               if (--*left == 0) {
                                   _setOrientation();
                               }
                           }};
    for (const Item::DL_LoadTextureWWW& download : downloads) {
        download(onDone);
    }
}

void Items::SetOrientation(DL_OnDone layOut) {
    // Read before the assignment below, which fills _setOrientation. A first orientation on an
    // empty list is only stored, for SetMyGames to run; a later one runs at once.
    const bool waitsForGames = !_setOrientation && mi_scrollMain->_items().empty();
    _setOrientation = std::move(layOut);
    if (!waitsForGames) {
        _setOrientation();
    }
}

void Items::LayOutPortrait() {
    constexpr float kSquareDensity = 960;
    constexpr float kTileShare = 0.78f;  // of the screen's width
    constexpr float kGapShare = 0.6f;
    constexpr float kY = 0.55f;
    const float width = IKibuViews::_this->_screenFullSize().x;
    const bool isSquare = IKibuViews::_this->_isSquare();
    if (isSquare) {
        Item::_pixelPerUnitForPortrait(kSquareDensity);
    } else {
        ReportIfZero(width, "SetPortrait", "KibuViews._this._screenFullSize.x");
        Item::_pixelPerUnitForLandscape(width * kTileShare);
    }
    Stack(false, isSquare ? 4 : 8, kGapShare);
    mi_scrollMain->SetParams({0, kY}, {width, mi_scrollMain->_heightItem()});
    StartGrowing(false);
}

void Items::LayOutLandscape() {
    constexpr float kTileShare = 0.76f;  // of the room left of the suggestions
    constexpr float kGapShare = 0.34f;
    constexpr float kHeight = 2;
    const float left = IKibuViews::_this->_xLeft();
    ReportIfZero(left, "SetLandscape", "KibuViews._this._xLeft");
    // From the screen's left edge to the left end of the first suggestion, which must already have
    // its landscape layout. With left at -2, the panel at 1.8 and the row's end at -1.5, the room
    // is 2.3 and the list is centred at -0.85.
    const float room = ILikeGames::_this->_pointLeft() + ILikeGames::_this->_pointLeftItem() - left;
    Item::_pixelPerUnitForLandscape(room * kTileShare);
    Stack(true, IKibuViews::_this->_isSquare() ? 2 : 4, kGapShare);
    mi_scrollMain->SetParams({left + room / 2, 0}, {mi_scrollMain->_widthItem(), kHeight});
    StartGrowing(true);
}

void Items::Stack(bool isVertical, float divisor, float gapShare) {
    const float density = Item::_pixelPerUnitForPortrait();
    // A density of zero gives no margin instead of a division by zero. A tile 1.6 units wide with
    // a divisor of 8 gets margins of 0.2, and a gap share of 0.6 makes the gaps 0.12.
    const float margin = density > 0 ? static_cast<float>(Item::Fallback()->Width()) / density / divisor : 0;
    mi_scrollMain->_isVertical(isVertical);
    mi_scrollMain->_marginAtStart(margin);
    mi_scrollMain->_marginAtEnd(margin);
    mi_scrollMain->_paddingBetweenItems(margin * gapShare);
    mi_scrollMain->ApplyPosition();
}

void Items::StartGrowing(bool isVertical) {
    if (mi_scrollMain->_items().empty()) {
        mi_scrollMain->_eventMoving(nullptr);
        return;
    }
    m_itemChangeSizePoint = PlaceOnAxis(*mi_scrollMain->_transScrolling()->Parent(), isVertical);
    m_itemChangeSizeHeight = isVertical ? mi_scrollMain->_heightItem() : mi_scrollMain->_widthItem();
    mi_scrollMain->_eventMoving({this, [this, isVertical] { Grow(isVertical); }});
}

void Items::Grow(bool isVertical) {
    bool wasInside = false;
    for (const Ref<IScrollRowOrItem>& tile : mi_scrollMain->_items()) {
        const float distance = std::abs(PlaceOnAxis(*tile->_trans(), isVertical) - m_itemChangeSizePoint);
        // The strict comparison also keeps a zero range out of the division. At distance 0.5 in a
        // range of 2, nearness is 0.75, and a horizontal list scales the tile to 1.09.
        if (distance < m_itemChangeSizeHeight) {
            const float nearness = 1 - distance / m_itemChangeSizeHeight;
            tile->_trans()->SetLocalScaleXY(1 +
                                            (isVertical ? mac_scale.Evaluate(nearness) : nearness) * kGrowth);
            wasInside = true;
        } else if (wasInside) {
            // Leaving early relies on the tiles being in order along the axis: past the near ones,
            // the rest are farther still.
            return;
        }
    }
}

}  // namespace kibu
