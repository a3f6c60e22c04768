// The base of the settings' pages: a column of large buttons, and the page's tab in the host's row.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "sdk/ui/view.h"

namespace kibu {

class IAViewSetting {
public:
    virtual ~IAViewSetting() = default;

    /// Gives the page itself.
    virtual Ref<IAViewSetting> Show() = 0;
    virtual void Hide() = 0;
};

/// A page's origin is the middle of the screen's upper edge.
class AViewSetting : public AView, public IAViewSetting, public ICategory {
public:
    void Describe(Fields& f) override;

    Ref<IAViewSetting> Show() override;
    void Hide() override;
    void SetButLinkStatus(bool isActive);

    void SetPortrait() override { LayOut(); }
    void SetLandscape() override { LayOut(); }
    void CloseEarly() override { SetButLinkStatus(false); }
    void OnViewUpdate() override;
    /// Hands the click to the host.
    void OnClick(AButton& aButton) override;

    /// Centres the caption of a button of that width, at that font size or the largest that fits.
    static void FitCaption(AButton& button, int fontSize, float buttonWidth);

protected:
    /// Hides the page, and makes it the singleton unless there is one; true when it has become so.
    template <class Interface>
    bool Register(Ref<Interface>& singleton) {
        if (singleton) {
            return false;
        }
        singleton = dynamic_cast<Interface*>(this);
        Object().SetActive(false);
        SetButLinkStatus(false);
        return true;
    }

    /// For the orientation that the screen has now.
    virtual void LayOut();
    /// The names of the column's texts, from the top.
    void SetCaptions(std::initializer_list<std::string_view> names);

    // For a screen that opens over the settings. On its return the page is as it was left.
    void StepAside();
    void Return();
    void OpenLegal(EButton role);

    std::vector<Ref<AButton>> mmh_buttons;

private:
    void FitCaptions();

    Ref<ButtonTextLine> mh_butLink;
    Ref<SpriteRenderer> mh_butLinkLine;
};

}  // namespace kibu
