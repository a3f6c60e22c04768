// The settings page on which a parent signs in, creates an account, asks for a new password, signs out or
// deletes the account. Each operation goes to the account service first, and then to the maker's server.
#pragma once

#include "sdk/api/dialogs.h"
#include "sdk/core/firebase_auth.h"
#include "sdk/core/net_request.h"
#include "sdk/ui/settings/account_field.h"
#include "sdk/ui/settings/account_popup.h"
#include "sdk/ui/settings/page.h"

namespace kibu {

class ViewSettingAccount final : public AViewSetting, public IViewSettingAccount {
public:
    void Describe(Fields& f) override;
    std::string _category() const override { return "settingAccount"; }

    EMode _eMode() const override { return me_mode; }
    void SetCountDevices(int countDevices) override;
    void SetMode_SUCCESS(const std::string& email, const std::string& userId) override;

    void Init() override;
    Ref<IAViewSetting> Show() override;
    void SetLanguage() override;
    void OnViewUpdate() override;
    void OnClick(AButton& aButton) override;

private:
    void OnDisable() override { EndTextEntry(); }
    void SetMode(EMode mode);
    void SetErrorText(std::string text);
    void OnRole(AButton& aButton);
    void Cancel();

    // Typing
    void BeginTextEntry(AccountField& field);
    void SetText();
    void EndTextEntry();

    // The operations
    void BeginWaiting();
    void EndWaiting();
    /// Shows the account service's error in that mode.
    DL_OnAuthError FailInto(EMode errorMode);
    void SignIn();
    void Create();
    void CreateIfConfirmed();
    void LogInAtServer(const std::string& email, const std::string& userId);
    void OnLogInFailed(bool isRefused);
    void OnSignedIn(const std::string& userId);
    void SendResetMail();
    void SignOut();
    void DeleteAccount();
    DL_OnAuthError StaySignedIn(const std::string& operation);
    DL_OnReceive ReturnToLogin();

    // The layout, in account_layout.cpp
    void LayOut() override;
    void LayOutForm();
    void LayOutFields(float x);
    void LayOutButtons(float x);
    void LayOutLines(float x);
    void PlaceErrorLine();
    /// Gives the x of the row's holder that centres the row.
    float LayOutIcons(float height, float spaceX);
    void SetPreview(int row);

    static constexpr Color _colorDefault{0.6392f, 0.7529f, 0.8078f, 1};  // of a field's outline
    static inline EngineStatic<int> m_countDevices;

    Ref<ViewSettingAccountPopUp> mc_viewSettingAccountPopUp;
    Ref<SceneObject> mh_transStars;  // carries the showcase: the icons and the large picture
    Ref<SpriteRenderer> mh_spRenIconPreview;
    std::vector<Ref<AButton>> mm_butIcons;  // each is named after the row of its game
    Ref<TextMesh> mh_textAuthError;
    Ref<AButton> mh_butEnterEmail;
    Ref<TextMesh> mh_textTitleEnterEmail;
    Ref<AButton> mh_butEnterPassword;
    Ref<TextMesh> mh_textTitleEnterPassword;
    Ref<AButton> mh_textEnterConnectedDevices;
    Ref<AButton> mh_butEnterPasswordConfirm;
    Ref<TextMesh> mh_textTitleEnterPasswordConfirm;
    Ref<AButton> mh_butAccountCreate;
    Ref<AButton> mh_butAccountLogIn;
    Ref<AButton> mh_butAccountLogOut;
    Ref<AButton> mh_butAccountForgot;
    Ref<AButton> mh_butAccountCancel;
    Ref<AButton> mh_butTextPolicy;
    Ref<AButton> mh_butTextTerms;
    Ref<AButton> mh_butTextForgotPassword;
    Ref<TextMesh> mh_textByContinuing;
    Ref<TextMesh> mh_textDontHaveAccount;
    Ref<AButton> mh_butTextAccountCreate;
    Ref<AButton> mh_butTextAccountDelete;

    AccountField _email;
    AccountField _password;
    AccountField _confirmation;
    AccountField _devices;
    // Both are set while a field is being edited.
    std::shared_ptr<TextEntry> m_keyboard;
    AccountField* _edited = nullptr;

    EMode me_mode = EMode::_LOGIN;
    bool m_isWaitAuth = false;  // an operation is running, and taps are ignored
};

}  // namespace kibu
