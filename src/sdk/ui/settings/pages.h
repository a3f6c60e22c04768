// The three plain pages of the settings: the main page, the legal page and the support page.
#pragma once

#include "sdk/ui/settings/page.h"
#include "sdk/ui/settings/switch.h"

namespace kibu {

/// The two switches, the language, and links to the maker's games, site and store page.
class ViewSettingMain final : public AViewSetting {
public:
    static inline Ref<IAViewSetting> _this;

    void Describe(Fields& f) override;
    std::string _category() const override { return "settingMain"; }

    void Init() override { Register(_this); }
    Ref<IAViewSetting> Show() override;
    void SetLanguage() override;
    void OnClick(AButton& aButton) override;

private:
    void LayOut() override;
    void OpenLanguages();
    AButton& LanguageButton() const { return *mmh_buttons.at(0); }

    Ref<ButtonSettingSwitch> mc_butMusic;
    Ref<ButtonSettingSwitch> mc_butSound;
    Ref<SpriteRenderer> mh_butLanguageFlag;
};

class ViewSettingLegal final : public AViewSetting {
public:
    static inline Ref<IAViewSetting> _this;

    std::string _category() const override { return "settingLegal"; }

    void Init() override { Register(_this); }
    void SetLanguage() override { SetCaptions({"privacyPolicy", "termsOfUse"}); }
    void OnClick(AButton& aButton) override;
};

/// Its two buttons borrow the legal roles, and open the same feedback page.
class ViewSettingSupport final : public AViewSetting {
public:
    static inline Ref<IAViewSetting> _this;

    std::string _category() const override { return "settingSupport"; }

    void Init() override { Register(_this); }
    void SetLanguage() override { SetCaptions({"supportSendIdea", "supportSendError"}); }
    void OnClick(AButton& aButton) override;
};

}  // namespace kibu
