// The My Games page: the maker's games that are on this device, and a few that are not.
#pragma once

#include "sdk/offers/my_games/items.h"
#include "sdk/offers/my_games/like_games.h"
#include "sdk/offers/view_go_full.h"

namespace kibu {

class ViewGoMyGames final : public AViewGoFull, public IViewGoMyGames {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetLanguage() override { mc_likeGames->SetLanguage(); }
    void SetPortrait() override;
    void SetLandscape() override;
    void OnViewUpdate() override;
    void OnClick(AButton& aButton) override;
    void SetPause(bool isPause) override;

    void SetMyGames(const std::vector<std::shared_ptr<RuleGameAll>>& games) override;
    void ClickItem(const std::string& package) override;
    void ClickLikeItem(const std::string& urlClick) override;

private:
    Ref<LikeGames> mc_likeGames;
    Ref<Items> mc_items;
};

}  // namespace kibu
