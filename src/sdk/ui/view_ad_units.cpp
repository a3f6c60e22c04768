#include "sdk/ui/view_ad_units.h"

#include "platform/device/app_launcher.h"
#include "sdk/core/plugin/client_ad_unit.h"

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
        if (mi_onClientAdUnit) {
            mi_onClientAdUnit->OnClicked();
        }
        OpenAddress(_domenUrlClick() + m_urlClick);
    }
}

void ViewAdUnits::OnClosing() {
    if (const Ref<IOnClientAdUnit> adUnit = std::exchange(mi_onClientAdUnit, nullptr)) {
        adUnit->OnClosed();
        adUnit->OnDestroy();
    }
    IViewsParent::_this->SetBackgroundHide();
    SetActive_Off();
}

}  // namespace kibu
