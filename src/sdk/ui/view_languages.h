// The page on which the language of the kit's screens is chosen.
#pragma once

#include <vector>

#include "sdk/ui/full_page.h"

namespace kibu {

class IViewLanguages {
public:
    static inline Ref<IViewLanguages> _this;
    virtual ~IViewLanguages() = default;

    /// Both are called while the screen is black: before the page shows, and when it has closed.
    virtual void Show(DL_OnDone onDeactive, DL_OnDone onFinish) = 0;
};

/// A flag and the language's name.
class LanguagesButton final : public AButton {
public:
    void Describe(Fields& f) override;
    void Init(int languageID, SpritePtr iconFlag);
    int _languageID() const { return m_languageID; }

    void SetActive();
    void SetDisabled();
    /// Takes its name from that section of the language table.
    void SetLanguage(const std::string& section) override;
    void SetPortrait(float posX, float posY);
    void SetLandscape(float posX, float posY);
    void SetPosition(float x, float y);

private:
    void SetLook(int fontSize, float pixelPerUnit, Vec2 size);

    Ref<SpriteRenderer> mh_sprFlag;
    int m_languageID = 0;
};

class ViewLanguages final : public AFullPage, public IViewLanguages, public ICategory {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "viewLanguages"; }

    void Show(DL_OnDone onDeactive, DL_OnDone onFinish) override;

    void Init() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void OnClick(AButton& aButton) override;

private:
    void CreateButtons();
    void Choose(LanguagesButton& button);
    void SetTexts();
    void ScaleList(float firstRowY);
    int ActiveLanguage() const;

    Ref<SceneObject> mh_transListButtonsLanguages;
    Ref<LanguagesButton> mc_buttonLanguage_OR;  // copied for each language
    Ref<TextMesh> mh_textTitle;

    std::vector<Ref<LanguagesButton>> ml_buttonLanguageItems;
    Ref<LanguagesButton> mc_buttonLanguageActive;
    int m_languageIDDefault = -1;  // the active language when the page opened
};

}  // namespace kibu
