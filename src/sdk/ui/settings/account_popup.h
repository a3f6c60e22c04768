// The question that the account page asks before it signs out or deletes the account.
#pragma once

#include <vector>

#include "sdk/ui/button.h"
#include "sdk/ui/hosted_view.h"

namespace kibu {

class IViewSettingAccountPopUp {
public:
    static inline Ref<IViewSettingAccountPopUp> _this;
    virtual ~IViewSettingAccountPopUp() = default;

    /// What it was opened for.
    virtual EButton _eButton() const = 0;
    virtual void SetLanguage() = 0;
    virtual void SetPortrait() = 0;
    virtual void SetLandscape() = 0;
    /// For `_ACCOUNT_LOGOUT` or `_ACCOUNT_DELETE`.
    virtual void Show(EButton eButton) = 0;
    virtual void Hide() = 0;
};

/// The numbers of the packed pictures' rows that show real games, in random order.
std::vector<int> ShuffledGameRows();

/// Its buttons are answered by the account page.
class ViewSettingAccountPopUp final : public Component, public IViewSettingAccountPopUp, public ICategory {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "settingAccount"; }
    void Init();

    EButton _eButton() const override { return me_button; }
    /// `Show` sets the texts.
    void SetLanguage() override {}
    void SetPortrait() override { LayOut(); }
    void SetLandscape() override { LayOut(); }
    void Show(EButton eButton) override;
    void Hide() override { Object().SetActive(false); }

private:
    void SetTexts(const char* action, const char* title, const char* firstLine, const char* secondLine);
    void LayOut();
    void PlacePictures();
    void PlaceTexts();

    Ref<SpriteRenderer> mh_spRenFon;
    Ref<BoxCollider> mh_colliderBlock;
    Ref<SpriteRenderer> mh_spRenBg;  // carries all that follows
    Ref<TextMesh> mh_textTitle;
    Ref<TextMesh> mh_textInfo_1;
    Ref<TextMesh> mh_textInfo_2;
    Ref<SpriteRenderer> mh_spRenIconLeft;
    Ref<SpriteRenderer> mh_spRenIconCenter;
    Ref<SpriteRenderer> mh_spRenIconRight;
    Ref<AButton> mh_butAccount;
    Ref<AButton> mh_butAccountCancel;

    EButton me_button = EButton::_NONE;
};

}  // namespace kibu
