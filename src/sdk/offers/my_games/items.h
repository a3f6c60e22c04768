// The carousel of installed games. Its tiles grow as they pass its middle.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/curve.h"
#include "sdk/api/game_offers.h"
#include "sdk/ui/scroll_main.h"

namespace kibu {

class Items final : public Component {
public:
    void Describe(Fields& f) override;

    /// `onClick` hears of every button that is tapped while the page shows.
    void Init(DL_OnClick onClick);
    void UpdateLocal() { mi_scrollMain->UpdaterLocal(); }
    /// Adds their tiles, and lays them out once the last picture is there.
    void SetMyGames(const std::vector<std::shared_ptr<RuleGameAll>>& games);
    void SetPortrait() { SetOrientation({this, &Items::LayOutPortrait}); }
    void SetLandscape() { SetOrientation({this, &Items::LayOutLandscape}); }

private:
    void SetOrientation(DL_OnDone layOut);
    void LayOutPortrait();
    void LayOutLandscape();
    /// The margins are a tile's width over `divisor`, and the gap is a share of them.
    void Stack(bool isVertical, float divisor, float gapShare);
    void StartGrowing(bool isVertical);
    void Grow(bool isVertical);

    Ref<ScrollMain> mc_scrollMain;
    Material mr_materialPerfectRoundedCorners;
    Curve mac_scale;

    Ref<IScrollMain> mi_scrollMain;
    DL_OnDone _setOrientation;         // the layout of the present orientation
    float m_itemChangeSizePoint = 0;   // the middle, in the world
    float m_itemChangeSizeHeight = 0;  // tiles grow within this distance of it
};

}  // namespace kibu
