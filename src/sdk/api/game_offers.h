// The cross-promotion host and its pages, as their scenario and they themselves see each other.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"
#include "sdk/api/delegates.h"
#include "sdk/api/locales.h"

namespace kibu {

class IAViewGo;
class RuleGameAll;
enum class EButton;

class IGameOffers : public ICategory {
public:
    static inline Ref<IGameOffers> _this;

    /// Makes the page the active one and shows it; `isBgFull` puts a full screen of `color` behind it.
    virtual void OnSetViewActive(Ref<IAViewGo> page, bool isBgFull, Color color, DL_OnDone onDone) = 0;
    /// Opens on the bar. `onBeforeShowing` comes each time a page has opened over the game, and
    /// `onAfterShowing` each time it has gone.
    virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) = 0;
    /// Replaces the callback of a `Hide` that is still under way.
    virtual void Hide(DL_OnDone onClosed) = 0;
    virtual void SetPause(bool isPause) = 0;
};

/// The menu page, with the bar.
class IViewGoMain {
public:
    static inline Ref<IViewGoMain> _this;
    virtual ~IViewGoMain() = default;

    /// The bar has fully slid in.
    virtual bool _isShowingPanel() const = 0;
    /// Clearing `onAfterShowing` calls the stored one.
    virtual void Set(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing) = 0;
    /// Every change of page goes through here. A page that has hidden itself returns with `_BACK`.
    virtual void SetPage(EButton eButton) = 0;
};

/// The featured game's popup.
class IViewGoSpecialOffer {
public:
    static inline Ref<IViewGoSpecialOffer> _this;
    virtual ~IViewGoSpecialOffer() = default;

    /// A list of games has arrived, in which it can look its own up.
    virtual void SetOffer() = 0;
    virtual bool HasOffer() const = 0;
};

/// The catalogue's page.
class IViewGoCategory {
public:
    static inline Ref<IViewGoCategory> _this;
    virtual ~IViewGoCategory() = default;

    /// `texture2D` is the tapped tile's picture when that is a wide one, and else null.
    virtual void ShowDetail(std::shared_ptr<RuleGameAll> rule, TexturePtr texture2D) = 0;
};

class IViewGoMyGames {
public:
    static inline Ref<IViewGoMyGames> _this;
    virtual ~IViewGoMyGames() = default;

    /// The installed games, in the server's order.
    virtual void SetMyGames(const std::vector<std::shared_ptr<RuleGameAll>>& games) = 0;
    /// An installed game was tapped.
    virtual void ClickItem(const std::string& package) = 0;
    /// A suggestion was tapped.
    virtual void ClickLikeItem(const std::string& urlClick) = 0;
};

}  // namespace kibu
