// An installed game's tile in the carousel.
#pragma once

#include <memory>
#include <utility>

#include "platform/scene/engine_static.h"
#include "sdk/api/game_offers.h"
#include "sdk/offers/game_tile.h"

namespace kibu::MyGames {

class Item final : public GameTile {
public:
    /// Downloads the picture, then calls back, whatever came of it.
    using DL_LoadTextureWWW = Callback<DL_OnDone>;

    // The density of all tiles.
    static float _pixelPerUnitForPortrait() { return *m_pixelPerUnit; }
    static void _pixelPerUnitForPortrait(float pixelPerUnit) { *m_pixelPerUnit = pixelPerUnit; }
    /// Chooses the density at which a tile is that many units wide.
    static void _pixelPerUnitForLandscape(float width);
    static TexturePtr Fallback();

    /// Gives the tile, and its download unless the picture is cached.
    std::pair<Ref<IScrollRowOrItem>, DL_LoadTextureWWW> Init(std::shared_ptr<RuleGameAll> ruleItem,
                                                             const Material& material);
    void LoadTextureWWW(DL_OnDone onDone);

    void CreateSprite() override;
    void Click() override;

private:
    Routine Download(DL_OnDone onDone);

    static inline EngineStatic<float> m_pixelPerUnit{1};
    std::shared_ptr<RuleGameAll> m_ruleItem;
};

}  // namespace kibu::MyGames
