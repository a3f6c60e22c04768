// The network wrappers of the three kinds of ad. Each lives as long as its scenario.
#pragma once

#include <string>
#include <utility>

#include "sdk/ads/example_ad_unit.h"

namespace kibu {

class ScenarioBanner;
class ScenarioInterstitial;
class ScenarioReward;

class ExampleBanner final : public ExampleAdUnit {
public:
    ExampleBanner(ScenarioBanner& scenario, EAdNetworkType::E network, const std::string& adUnitId);

    void SetGravity(EGravity gravity) override { mi_clientAdUnit->SetGravity(gravity); }
    void Hide() override { mi_clientAdUnit->Hide(); }
    /// Only a ready banner pauses, and only a paused one resumes.
    void SetPause(bool isPause) override;
    void Destroy() override;

    void OnLoaded() override;
    void OnClicked() override;
    void OnClosed() override {}
    void OnDestroy() override;

private:
    void AfterFailure(int /*errorCode*/) override { OnDestroy(); }

    ScenarioBanner& _scenario;
};

/// An ad that covers the game, which waits for its end. It stays `_READY` until it is closed.
class ExampleFullScreen : public ExampleAdUnit {
public:
    EAdUnitStatus Show(int time) override;

protected:
    using ExampleAdUnit::ExampleAdUnit;

    /// Whether this wrapper's ad was showing until now.
    bool EndShow() { return std::exchange(_isShowing, false); }
    /// The same for a failure. A refused load leaves the ad on screen.
    bool EndShowByFailure(int errorCode) { return errorCode != kRefused && EndShow(); }

private:
    bool CanLoad() const override;

    bool _isShowing = false;
};

class ExampleInterstitial final : public ExampleFullScreen {
public:
    ExampleInterstitial(ScenarioInterstitial& scenario, EAdNetworkType::E network,
                        const std::string& adUnitId);

    void OnClosed() override { me_adUnitStatus = EAdUnitStatus::_NULL; }
    void OnDestroy() override;

private:
    void AfterFailure(int errorCode) override;

    ScenarioInterstitial& _scenario;
};

class ExampleReward final : public ExampleFullScreen {
public:
    ExampleReward(ScenarioReward& scenario, EAdNetworkType::E network, const std::string& adUnitId);

    void OnLoaded() override;
    void OnRewarded() override;
    void OnClosed() override;
    void OnDestroy() override;

private:
    void AfterFailure(int errorCode) override;

    ScenarioReward& _scenario;
    bool m_isRewardFinished = false;  // earned during this show
};

}  // namespace kibu
