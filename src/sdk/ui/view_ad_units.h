// The base of the views that draw the maker's own ads: the ad that is shown, and its two buttons.
#pragma once

#include <string>

#include "sdk/ads/domains.h"
#include "sdk/api/house_ads.h"
#include "sdk/ui/view.h"

namespace kibu {

class ViewAdUnits : public AView, public ClickDomain, public virtual IViewAdUnits {
public:
    /// The pictures that the server delivers for one kind of ad, in pixels. The icon is square.
    struct AdUnitSize {
        float _iconHeight;
        float _screenWidth;
        float _screenHeight;

        Vec2 Screen() const { return {_screenWidth, _screenHeight}; }
    };

    void OnClick(AButton& aButton) override;
    void Destroy() override { mi_onLoaderAdUnit = nullptr; }

protected:
    /// Builds the sprites from the loader's pictures; false when the view cannot be shown.
    virtual bool SetSprites() = 0;
    /// Only keeps the ad.
    virtual void Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                      const std::string& urlClick);
    /// Ends the ad and hides the view.
    virtual void OnClosing();
    /// Before and after the parental gate that a click opens, which leaves the full-screen blocker off.
    virtual void StepAside() {}
    virtual void StepBack() {}

    Ref<IOnClientAdUnit> mi_onClientAdUnit;
    Ref<IOnLoaderAdUnit> mi_onLoaderAdUnit;

private:
    std::string m_urlClick;
};

}  // namespace kibu
