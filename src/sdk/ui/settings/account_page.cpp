/*
 * Runs one form whose visible fields, buttons and outlines follow from `me_mode`, which `SetMode`
 * changes and applies in one go. Taps arrive in `OnClick`, which commits any typing, handles icons
 * and fields itself and leaves the rest to `OnRole`. An operation blocks further taps, calls
 * `KFirebaseAuth` with an error handler and a success handler, and comes back through these to a
 * new mode, in most cases after a request to `INetRequest`. Typing is polled: between
 * `BeginTextEntry` and `EndTextEntry`, `OnViewUpdate` copies the keyboard's text into the edited
 * field.
 */
#include "sdk/ui/settings/account_page.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/replies.h"
#include "sdk/ui/view_waiting.h"

namespace kibu {
namespace {

using enum EMode;

// The fields' outlines, beside `_colorDefault`.
constexpr Color kColorError{0.9804f, 0.2549f, 0.2549f, 1};
constexpr Color kColorSuccess{0.3392f, 0.8529f, 0.3078f, 1};
constexpr Color kColorEditing{0.0392f, 0.5529f, 0.9078f, 1};

constexpr float kPreviewOutline = 13;
constexpr float kWaitingAlpha = 0.5f;

const ComponentType<ViewSettingAccount> kViewSettingAccount{"ViewSettingAccount"};

// Switches the whole scene object of each element, not just its drawing. Taking `Ref<Component>`
// lets one call mix texts and buttons.
void SetShown(bool isShown, std::initializer_list<Ref<Component>> elements) {
    for (const Ref<Component>& element : elements) {
        element->Object().SetActive(isShown);
    }
}

}  // namespace

void ViewSettingAccount::Describe(Fields& f) {
    AViewSetting::Describe(f);
    f("mc_viewSettingAccountPopUp", mc_viewSettingAccountPopUp)("mh_textAuthError", mh_textAuthError);
    f("mh_transStars", mh_transStars)("mh_spRenIconPreview", mh_spRenIconPreview)("mm_butIcons", mm_butIcons);
    f("mh_butEnterEmail", mh_butEnterEmail)("mh_textTitleEnterEmail", mh_textTitleEnterEmail);
    f("mh_butEnterPassword", mh_butEnterPassword)("mh_textTitleEnterPassword", mh_textTitleEnterPassword);
    f("mh_textEnterConnectedDevices", mh_textEnterConnectedDevices);
    f("mh_butEnterPasswordConfirm", mh_butEnterPasswordConfirm);
    f("mh_textTitleEnterPasswordConfirm", mh_textTitleEnterPasswordConfirm);
    f("mh_butAccountCreate", mh_butAccountCreate)("mh_butAccountLogIn", mh_butAccountLogIn);
    f("mh_butAccountLogOut", mh_butAccountLogOut)("mh_butAccountForgot", mh_butAccountForgot);
    f("mh_butAccountCancel", mh_butAccountCancel)("mh_butTextForgotPassword", mh_butTextForgotPassword);
    f("mh_butTextPolicy", mh_butTextPolicy)("mh_butTextTerms", mh_butTextTerms);
    f("mh_textByContinuing", mh_textByContinuing)("mh_textDontHaveAccount", mh_textDontHaveAccount);
    f("mh_butTextAccountCreate", mh_butTextAccountCreate)("mh_butTextAccountDelete", mh_butTextAccountDelete);
}

// Nothing is set up when `Register` returns false. The fields are put together here, because they
// wrap buttons and titles that `Describe` has to bind first.
void ViewSettingAccount::Init() {
    if (!Register(_this)) {
        return;
    }
    mc_viewSettingAccountPopUp->Init();
    _email = {mh_butEnterEmail, mh_textTitleEnterEmail, TextEntry::Kind::plain};
    _password = {mh_butEnterPassword, mh_textTitleEnterPassword, TextEntry::Kind::password};
    _confirmation = {mh_butEnterPasswordConfirm, mh_textTitleEnterPasswordConfirm, TextEntry::Kind::password};
    // The devices line borrows the field's box and outline to show a value. It has no title, and
    // `OnClick` opens no keyboard for it.
    _devices = {mh_textEnterConnectedDevices, nullptr, TextEntry::Kind::plain};
    mh_spRenIconPreview->material._OutlineThickness = kPreviewOutline;
    mh_spRenIconPreview->material._OutlineColor = kWhite;
}

// `me_mode` outlives hiding, so the page reopens in the mode it was left in. Applying it again
// also ends any typing and lets taps through.
Ref<IAViewSetting> ViewSettingAccount::Show() {
    SetMode(me_mode);
    return AViewSetting::Show();
}

void ViewSettingAccount::SetLanguage() {
    mh_textTitleEnterEmail->text = Localized("enterEmail");
    mh_textTitleEnterPassword->text = Localized("enterPassword");
    mh_textTitleEnterPasswordConfirm->text = Localized("enterPasswordConfirm");
    mh_butTextPolicy->SetLanguage(Localized("policy"));
    mh_butTextTerms->SetLanguage(Localized("terms"));
    mh_butAccountCreate->SetLanguage(Localized("accountCreate"));
    mh_butAccountLogIn->SetLanguage(Localized("logIn"));
    mh_butAccountLogOut->SetLanguage(Localized("logOut"));
    mh_butAccountForgot->SetLanguage(Localized("forgotPasswordSend"));
    mh_butAccountCancel->SetLanguage(Localized("cancel"));
    mh_butTextForgotPassword->SetLanguage(Localized("forgotPassword"));
    mh_textByContinuing->text = Localized("byContinuing");
    mh_textDontHaveAccount->text = Localized("dontHaveAccount");
    mh_butTextAccountCreate->SetLanguage(Localized("accountCreate"));
    mh_butTextAccountDelete->SetLanguage(Localized("accountDelete"));
    mc_viewSettingAccountPopUp->SetLanguage();
    // The form is laid out last, once every text above has its new wording.
    LayOutForm();
}

// The count is static, so it is shared by all instances. With 2, the line is the localized label
// followed by " : 2 / 3".
void ViewSettingAccount::SetCountDevices(int countDevices) {
    *m_countDevices = countDevices;
    _devices.SetValue(Localized("textConnectedDevices") + " : " + std::to_string(*m_countDevices) + " / 3");
}

// Shows an account as signed in without asking the account service or the server. Typing must end
// before the email is set: otherwise the `EndTextEntry` inside `SetMode` would copy the keyboard's
// text over the new address if that field was being edited.
void ViewSettingAccount::SetMode_SUCCESS(const std::string& email, const std::string& userId) {
    EndTextEntry();
    _email.SetValue(email);
    OnSignedIn(userId);
}

// Every visible difference between the modes is derived here from the flags below, so a new mode
// has to be added to the right flags. An error mode counts as its plain mode too: `_CREATE_ERROR`
// sets both `isCreate` and `isError`, so the creation form stays as it was, with red outlines and
// the error line added. The email field is missing from the lists because no mode hides it.
void ViewSettingAccount::SetMode(EMode mode) {
    // This comes before the outlines are coloured, because ending an edit puts the edited field
    // back to `_colorDefault`.
    EndTextEntry();
    // Any change of mode lets taps through again, but the waiting view stays up until `EndWaiting`
    // hides it.
    m_isWaitAuth = false;
    me_mode = mode;

    const bool isLogin = mode == _LOGIN || mode == _LOGIN_ERROR;
    const bool isCreate = mode == _CREATE || mode == _CREATE_ERROR;
    const bool isForgot = mode == _FORGOT_PASSWORD || mode == _FORGOT_PASSWORD_ERROR;
    const bool isSignedIn = mode == _LOGIN_SUCCESS;
    const bool isError = mode == _LOGIN_ERROR || mode == _CREATE_ERROR || mode == _FORGOT_PASSWORD_ERROR;

    // All four fields get the same colour, hidden ones included, so a field that appears later
    // already matches the mode.
    for (AccountField* field : {&_email, &_password, &_confirmation, &_devices}) {
        field->SetOutline(isSignedIn ? kColorSuccess : isError ? kColorError : _colorDefault);
    }
    _password.SetShown(isLogin || isCreate);
    _confirmation.SetShown(isCreate);
    _devices.SetShown(isSignedIn);

    SetShown(isError, {mh_textAuthError});
    SetShown(isLogin, {mh_butAccountLogIn, mh_butTextForgotPassword});
    SetShown(isCreate, {mh_butAccountCreate, mh_textByContinuing});
    SetShown(isForgot, {mh_butAccountForgot});
    SetShown(isSignedIn, {mh_butAccountLogOut, mh_butTextAccountDelete});
    SetShown(isCreate || isForgot, {mh_butAccountCancel});
    SetShown(isCreate || isSignedIn, {mh_butTextPolicy, mh_butTextTerms});
    SetShown(isLogin || isForgot, {mh_textDontHaveAccount, mh_butTextAccountCreate});
}

// Sets and places the line but does not make it visible. That is left to `SetMode` with an error
// mode, or to the caller, as in `OnLogInFailed`.
void ViewSettingAccount::SetErrorText(std::string text) {
    mh_textAuthError->text = std::move(text);
    PlaceErrorLine();
}

// Taps

void ViewSettingAccount::OnClick(AButton& aButton) {
    if (m_isWaitAuth) {
        return;
    }
    // A tap on another field or button first commits what was typed, so the operations below read
    // finished values from the fields.
    EndTextEntry();
    switch (aButton._eButton()) {
        // The button's name is parsed as a row number, and `std::stoi` throws if it does not start
        // with one.
        case EButton::_ITEM: SetPreview(std::stoi(aButton.Name())); break;
        case EButton::_ENTER_EMAIL:
            // Once signed in, the field shows the account's own address, so it cannot be edited.
            if (me_mode != _LOGIN_SUCCESS) {
                BeginTextEntry(_email);
            }
            break;
        case EButton::_ENTER_PASSWORD: BeginTextEntry(_password); break;
        case EButton::_ENTER_PASSWORD_CONFIRM: BeginTextEntry(_confirmation); break;
        default: OnRole(aButton);
    }
}

// Several buttons mean two things, depending on the mode: the first tap opens a form and the next
// one submits it. From `_CREATE_ERROR`, for example, `_ACCOUNT_CREATE` only returns to `_CREATE`,
// which hides the error and keeps the typed values, and one more tap calls `Create`.
void ViewSettingAccount::OnRole(AButton& aButton) {
    switch (const EButton role = aButton._eButton()) {
        case EButton::_ACCOUNT_LOGIN: SignIn(); break;
        case EButton::_ACCOUNT_CREATE: me_mode == _CREATE ? Create() : SetMode(_CREATE); break;
        case EButton::_ACCOUNT_FORGOT:
            me_mode == _FORGOT_PASSWORD ? SendResetMail() : SetMode(_FORGOT_PASSWORD);
            break;
        case EButton::_ACCOUNT_LOGOUT:
        case EButton::_ACCOUNT_DELETE: mc_viewSettingAccountPopUp->Show(role); break;
        // The popup's confirming button carries the same role for both questions, so what it was
        // opened for decides which operation runs.
        case EButton::_REDIRECT:
            if (mc_viewSettingAccountPopUp->_eButton() == EButton::_ACCOUNT_LOGOUT) {
                SignOut();
            } else if (mc_viewSettingAccountPopUp->_eButton() == EButton::_ACCOUNT_DELETE) {
                DeleteAccount();
            }
            break;
        case EButton::_CANCEL: Cancel(); break;
        case EButton::_PRIVACY_POLICY:
        case EButton::_TERMS_OF_USE: OpenLegal(role); break;
        default: AViewSetting::OnClick(aButton);
    }
}

// When signed in, cancelling answers the popup's question, so the popup closes and the account
// stays. In the forms for creating an account or resetting a password it leads back to signing in,
// and in the two login modes it does nothing.
void ViewSettingAccount::Cancel() {
    if (me_mode == _LOGIN_SUCCESS) {
        mc_viewSettingAccountPopUp->Hide();
        SetMode(_LOGIN_SUCCESS);
    } else if (me_mode != _LOGIN && me_mode != _LOGIN_ERROR) {
        SetMode(_LOGIN);
    }
}

// Typing

void ViewSettingAccount::OnViewUpdate() {
    AViewSetting::OnViewUpdate();
    // `m_keyboard` and `_edited` are set and cleared together, so this check also covers the uses
    // of `_edited` below.
    if (!m_keyboard) {
        return;
    }
    SetText();
    // A press outside the edited field ends the typing, even if it hits no button and so never
    // reaches `OnClick`.
    const bool isFieldLeft = Input::PointerWentDown() && !_edited->Has(ColliderAt(Input::PointerPosition()));
    if (isFieldLeft || m_keyboard->GetStatus() != TextEntry::Status::typing) {
        EndTextEntry();
    }
}

// Expects that no other field is being edited. `OnClick` sees to that by calling `EndTextEntry`
// first; otherwise the earlier field would keep its editing outline.
void ViewSettingAccount::BeginTextEntry(AccountField& field) {
    m_keyboard = field.OpenKeyboard();
    _edited = &field;
    field.SetOutline(kColorEditing);
}

void ViewSettingAccount::SetText() {
    if (_edited->Value() != m_keyboard->Text()) {
        _edited->SetValue(m_keyboard->Text());
    }
}

// May be called at any time, since it does nothing when no field is being edited. The last
// `SetText` picks up characters typed since the latest update, and it has to run before the two
// pointers are cleared.
void ViewSettingAccount::EndTextEntry() {
    if (m_keyboard) {
        SetText();
        _edited->SetOutline(_colorDefault);
        m_keyboard = nullptr;
        _edited = nullptr;
    }
}

// The operations

void ViewSettingAccount::BeginWaiting() {
    m_isWaitAuth = true;
    IViewWaiting::_this->ShowWithAlpha(kWaitingAlpha);
}

void ViewSettingAccount::EndWaiting() {
    m_isWaitAuth = false;
    IViewWaiting::_this->Hide();
}

// Builds the error handler shared by signing in, creating and resetting. The message is set before
// `SetMode` makes its line visible, and `EndWaiting` then removes the waiting view, which
// `SetMode` leaves alone.
DL_OnAuthError ViewSettingAccount::FailInto(EMode errorMode) {
    return {this, [this, errorMode](int error) {
                SetErrorText(KFirebaseAuth::_this->GetErrorMessage(error));
                SetMode(errorMode);
                EndWaiting();
            }};
}

// `SignDefault` is tried first, and if it succeeds, its account goes straight to `LogInAtServer`
// and the typed values are not used. On any error from it, the typed email and password are sent
// instead, and only a failure of that second attempt is shown.
void ViewSettingAccount::SignIn() {
    BeginWaiting();
    const DL_OnAuthData logIn{this, &ViewSettingAccount::LogInAtServer};
    const auto onNobodySignedIn = [this, logIn](int /*error*/) {
        KFirebaseAuth::_this->SignIn(_email.Value(), _password.Value(), FailInto(_LOGIN_ERROR), logIn);
    };
    KFirebaseAuth::_this->SignDefault({this, onNobodySignedIn}, logIn);
}

void ViewSettingAccount::Create() {
    // Only the taps are blocked at this point. The waiting view appears in `CreateIfConfirmed`,
    // once the two passwords are known to match.
    m_isWaitAuth = true;
    const auto onNobodySignedIn = [this](int error) {
        // With `kNotAvailable` no creation is attempted, and the form stays as it is.
        if (error != AccountError::kNotAvailable) {
            CreateIfConfirmed();
        }
        m_isWaitAuth = false;
    };
    const auto onSomebodySignedIn = [this](const std::string&, const std::string&) { CreateIfConfirmed(); };
    KFirebaseAuth::_this->SignDefault({this, onNobodySignedIn}, {this, onSomebodySignedIn});
}

// An empty password is turned down here even if the confirmation is empty too, and nothing is
// sent. On success the new account continues into `LogInAtServer`, just as after signing in.
void ViewSettingAccount::CreateIfConfirmed() {
    if (_password.Value().empty() || _password.Value() != _confirmation.Value()) {
        SetErrorText("Password not correctly");
        SetMode(_CREATE_ERROR);
        return;
    }
    BeginWaiting();
    KFirebaseAuth::_this->Create(/*isSendEmailVerification=*/true, _email.Value(), _password.Value(),
                                 FailInto(_CREATE_ERROR), {this, &ViewSettingAccount::LogInAtServer});
}

// Second half of both signing in and creating: the account service has accepted the account, and
// now the server is told. Typing ends first, so that no keyboard text can be written back into the
// fields set here.
void ViewSettingAccount::LogInAtServer(const std::string& email, const std::string& userId) {
    EndTextEntry();
    // Copied before the field is cleared, because the request below still needs it. Both password
    // fields are empty from here on, even if the server then refuses.
    const std::string password = _password.Value();
    _email.SetValue(email);
    _password.SetValue("");
    _confirmation.SetValue("");

    // `userId` is captured by value, since the reply can come after this method has returned. Any
    // negative result is a failure, but only `kRefused` also signs the account out.
    const auto onReply = [this, userId](const std::string& json, const NetExtra&) {
        if (const int result = TAuth::Parse(json); result < 0) {
            OnLogInFailed(result == TAuth::kRefused);
        } else {
            OnSignedIn(userId);
        }
        EndWaiting();
    };
    INetRequest::_this->AuthLogIn(email, password, userId, {this, onReply});
}

void ViewSettingAccount::OnLogInFailed(bool isRefused) {
    if (isRefused) {
        // Left signed in, this account would be tried again at every sign-in and every start.
        KFirebaseAuth::_this->SignOut(nullptr, nullptr);
    }
    // The form stays in its current mode, which may be one that hides the error line. That is why
    // the line is switched on by hand, and after `SetMode`, which would hide it again.
    SetMode(me_mode);
    SetErrorText(Localized("authError"));
    mh_textAuthError->Object().SetActive(true);
}

void ViewSettingAccount::OnSignedIn(const std::string& userId) {
    IDevInfoW::_thisW->SetFirebaseUserId(userId);
    SetMode(_LOGIN_SUCCESS);
}

void ViewSettingAccount::SendResetMail() {
    BeginWaiting();
    // A sent mail leads back to the login form, where the typed address is still in its field.
    const auto onSent = [this] {
        EndWaiting();
        SetMode(_LOGIN);
    };
    KFirebaseAuth::_this->ForgotPassword(_email.Value(), FailInto(_FORGOT_PASSWORD_ERROR), {this, onSent});
}

// The popup stays open under the waiting view until `ReturnToLogin` or `StaySignedIn` closes it.
// The server is told only after the account service has signed the account out, with the email and
// id that the service hands to the handler.
void ViewSettingAccount::SignOut() {
    BeginWaiting();
    const auto onSignedOut = [this](const std::string& email, const std::string& userId) {
        _email.SetValue("");
        _password.SetValue("");
        INetRequest::_this->AuthLogOut(email, userId, ReturnToLogin());
    };
    KFirebaseAuth::_this->SignOut(StaySignedIn("_ACCOUNT_LOGOUT"), {this, onSignedOut});
}

void ViewSettingAccount::DeleteAccount() {
    BeginWaiting();
    const auto onDeleted = [this](const std::string& email, const std::string& userId) {
        Log::Info("Account: _ACCOUNT_DELETE: OK");
        _email.SetValue("");
        INetRequest::_this->AuthDelete(email, userId, ReturnToLogin());
    };
    KFirebaseAuth::_this->DeleteAccount(StaySignedIn("_ACCOUNT_DELETE"), {this, onDeleted});
}

// Error handler for signing out and deleting. It leaves the mode alone, so the page still shows
// the signed-in account, and the error goes to the log but not to the page.
DL_OnAuthError ViewSettingAccount::StaySignedIn(const std::string& operation) {
    return {this, [this, operation](int error) {
                EndWaiting();
                mc_viewSettingAccountPopUp->Hide();
                Log::Error("Account: " + operation + ": ERROR: code = " + std::to_string(error));
            }};
}

// The reply's content does not affect what follows: the result of `Parse` is dropped and the login
// form comes back in any case.
DL_OnReceive ViewSettingAccount::ReturnToLogin() {
    return {this, [this](const std::string& json, const NetExtra&) {
                EndWaiting();
                TAuth::Parse(json);  // the account is gone from this device, whatever the server says
                SetMode(_LOGIN);
                mc_viewSettingAccountPopUp->Hide();
            }};
}

}  // namespace kibu
