// The categories of the maker's games, and the cross-promotion pages that get them from the configuration.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/engine_static.h"
#include "platform/scene/handle.h"

namespace kibu {

namespace Category {
class Item;
}

/// The picture format of a category's row.
enum class EResourceFormat {
    _VIDEO,
    _888_500_MAX,
    _888_500_MEDIUM,
    _288_512_MAX,
    _288_512_MEDIUM,
    _288_512_MIN,
    _Circle_MAX,
    _Circle_MIN,
};

struct TGameOfferCategory {
    int cat = 0;
    int r = 0;
    /// The app ids of its games, in display order.
    std::vector<int> appid;

    /// As the server sent it: it may be none of the members.
    EResourceFormat _eResourceFormat() const { return static_cast<EResourceFormat>(r); }
};

/// The catalogue's rows.
class IScrollCategories {
public:
    static inline Ref<IScrollCategories> _this;
    virtual ~IScrollCategories() = default;

    virtual void SetData(const std::vector<TGameOfferCategory>& categories) = 0;
    /// A list of games has arrived, in which the rows can look theirs up.
    virtual void CreateRows() = 0;
    /// Queues a tile whose picture is not cached.
    virtual void OnAddItemForLoad(Category::Item& item) = 0;
    virtual const Material& _materialPerfectRoundedCorners() const = 0;
};

/// The suggestions.
class ILikeGames {
public:
    static inline Ref<ILikeGames> _this;
    virtual ~ILikeGames() = default;

    virtual void SetData(const std::vector<TGameOfferCategory>& categories) = 0;
    /// The panel's x, and the left end of its rows from there.
    virtual float _pointLeft() const = 0;
    virtual float _pointLeftItem() const = 0;
    virtual TexturePtr _panelLike() const = 0;
    virtual TexturePtr _star() const = 0;
};

struct FeaturedGame {
    /// None until a configuration names one; the popup then has a default of its own.
    static inline EngineStatic<std::optional<int>> _appIdOffer;
};

}  // namespace kibu
