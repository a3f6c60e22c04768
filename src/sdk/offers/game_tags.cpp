/*
 * Writes a game's three tags, sizes a backdrop for each and arranges them as a stack or a line.
 * Fill comes before Line, which works from the text and backdrop widths that Fill has settled.
 */
#include "sdk/offers/game_tags.h"

#include "sdk/offers/game_offers.h"

namespace kibu {
namespace {

constexpr Vec4 kBorder{50, 10, 50, 10};
constexpr float kStackStep = 0.12f;

}  // namespace

void GameTags::Describe(Fields& f) {
    f("mh_transCategorys", mh_transCategorys);
    f("mh_textCategory_1", mh_textCategory[0])("mh_spRenCategory_1Fon", mh_spRenCategoryFon[0]);
    f("mh_textCategory_2", mh_textCategory[1])("mh_spRenCategory_2Fon", mh_spRenCategoryFon[1]);
    f("mh_textCategory_3", mh_textCategory[2])("mh_spRenCategory_3Fon", mh_spRenCategoryFon[2]);
}

void GameTags::Fill(const RuleGameAll* game, const Look& look, float maxWidth) {
    AViewGo::SetTextCategory(game, *mh_textCategory[0], *mh_textCategory[1], *mh_textCategory[2]);
    const SpritePtr backdrop =
        ViewResources::CreateSprite(GameOffers::_thisResources->_categoryFon(), kBorder, look.pixelPerUnit);
    for (std::size_t i = 0; i < mh_textCategory.size(); ++i) {
        TextMesh& text = *mh_textCategory[i];
        AView::SetTextMeshInfo(text, TextAnchor::MiddleCenter, look.fontSize, 0, 0);
        // The limit is meant for the backdrop, so the text gets less: with 1.0 and a scale of 1.25
        // it may be 0.8 wide, and its backdrop 1.0.
        AView::FitText(text, maxWidth / look.widthScale);
        // Measured after the fit, which may have shrunk the font.
        const float width = IKibuViews::_this->GetWidthTextMesh(text) * look.widthScale;
        ViewResources::SetSliced(*mh_spRenCategoryFon[i], backdrop, {width, look.height});
    }
}

void GameTags::Stack(float y) {
    mh_textCategory[0]->Object().SetLocalXY({0, kStackStep});
    mh_textCategory[2]->Object().SetLocalXY({0, -kStackStep});
    mh_transCategorys->SetLocalXY({0, y});
}

void GameTags::Line(float y, float gap) {
    // From the centre to the near edge of an outer backdrop. A middle text of 0.4 and a gap of 0.1
    // give 0.3, and a first backdrop 0.2 wide is then centred at -0.4.
    const float inner = IKibuViews::_this->GetWidthTextMesh(*mh_textCategory[1]) / 2 + gap;
    const float first = mh_spRenCategoryFon[0]->Size().x;
    const float third = mh_spRenCategoryFon[2]->Size().x;
    mh_textCategory[0]->Object().SetLocalXY({-inner - first / 2, 0});
    mh_textCategory[2]->Object().SetLocalXY({inner + third / 2, 0});
    const bool hasThree = mh_textCategory[0]->Object().IsActiveSelf();
    // Outer tags of unequal width would leave the line off centre. With 0.4 on the left and 0.2 on
    // the right, it moves 0.1 to the right.
    mh_transCategorys->SetLocalXY({hasThree ? (first - third) / 2 : 0, y});
}

float GameTags::FirstY() const {
    // After Stack(0.5) this is 0.62; after Line it is the line's own y.
    return mh_transCategorys->LocalPosition().y + mh_textCategory[0]->Object().LocalPosition().y;
}

}  // namespace kibu
