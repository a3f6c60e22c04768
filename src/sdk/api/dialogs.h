// The kit's screens that are opened from outside the view layer.
#pragma once

#include <string>

#include "sdk/api/delegates.h"

namespace kibu {

class Curve;

class IViewAppQuitTry {
public:
    static inline Ref<IViewAppQuitTry> _this;
    virtual ~IViewAppQuitTry() = default;

    /// The answer is `_YES` or `_LAITER`.
    virtual void Show(DL_OnButtonResponce onButtonResponce) = 0;
};

/// Answers `_YES` for its button, and `_ESC` at once while it is showing for somebody else.
class IViewWentWrong {
public:
    static inline Ref<IViewWentWrong> _this;
    virtual ~IViewWentWrong() = default;

    virtual void Click() = 0;
    virtual void Show(const std::string& textError, DL_OnButtonResponce onButtonResponce) = 0;
    virtual void Show(const std::string& subTitleKey, const std::string& textError,
                      DL_OnButtonResponce onButtonResponce) = 0;
    virtual void Show_ForFirebaseLogOut(const std::string& textError,
                                        DL_OnButtonResponce onButtonResponce) = 0;
};

class IViewInterLoading {
public:
    static inline Ref<IViewInterLoading> _this;
    virtual ~IViewInterLoading() = default;

    virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
                      DL_OnDone onClosed) = 0;
};

class IViewParentControl {
public:
    static inline Ref<IViewParentControl> _this;
    virtual ~IViewParentControl() = default;

    virtual DL_OnDone _OnUpdate() = 0;
    /// Asks the sum; the answer is `_YES` or `_ESC`.
    virtual void Show(DL_OnButtonResponce onFinish) = 0;
    /// The curve along which the panel slides.
    virtual const Curve& _macHideng() const = 0;
};

class IViewRateApp {
public:
    static inline Ref<IViewRateApp> _this;
    virtual ~IViewRateApp() = default;

    virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                      DL_OnRateAppResult onRateAppResult) = 0;
};

/// What the account page is showing.
enum class EMode {
    _LOGIN,
    _LOGIN_ERROR,
    _LOGIN_SUCCESS,
    _FORGOT_PASSWORD,
    _CREATE,
    _CREATE_ERROR,
    _FORGOT_PASSWORD_ERROR
};

/// What the start-up and the account server's replies tell the account page.
class IViewSettingAccount {
public:
    static inline Ref<IViewSettingAccount> _this;
    virtual ~IViewSettingAccount() = default;

    virtual EMode _eMode() const = 0;
    virtual void SetCountDevices(int countDevices) = 0;
    virtual void SetMode_SUCCESS(const std::string& email, const std::string& userId) = 0;
};

}  // namespace kibu
