// The suggestions beside the carousel: up to three games that are not installed.
#pragma once

#include <vector>

#include "sdk/api/catalogue.h"
#include "sdk/offers/my_games/like_game_item.h"

namespace kibu {

class LikeGames final : public Component, public ILikeGames {
public:
    void Describe(Fields& f) override;

    void Init();
    /// Draws the suggestions anew, from all categories but the first.
    void FindOtherGames(const std::vector<std::shared_ptr<RuleGameAll>>& installed);
    void SetLanguage();
    void SetPortrait();
    void SetLandscape();

    void SetData(const std::vector<TGameOfferCategory>& categories) override {
        mm_tGameOfferCategory = categories;
    }
    float _pointLeft() const override { return Object().LocalPosition().x; }
    float _pointLeftItem() const override { return mm_extraGamesItems.front()->_pointLeft(); }
    TexturePtr _panelLike() const override { return mr_panelLike; }
    TexturePtr _star() const override { return mr_star; }

private:
    std::vector<int> Candidates(const std::vector<std::shared_ptr<RuleGameAll>>& installed) const;

    Ref<TextMesh> mh_textTitle;
    std::vector<Ref<LikeGameItem>> mm_extraGamesItems;
    TexturePtr mr_panelLike;
    TexturePtr mr_star;

    std::vector<TGameOfferCategory> mm_tGameOfferCategory;
};

}  // namespace kibu
