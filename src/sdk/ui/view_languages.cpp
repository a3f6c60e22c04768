/*
 * Offers a button for each available language and applies the choice while the page is open. The
 * buttons are made once, in `Init`, and the layouts place them by their index. `Choose` switches
 * the locale and this page's own texts at once, while the rest of the views are told on closing,
 * and only if the language differs from the one noted on opening.
 */
#include "sdk/ui/view_languages.h"

#include "sdk/api/locales.h"

namespace kibu {
namespace {

constexpr float kCornerRadius = 60;
constexpr float kButtonZ = -0.1f;
constexpr Color kInactiveCaption{0.04f, 0.12f, 0.33f, 1};  // white would hardly show on the pale button

const ComponentType<LanguagesButton> kLanguagesButton{"LanguagesButton"};
const ComponentType<ViewLanguages> kViewLanguages{"ViewLanguages"};

}  // namespace

void LanguagesButton::Describe(Fields& f) {
    AButton::Describe(f);
    f("mh_sprFlag", mh_sprFlag);
}

void LanguagesButton::Init(int languageID, SpritePtr iconFlag) {
    m_languageID = languageID;
    mh_sprFlag->sprite = std::move(iconFlag);
}

void LanguagesButton::SetActive() {
    mh_spRen->color = IKibuViews::_this->GetButtonColorActive();
    mh_text->color = kWhite;
}

void LanguagesButton::SetDisabled() {
    mh_spRen->color = IKibuViews::_this->GetButtonColorDisabled();
    mh_text->color = kInactiveCaption;
}

void LanguagesButton::SetLanguage(const std::string& section) {
    // The key is the section, "lan" and the number run together: "viewLanguages" with language 3
    // gives "viewLanguageslan3".
    AButton::SetLanguage(ILocales::_this->GetLocale(section + "lan" + std::to_string(m_languageID)));
}

void LanguagesButton::SetPortrait(float posX, float posY) {
    constexpr int kFont = 55;
    constexpr float kPixelsPerUnit = 1000;
    constexpr Vec2 kSize{1, 0.13f};
    SetLook(kFont, kPixelsPerUnit, kSize);
    SetPosition(posX, posY);
}

void LanguagesButton::SetLandscape(float posX, float posY) {
    constexpr int kFont = 70;
    constexpr float kPixelsPerUnit = 600;
    constexpr Vec2 kSize{1.1f, 0.19f};
    SetLook(kFont, kPixelsPerUnit, kSize);
    SetPosition(posX, posY);
}

void LanguagesButton::SetLook(int fontSize, float pixelPerUnit, Vec2 size) {
    mh_text->fontSize = fontSize;
    ViewResources::SetPanel(*mh_spRen, pixelPerUnit, size);
    mh_spRen->material._CornerRadius = kCornerRadius;
}

void LanguagesButton::SetPosition(float x, float y) {
    // The tap area is measured from the sprite, so `SetLook` has to come before this.
    mh_boxCollider->size = mh_spRen->Size();
    mh_trans->SetLocalPosition({x, y, kButtonZ});
}

void ViewLanguages::Describe(Fields& f) {
    AFullPage::Describe(f);
    f("mh_transListButtonsLanguages", mh_transListButtonsLanguages);
    f("mc_buttonLanguage_OR", mc_buttonLanguage_OR)("mh_textTitle", mh_textTitle);
}

void ViewLanguages::Init() {
    if (_this) {
        return;
    }
    _this = this;
    Object().SetActive(false);
    // Without any languages the title stays empty, and no buttons are made.
    mh_textTitle->text.clear();
    if (!ILocales::_this->_languagesAvailable().empty()) {
        CreateButtons();
        SetTexts();
    }
}

void ViewLanguages::CreateButtons() {
    // If this language is not among the available ones, no button is marked and
    // `mc_buttonLanguageActive` stays null, which `ActiveLanguage` and `Choose` allow for.
    const int active = ILocales::_this->GetLanguage();
    for (const auto& [id, language] : ILocales::_this->_languagesAvailable()) {
        const Ref<LanguagesButton> button = Instantiate(mc_buttonLanguage_OR, mh_transListButtonsLanguages);
        button->Object().SetName("ButLanguage" + std::to_string(id));
        button->Init(id, language._flag);
        ml_buttonLanguageItems.push_back(button);
        if (id == active) {
            button->SetActive();
            mc_buttonLanguageActive = button;
        } else {
            button->SetDisabled();
        }
    }
}

void ViewLanguages::SetTexts() {
    mh_textTitle->text = Localized("lanChoose");
    // The names are looked up anew too, since they come from the language table just like the
    // title.
    for (const Ref<LanguagesButton>& button : ml_buttonLanguageItems) {
        button->SetLanguage(_category());
    }
}

int ViewLanguages::ActiveLanguage() const {
    return mc_buttonLanguageActive ? mc_buttonLanguageActive->_languageID() : ILocales::_this->GetLanguage();
}

void ViewLanguages::Show(DL_OnDone onDeactive, DL_OnDone onFinish) {
    const auto prepare = [this, onDeactive] {
        onDeactive();
        // Noted when `Open` runs this step and not when `Show` is called, so that `OnClick`
        // compares with the language in use as the page opened.
        m_languageIDDefault = ActiveLanguage();
    };
    Open(prepare, std::move(onFinish));
}

void ViewLanguages::OnClick(AButton& aButton) {
    if (aButton._eButton() == EButton::_QUIT) {
        Close([this] {
            // Going from language 1 to 2 and back to 1 leaves nothing to refresh, so the other
            // views are left alone.
            if (m_languageIDDefault != ActiveLanguage()) {
                IKibuViews::_this->SetLanguage();
            }
        });
    } else if (aButton._eButton() == EButton::_LANGUAGE) {
        // The role `_LANGUAGE` may only be given to a `LanguagesButton`; the cast throws on any
        // other kind.
        Choose(dynamic_cast<LanguagesButton&>(aButton));
    }
}

void ViewLanguages::Choose(LanguagesButton& button) {
    const int id = button._languageID();
    // The active language is ruled out first, so tapping it does not reach the locales. An answer
    // other than the id asked for counts as a refusal, and the marks and texts stay as they are.
    if (id == ActiveLanguage() || ILocales::_this->SetLanguageActive(id) != id) {
        return;
    }
    if (mc_buttonLanguageActive) {
        // Has to happen before the pointer moves on, or the old button would keep its active
        // colours.
        mc_buttonLanguageActive->SetDisabled();
    }
    mc_buttonLanguageActive = &button;
    button.SetActive();
    SetTexts();
}

// The list hangs from the screen's upper edge; a shrunken one keeps its first row in place.
void ViewLanguages::ScaleList(float firstRowY) {
    const float scale = NarrowScreenScale();
    mh_transListButtonsLanguages->SetLocalScaleXY(scale);
    // With a scale of 0.8 and a first row at -0.44, the list goes to 0.912. The row then sits at
    // 0.912 - 0.352 = 0.56, just where it is at full scale: 1 - 0.44.
    mh_transListButtonsLanguages->SetLocalY(1 + firstRowY * (1 - scale));
}

void ViewLanguages::SetPortrait() {
    constexpr int kTitleFont = 50;
    constexpr float kFirstRow = -0.44f;
    constexpr float kRowStep = 0.15f;
    PlaceCloseButton();
    mh_textTitle->fontSize = kTitleFont;
    ScaleList(kFirstRow);
    for (std::size_t i = 0; i < ml_buttonLanguageItems.size(); ++i) {
        // One column going down: the third button is at -0.44 - 0.3 = -0.74.
        ml_buttonLanguageItems[i]->SetPortrait(0, kFirstRow - kRowStep * static_cast<float>(i));
    }
}

void ViewLanguages::SetLandscape() {
    constexpr int kTitleFont = 80;
    constexpr float kColumn = 0.58f;
    constexpr float kFirstRow = -0.61f;
    constexpr float kRowStep = 0.25f;
    PlaceCloseButton();
    mh_textTitle->fontSize = kTitleFont;
    ScaleList(kFirstRow);
    for (std::size_t i = 0; i < ml_buttonLanguageItems.size(); ++i) {
        // Two columns filled row by row: button 3 falls in row 1 on the right, at 0.58 and -0.86.
        // An odd last button stays on the left.
        const std::size_t row = i / 2;
        ml_buttonLanguageItems[i]->SetLandscape(i % 2 == 0 ? -kColumn : kColumn,
                                                kFirstRow - kRowStep * static_cast<float>(row));
    }
}

}  // namespace kibu
