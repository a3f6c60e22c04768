/*
 * Keeps one ad with its click path and answers the two buttons of the views that draw it: closing
 * ends the ad, while a redirect reports the click and then asks at the parental gate.
 */
#include "sdk/ui/view_ad_units.h"

#include "platform/device/app_launcher.h"
#include "sdk/core/plugin/client_ad_unit.h"
#include "sdk/ui/view_parent_control.h"

namespace kibu {

void ViewAdUnits::Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                       const std::string& urlClick) {
    mi_onLoaderAdUnit = loader;
    mi_onClientAdUnit = clientAdUnit;
    m_urlClick = urlClick;
}

void ViewAdUnits::OnClick(AButton& aButton) {
    if (aButton._eButton() == EButton::_ADS_CLOSED) {
        OnClosing();
    } else if (aButton._eButton() == EButton::_ADS_REDIRECT && !m_urlClick.empty()) {
        // The click is the ad's to report; only the way out of the app waits for a parent.
        if (mi_onClientAdUnit) {
            mi_onClientAdUnit->OnClicked();
        }
        // The address is put together now and captured by value, so a Show that replaces
        // m_urlClick while the gate is open doesn't change where this click leads.
        ViewParentControl::IsShow({this, &ViewAdUnits::StepAside}, {this, &ViewAdUnits::StepBack}, nullptr,
                                  [address = _domenUrlClick() + m_urlClick] { OpenAddress(address); });
    }
}

void ViewAdUnits::OnClosing() {
    // The field is emptied before the calls, so a second closing doesn't report the same ad again.
    if (const Ref<IOnClientAdUnit> adUnit = std::exchange(mi_onClientAdUnit, nullptr)) {
        adUnit->OnClosed();
        adUnit->OnDestroy();
    }
    IViewsParent::_this->SetBackgroundHide();
    SetActive_Off();
}

}  // namespace kibu
