// The scenario of each kind of ad, as the facade sees it. One exists only when its kind is used.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

class IPause {
public:
    virtual ~IPause() = default;
    virtual void SetPause(bool isPause) = 0;
};

/// The scenario of a small view that stays on screen, and pauses while a full-screen view is open.
class IPauseScenario : public IPause {
public:
    /// The number of its kind.
    virtual int GetId() const = 0;
};

class IScenarioBanner : public IPauseScenario {
public:
    static inline Ref<IScenarioBanner> _this;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Follows `IViduZevGet::_eBannerGravity`.
    virtual void SetGravity() = 0;
};

class IScenarioInterstitial {
public:
    static inline Ref<IScenarioInterstitial> _this;
    virtual ~IScenarioInterstitial() = default;

    virtual EAdUnitStatus IsReady() = 0;
    virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                      DL_OnInterstitialClosed onInterstitialClosed) = 0;
    /// For a reset: the game that made the open request hears no more of it.
    virtual void DropCallbacks() = 0;
};

class IScenarioReward {
public:
    static inline Ref<IScenarioReward> _this;
    virtual ~IScenarioReward() = default;

    virtual int RewardGetTimeNextShow() = 0;
    virtual EAdUnitStatus IsReady() = 0;
    virtual void Show(bool isShowIgnore, const std::string& key, const std::string& value,
                      const std::string& tag, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                      DL_OnRewardFinished onRewardFinished) = 0;
    /// For a reset: the game that made the open request hears no more of it.
    virtual void DropCallbacks() = 0;
};

class IScenarioGameOffer : public IPauseScenario {
public:
    static inline Ref<IScenarioGameOffer> _this;

    virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onSettingUpdate) = 0;
    virtual void Hide(DL_OnDone onClosed) = 0;
};

}  // namespace kibu
