// The kit's ads: banner, interstitial, reward and the cross-promotion panel.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

/// An operation of a kind that the build does not use shows nothing, and answers at once where it owes an
/// answer.
class IViduZev {
public:
    /// Absent until the kit's root is initialised.
    static inline Ref<IViduZev> _thisAds;
    virtual ~IViduZev() = default;

    virtual EStoreType _eStoreType() const = 0;
    virtual EContentRating _eContentRating() const = 0;
    /// This app's id in its store.
    virtual std::string GetPackageName() const = 0;

    /// Closes the cross-promotion panel: the two exclude each other.
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(EGravity gravity) = 0;
    /// As a fraction of the screen's height.
    virtual float BannerGetHeight() = 0;

    /// In seconds; 0 and less are ignored.
    virtual void InterstitialSetPeriodShow(int periodShow) = 0;
    virtual EAdUnitStatus IsInterstitialReady() = 0;
    /// The first two callbacks run only around an ad that is shown. The last always ends the request,
    /// possibly inside this call.
    virtual void InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                  DL_OnInterstitialClosed onInterstitialClosed) = 0;

    /// Seconds until the limits allow a reward.
    virtual int RewardGetTimeNextShow() = 0;
    virtual EAdUnitStatus RewardIsReady() = 0;
    virtual void RewardShow(const std::string& key, const std::string& value, const std::string& tag,
                            DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                            DL_OnRewardFinished onRewardFinished) = 0;
    /// The same without the daily limits.
    virtual void RewardShowIgnore(const std::string& key, const std::string& value, const std::string& tag,
                                  DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                                  DL_OnRewardFinished onRewardFinished) = 0;

    /// Hides the banner and shows the panel. The first two callbacks run around each full page that is opened
    /// from it, the third when the settings have closed.
    virtual void GameOfferShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                               DL_OnDone onSettingUpdate) = 0;
    virtual void GameOfferHide(DL_OnDone onClosed) = 0;
};

/// The build's ad settings.
class IViduZevGet {
public:
    static inline Ref<IViduZevGet> _thisAdsGet;
    virtual ~IViduZevGet() = default;

    virtual bool _isGameOffers() const = 0;
    virtual bool _bannerIsUse() const = 0;
    virtual EGravity _eBannerGravity() const = 0;
    virtual bool _interstitialIsUse() const = 0;
    /// The least time between two interstitials, in seconds.
    virtual int _interstitialPeriodShow() const = 0;
    virtual bool _rewardIsUse() const = 0;
};

}  // namespace kibu
