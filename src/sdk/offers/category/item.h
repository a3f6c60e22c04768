// One game's tile in a row of the catalogue.
#pragma once

#include <memory>
#include <optional>

#include "sdk/api/catalogue.h"
#include "sdk/api/game_offers.h"
#include "sdk/offers/game_tile.h"

namespace kibu {

/// A row as its tiles see it.
class IOnRow {
public:
    virtual ~IOnRow() = default;
    virtual float _pixelPerUnit() const = 0;
    virtual TexturePtr _textureDefault() const = 0;
};

class IItemLoader {
public:
    virtual ~IItemLoader() = default;
    virtual Routine LoadTexture() = 0;
    /// Its picture is stored, and `LoadTexture` only reads it.
    virtual bool IsStored() const = 0;
};

namespace Category {

class Item final : public GameTile, public IItemLoader {
public:
    struct Style {
        std::optional<Material> material;
        float radius = 0;
        /// The detail may show the tile's own picture.
        bool is888_500 = false;
    };

    /// A picture that is not cached is queued for download.
    Ref<IScrollRowOrItem> Init(Ref<IOnRow> row, std::shared_ptr<RuleGameAll> rule, EResourceFormat kind,
                               const Style& style, bool isMask);

    void CreateSprite() override;
    Routine LoadTexture() override;
    bool IsStored() const override;
    void Click() override;

private:
    Ref<IOnRow> mi_onRow;
    std::shared_ptr<RuleGameAll> m_rule;
    bool m_is888_500 = false;
    std::string m_urlSelected;
    Vec2 _pictureSize{};  // in pixels: what the row is laid out for
};

}  // namespace Category
}  // namespace kibu
