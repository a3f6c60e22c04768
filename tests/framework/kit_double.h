// Stands in for the service kit in the framework's tests, and notes what the game asks of it.
#pragma once

#include <string>
#include <vector>

#include "sdk/api/fader.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"

namespace kibu {

// One object plays all three interfaces, so calls to any of them land in a single list and their
// order across interfaces can be checked.
class KitDouble final : public Tracked, public IKibuMain, public IViduZev, public IFader {
public:
    // The interfaces are reached through static pointers, so the double has to exist before the
    // game first asks for one. In GameSceneTest it is a member, and is therefore built before the
    // constructor's body makes the scene.
    KitDouble() {
        IKibuMain::_this = this;
        IViduZev::_thisAds = this;
        IFader::_this = this;
    }

    /// The calls since the last time, by name.
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }
    void Note(std::string call) { _calls.push_back(std::move(call)); }

    /// When set, an interstitial stays up until `CloseInterstitial`; otherwise it is declined at once.
    bool hasInterstitial = false;
    // The first callback runs before the second, so the game hears that showing is over before it
    // gets the status. Both were stored by InterstitialShow, which does so only while
    // `hasInterstitial` is set.
    void CloseInterstitial() {
        _onAfterShowing.CallOnce();
        _onClosed.CallOnce(EAdUnitStatus::_SHOWED);
    }

    // Only stores the switch: nothing is noted and nobody is told. A test that flips it has to
    // make the audio controller read it again.
    void SetMusic(bool status) override { _isMusicOn = status; }
    bool GetMusic() override { return _isMusicOn; }
    void SetSound(bool status) override { _isSoundOn = status; }
    bool GetSound() override { return _isSoundOn; }

    // The callback is dropped without being called, so game code that waits for it does not go on.
    void StartingFrom50(OnFader) override { Note("StartingFrom50"); }
    void BannerShow() override { Note("BannerShow"); }
    void BannerHide() override { Note("BannerHide"); }
    void InterstitialShow(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                          DL_OnInterstitialClosed onClosed) override {
        Note("InterstitialShow");
        // Declining answers inside this very call, with neither the before nor the after callback
        // run.
        if (!hasInterstitial) {
            onClosed(EAdUnitStatus::_NOT_USED);
            return;
        }
        // Both are stored before `onBeforeShowing` runs, so that a handler which closes the
        // interstitial at once finds them in place.
        _onAfterShowing = std::move(onAfterShowing);
        _onClosed = std::move(onClosed);
        onBeforeShowing();
    }

private:
    // The framework uses none of these.
    Ref<Component> _rootComponent() override { return {}; }
    bool _isTesting() const override { return true; }
    std::string _urlYourSite() const override { return {}; }
    bool _isKidsMode() const override { return false; }
    void OnGetClientID() override {}
    int GetLanguage() override { return 0; }
    void ShowRateApp(DL_OnDone, DL_OnDone, DL_OnRateAppResult) override {}
    void ShowLoading(DL_OnDone, DL_OnDone, DL_OnDoneOnDone, DL_OnDone) override {}
    void ShowParentControl(DL_OnButtonResponce) override {}
    void OpenRateAppInMarket() override {}
    void OpenSite() override {}
    void OpenMoreGames() override {}
    void SharedLink(const std::string&, const std::string&) override {}
    void SharedImage(const std::string&, const std::string&, const std::string&) override {}
    void GetData(DL_OnGetData) override {}
    void CheckPermissionCamera(DL_OnButtonResponce) override {}
    void AddEvents(const std::string&, const std::string&, const std::string&, float) override {}
    void AppQuitTry(DL_OnButtonResponce) override {}
    void AppQuit() override {}
    EStoreType _eStoreType() const override { return {}; }
    EContentRating _eContentRating() const override { return {}; }
    std::string GetPackageName() const override { return {}; }
    void BannerSetGravity(EGravity) override {}
    float BannerGetHeight() override { return 0; }
    void InterstitialSetPeriodShow(int) override {}
    // The enum's zero value, whatever `hasInterstitial` says: the flag steers InterstitialShow
    // alone.
    EAdUnitStatus IsInterstitialReady() override { return {}; }
    int RewardGetTimeNextShow() override { return 0; }
    EAdUnitStatus RewardIsReady() override { return {}; }
    // None of the callbacks is called, so a reward asked for here neither starts nor finishes.
    void RewardShow(const std::string&, const std::string&, const std::string&, DL_OnDone, DL_OnDone,
                    DL_OnRewardFinished) override {}
    void RewardShowIgnore(const std::string&, const std::string&, const std::string&, DL_OnDone, DL_OnDone,
                          DL_OnRewardFinished) override {}
    void GameOfferShow(DL_OnDone, DL_OnDone, DL_OnDone) override {}
    void GameOfferHide(DL_OnDone) override {}
    void Set_0() override {}
    void Set_100() override {}
    void StartingTo50(OnFader) override {}
    void StartingTo100(OnFader, OnFader) override {}
    void BlackToTransparent(OnFader) override {}

    std::vector<std::string> _calls;
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    DL_OnDone _onAfterShowing;
    DL_OnInterstitialClosed _onClosed;
};

}  // namespace kibu
