// The kit's general services: the sound switches, its dialogs, links, sharing and quitting.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

class Component;

class IKibuMain {
public:
    /// Absent until the kit's root is initialised.
    static inline Ref<IKibuMain> _this;
    virtual ~IKibuMain() = default;

    /// The host of the kit's request and timer routines.
    virtual Ref<Component> _rootComponent() = 0;
    virtual bool _isTesting() const = 0;
    virtual std::string _urlYourSite() const = 0;
    virtual bool _isKidsMode() const = 0;

    /// A step of the start-up: the client id is known, so the ad networks can be initialised.
    virtual void OnGetClientID() = 0;

    // The switches are kept between runs, and are on at first.
    virtual void SetMusic(bool status) = 0;
    virtual bool GetMusic() = 0;
    virtual void SetSound(bool status) = 0;
    virtual bool GetSound() = 0;
    /// The id of the language of the kit's screens.
    virtual int GetLanguage() = 0;

    virtual void ShowRateApp(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                             DL_OnRateAppResult onRateAppResult) = 0;
    /// The one operation that any thread may call.
    virtual void ShowLoading(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                             DL_OnDone onClosed) = 0;
    virtual void ShowParentControl(DL_OnButtonResponce onButtonResponce) = 0;

    virtual void OpenRateAppInMarket() = 0;
    virtual void OpenSite() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void SharedLink(const std::string& title, const std::string& link) = 0;
    virtual void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                             const std::string& imageType) = 0;

    virtual void GetData(DL_OnGetData onGetData) = 0;
    virtual void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) = 0;
    /// An analytics event; dropped unless event batching has started.
    virtual void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                           float value) = 0;

    /// Asks whether to quit; the answer is `_YES` or `_LAITER`.
    virtual void AppQuitTry(DL_OnButtonResponce onButtonResponce) = 0;
    virtual void AppQuit() = 0;
};

/// The server's kids-mode flag.
class IKibuFakeGet {
public:
    static inline Ref<IKibuFakeGet> _thisFakeGet;
    virtual ~IKibuFakeGet() = default;

    virtual bool _isKidsMode() const = 0;
};

}  // namespace kibu
