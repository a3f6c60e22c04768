// The views that draw the maker's own ads, and what a loaded ad offers them.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/engine_static.h"
#include "sdk/api/delegates.h"
#include "sdk/api/scenarios.h"

namespace kibu {

class IOnClientAdUnit;
class Texture;

/// A picture that the ad does not have is null.
class IOnLoaderAdUnit {
public:
    virtual ~IOnLoaderAdUnit() = default;

    virtual std::string GetTitle() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::shared_ptr<Texture> GetIcon() const = 0;
    virtual std::shared_ptr<Texture> GetScreen() const = 0;
    /// The one picture of a banner without an icon.
    virtual std::shared_ptr<Texture> GetScreenOnly() const = 0;
    /// The address of the ad's video; empty when it has none.
    virtual std::string GetVideoClip() const = 0;
};

class IViewAdUnits {
public:
    virtual ~IViewAdUnits() = default;
    /// Forgets the loader.
    virtual void Destroy() = 0;
};

/// It reports clicks; the loader reports the showing.
class IViewBanner : public virtual IViewAdUnits, public IPause {
public:
    /// How the game stands still, and goes on again, around a screen that it did not ask for.
    struct GamePause {
        DL_OnDone onPause;
        DL_OnDone onResume;
    };

    static inline Ref<IViewBanner> _this;
    /// The banner lies over a running game, which the parental gate after a click must pause. The app sets
    /// it; unset, the game plays on beneath the gate.
    static inline EngineStatic<GamePause> _gamePause;

    virtual void SetGravity(EGravity gravity) = 0;
    virtual void Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                      const std::string& urlClick) = 0;
    virtual void Hide() = 0;
};

/// Every show ends with the ad unit's `OnClosed` and `OnDestroy`.
class IViewInterstitial : public virtual IViewAdUnits {
public:
    static inline Ref<IViewInterstitial> _this;

    /// The ad can be closed after `timeShow` seconds.
    virtual void Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                      const std::string& urlClick, int timeShow) = 0;
};

class IViewReward : public IViewInterstitial {
public:
    static inline Ref<IViewReward> _this;
};

}  // namespace kibu
