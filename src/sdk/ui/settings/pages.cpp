/*
 * Fills the three pages with behaviour: each sorts a click by the button's role and passes the
 * roles it does not know to the base, which hands them to the host. The main page also keeps its
 * switches, its language button and the flag in step with the stored settings. Language and legal
 * screens open over the settings and get StepAside and Return as callbacks, while the other links
 * leave through IKibuMain or OpenAddress.
 */
#include "sdk/ui/settings/pages.h"

#include "platform/device/app_launcher.h"
#include "platform/device/device.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/locales.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/view_languages.h"

namespace kibu {
namespace {

constexpr Color kLanguageButton{1, 0, 0, 1};
constexpr float kMusicY = -0.5f;
constexpr float kSoundPortraitY = -0.65f;
constexpr float kSoundLandscapeY = -0.68f;
// As shares of the language button's height.
constexpr float kFlagHeight = 0.58f;
constexpr float kFlagInset = 0.75f;

const ComponentType<ViewSettingMain> kViewSettingMain{"ViewSettingMain"};
const ComponentType<ViewSettingLegal> kViewSettingLegal{"ViewSettingLegal"};
const ComponentType<ViewSettingSupport> kViewSettingSupport{"ViewSettingSupport"};

// With a single language there is nothing to choose: Show then paints the button in the disabled
// colour, and OpenLanguages ignores the tap.
bool HasChoiceOfLanguages() { return ILocales::_this->_languagesAvailable().size() >= 2; }

bool HasLegalRole(const AButton& button) {
    return button._eButton() == EButton::_PRIVACY_POLICY || button._eButton() == EButton::_TERMS_OF_USE;
}

// The store type decides which identifier ends the address: the application identifier for Apple,
// the package name for any other store.
std::string ReviewAddress() {
    const IViduZev& build = *IViduZev::_thisAds;
    const bool isApple = build._eStoreType() == EStoreType::_APPLE;
    return IKibuMain::_this->_urlYourSite() +
           "/review?id=" + (isApple ? Device::Current().applicationIdentifier : build.GetPackageName());
}

}  // namespace

void ViewSettingMain::Describe(Fields& f) {
    AViewSetting::Describe(f);
    f("mc_butMusic", mc_butMusic)("mc_butSound", mc_butSound)("mh_butLanguageFlag", mh_butLanguageFlag);
}

Ref<IAViewSetting> ViewSettingMain::Show() {
    // Both values are read again at each Show, so the knobs match the stored settings even if
    // these changed while the page was hidden.
    mc_butMusic->Init(IKibuMain::_this->GetMusic());
    mc_butSound->Init(IKibuMain::_this->GetSound());
    LanguageButton()._spRen()->color =
        HasChoiceOfLanguages() ? kLanguageButton : IKibuViews::_this->GetButtonColorDisabled();
    return AViewSetting::Show();
}

void ViewSettingMain::SetLanguage() {
    mc_butMusic->SetLanguage(Localized("music"));
    mc_butSound->SetLanguage(Localized("sound"));
    mh_butLanguageFlag->sprite = ILocales::_this->GetLanguageFlag(ILocales::_this->GetLanguage());
    // The order is that of the buttons, and "language" has to stay first because LanguageButton()
    // takes button 0.
    SetCaptions({"language", "moreGames", "site", "rateNow"});
}

void ViewSettingMain::LayOut() {
    // The base goes first: it gives the language button its size for this orientation, and the
    // flag is placed from that size.
    AViewSetting::LayOut();
    mc_butMusic->LayOut({0, kMusicY});
    mc_butSound->LayOut({0, ByOrientation(kSoundPortraitY, kSoundLandscapeY)});

    // Without a picture there is no height to divide by, so the flag's place and scale are left
    // alone.
    if (const SpritePtr& flag = mh_butLanguageFlag->sprite) {
        const Vec2 button = LanguageButton()._spRen()->Size();
        // Counts from the button's left edge. For a button of 0.8 by 0.12, x is 0.75 * 0.12 - 0.4
        // = -0.31, and the flag becomes 0.58 * 0.12 = 0.0696 high, whatever its picture's size.
        mh_butLanguageFlag->Object().SetLocalX(kFlagInset * button.y - button.x / 2);
        mh_butLanguageFlag->Object().SetLocalScaleXY(kFlagHeight * button.y / flag->Size().y);
    }
}

void ViewSettingMain::OnClick(AButton& aButton) {
    switch (aButton._eButton()) {
        case EButton::_LANGUAGE: OpenLanguages(); break;
        case EButton::_MORE_GAMES: IKibuMain::_this->OpenMoreGames(); break;
        case EButton::_SITE: IKibuMain::_this->OpenSite(); break;
        case EButton::_RATE: IKibuMain::_this->OpenRateAppInMarket(); break;
        default: AViewSetting::OnClick(aButton);
    }
}

void ViewSettingMain::OpenLanguages() {
    if (HasChoiceOfLanguages()) {
        IViewLanguages::_this->Show({this, &ViewSettingMain::StepAside}, {this, &ViewSettingMain::Return});
    }
}

void ViewSettingLegal::OnClick(AButton& aButton) {
    if (HasLegalRole(aButton)) {
        OpenLegal(aButton._eButton());
    } else {
        AViewSetting::OnClick(aButton);
    }
}

void ViewSettingSupport::OnClick(AButton& aButton) {
    if (HasLegalRole(aButton)) {
        OpenAddress(ReviewAddress());
    } else {
        AViewSetting::OnClick(aButton);
    }
}

}  // namespace kibu
