// The cross-promotion host and its pages, as their scenario sees them.
#pragma once

#include <memory>
#include <vector>

#include "sdk/api/delegates.h"

namespace kibu {

class RuleGameAll;

class IGameOffers {
public:
    static inline Ref<IGameOffers> _this;
    virtual ~IGameOffers() = default;

    virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) = 0;
    virtual void Hide(DL_OnDone onClosed) = 0;
    virtual void SetPause(bool isPause) = 0;
};

/// The menu page, with the bar.
class IViewGoMain {
public:
    static inline Ref<IViewGoMain> _this;
    virtual ~IViewGoMain() = default;

    virtual bool _isShowingPanel() const = 0;
};

/// The featured game's popup.
class IViewGoSpecialOffer {
public:
    static inline Ref<IViewGoSpecialOffer> _this;
    virtual ~IViewGoSpecialOffer() = default;

    /// A list of games has arrived, in which it can look its own up.
    virtual void SetOffer() = 0;
};

class IViewGoMyGames {
public:
    static inline Ref<IViewGoMyGames> _this;
    virtual ~IViewGoMyGames() = default;

    /// The installed games, in the server's order.
    virtual void SetMyGames(const std::vector<std::shared_ptr<RuleGameAll>>& games) = 0;
};

}  // namespace kibu
