// The settings, as the offer bar and the settings' own pages see their host.
#pragma once

#include "sdk/api/delegates.h"

namespace kibu {

class ISettings {
public:
    static inline Ref<ISettings> _this;
    virtual ~ISettings() = default;

    /// What to call each time the settings have closed; none clears it.
    virtual void Set(DL_OnDone onSettingUpdate) = 0;
    /// Hides the settings while another screen is open over them.
    virtual void SetPause(bool isPause) = 0;
    /// From the gate's right answer until they close; a screen opened over them keeps them open.
    virtual bool IsOpen() const = 0;
    /// Opens behind the parental gate. After `onAfterShowing` comes `onCancel` when the gate was not passed,
    /// and otherwise `onFinish`.
    virtual void Show(bool isLoginView, DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                      DL_OnDone onCancel, DL_OnDone onFinish) = 0;
};

}  // namespace kibu
