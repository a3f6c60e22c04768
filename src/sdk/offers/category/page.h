// The catalogue's page: the rows of games, or the detail of one of them.
#pragma once

#include "sdk/offers/category/detail.h"
#include "sdk/offers/category/scroll_categories.h"
#include "sdk/offers/view_go_full.h"

namespace kibu {

// Other code reaches the page as `IViewGoCategory`, whose `ShowDetail` a clicked tile calls. The
// rows and the detail exist side by side for as long as the page does, and are only switched on
// and off.
class ViewGoCategory final : public AViewGoFull, public IViewGoCategory {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetLanguage() override { mc_scrollCategories->SetLanguage(); }
    void SetPortrait() override;
    void SetLandscape() override;
    void OnViewUpdate() override;
    void OnClick(AButton& aButton) override;
    void SetPause(bool isPause) override;
    using AViewGoFull::Hide;
    void Hide() override;

    void ShowDetail(std::shared_ptr<RuleGameAll> rule, TexturePtr texture2D) override;

private:
    // The detail's own active flag is the only record of which half is open, so it should change
    // only through `ShowDetail` and `CloseDetail`.
    bool IsDetailOpen() const { return mc_detail->Object().IsActiveSelf(); }
    void CloseDetail();
    void Install();

    Ref<ScrollCategories> mc_scrollCategories;
    Ref<Detail> mc_detail;
};

}  // namespace kibu
